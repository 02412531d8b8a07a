#include "data/sources/kind_table_data.h"

namespace qb::data {

using document::DataSourceKind;

// One row per kind, in kind order.
const std::array<KindTraits, 11>& kindTraitsTable() {
  static const std::array<KindTraits, 11> table = {{
      {DataSourceKind::TextFile, "文本文件(*.txt)", "连接TXT文件失败！", SourceEngine::TextFile, 1, false,
       NameQuoting::Brackets, SqlDialect::Sqlite, false, "", RowWidth::Result, false},
      {DataSourceKind::Excel, "Excel 文件(*.xls)", "连接EXCEL数据表失败！", SourceEngine::Database, 1, true,
       NameQuoting::Brackets, SqlDialect::Sqlite, false, "", RowWidth::ExcelFieldNames, false},
      {DataSourceKind::Access, "Access 数据库(*.mdb)", "连接Access数据库失败！", SourceEngine::Database, 0,
       true, NameQuoting::QualifiedBrackets, SqlDialect::Sqlite, false, "", RowWidth::AccessFieldNames,
       false},
      {DataSourceKind::MySql, "MySQL 数据库", "连接MYSQL服务器失败！", SourceEngine::MySql, 0, true,
       NameQuoting::Backticks, SqlDialect::MySql, true, " TARVO", RowWidth::Result, false},
      {DataSourceKind::SqlServer, "SQL Server 数据库", "连接SQLServer服务器失败！", SourceEngine::Database, 0,
       true, NameQuoting::QualifiedBrackets, SqlDialect::Odbc, false, " TARVO", RowWidth::Result, false},
      {DataSourceKind::Edb, "EDB 数据库(*.edb)", "连接EDB数据库(*.edb)失败！", SourceEngine::Edb, 0, false,
       NameQuoting::Brackets, SqlDialect::Sqlite, false, "", RowWidth::Result, false},
      {DataSourceKind::Dbf, "DBF 数据库(*.dbf)", "连接DBF数据库(*.dbf)失败！请联系我们获取技术支持！",
       SourceEngine::Database, 0, true, NameQuoting::Brackets, SqlDialect::Sqlite, false, "",
       RowWidth::Result, false},
      {DataSourceKind::Oracle, "Oracle 数据库", "连接Oracle服务器失败！", SourceEngine::Database, 0, true,
       NameQuoting::QualifiedDoubleQuotes, SqlDialect::Odbc, false, " TARVO", RowWidth::OracleColumns, false},
      {DataSourceKind::Sqlite, "Sqlite 数据库", "连接Sqlite数据库失败！", SourceEngine::Sqlite, 0, true,
       NameQuoting::DoubleQuotes, SqlDialect::Sqlite, false, "", RowWidth::Result, false},
      {DataSourceKind::Db2, "IBM DB2 数据库", "连接DB2服务器失败！", SourceEngine::Database, 0, true,
       NameQuoting::QualifiedDoubleQuotes, SqlDialect::Odbc, false, " TARVO", RowWidth::Result, false},
      {DataSourceKind::Custom, "自定义数据源...", "连接数据库失败！", SourceEngine::Database, 0, true,
       NameQuoting::QualifiedDoubleQuotes, SqlDialect::Odbc, false, " TARVO", RowWidth::Result, true},
  }};
  return table;
}

}  // namespace qb::data
