// The statements the database windows list and preview a table through, per
// engine: field names from a statement that reads no row, previews that
// read only the rows shown, and names that cannot end their quotes early.
#include "data/db/server_browse.h"

#include <gtest/gtest.h>

namespace data = qb::data;

namespace {

struct StatementRow {
  int line;
  int kind;
  const char* table;
  const char* fields;
  const char* preview;      // of 21 rows
  const char* column = "";  // the one column an Oracle preview reads
  const char* engine = "";  // the name the connection's engine gives itself
};

TEST(ServerBrowse, StatementsOfEachEngine) {
  const StatementRow rows[] = {
      {__LINE__, 4, "goods", "select * from `goods` limit 0", "select * from `goods` limit 21"},
      {__LINE__, 4, "a`b", "select * from `a``b` limit 0", "select * from `a``b` limit 21"},
      {__LINE__, 5, "goods", "select top 0 * from [goods]", "select top 21 * from [goods]"},
      {__LINE__, 5, "o]dd", "select top 0 * from [o]]dd]", "select top 21 * from [o]]dd]"},
      {__LINE__, 8, "GO'ODS", "select column_name from user_tab_columns where table_name='GO''ODS'",
       "select \"NAME\" from \"GO'ODS\" where rownum <= 21", "NAME"},
      // A column is one name, dots and all; a table may name its schema.
      {__LINE__, 8, "SHOP.GOODS", "select column_name from user_tab_columns where table_name='SHOP.GOODS'",
       "select \"A.B\"\"C\" from \"SHOP\".\"GOODS\" where rownum <= 21", "A.B\"C"},
      {__LINE__, 9, "x\"y", "select * from \"x\"\"y\" limit 0", "select * from \"x\"\"y\" limit 21"},
      {__LINE__, 10, "DB2INST1.GOODS", "select * from \"DB2INST1\".\"GOODS\" where 1=0",
       "select * from \"DB2INST1\".\"GOODS\" fetch first 21 rows only"},
      // A custom connection may reach any engine: a sheet keeps its brackets, no row limit.
      {__LINE__, 11, "[Sheet1$]", "select * from [Sheet1$] where 1=0", "select * from [Sheet1$]"},
      // ... and quotes names as the engine the driver reports takes them,
      // the closing quote doubled, a dot part of the name.
      {__LINE__, 11, "a`b.c", "select * from `a``b.c` where 1=0", "select * from `a``b.c`", "", "MariaDB"},
      {__LINE__, 11, "goods", "select * from `goods` where 1=0", "select * from `goods`", "", "mysql"},
      {__LINE__, 11, "o]dd", "select * from [o]]dd] where 1=0", "select * from [o]]dd]", "",
       "Microsoft SQL Server"},
      {__LINE__, 11, "x\"y.z", "select * from \"x\"\"y.z\" where 1=0", "select * from \"x\"\"y.z\"", "",
       "SQLite"},
      {__LINE__, 11, "DB2INST1.GOODS", "select * from \"DB2INST1\".\"GOODS\" where 1=0",
       "select * from \"DB2INST1\".\"GOODS\"", "", "DB2/LINUXX8664"},
      // A GBK character whose second byte is "]" or "`" stays whole: only a
      // quote of its own is doubled.
      {__LINE__, 11, "\x81]`", "select * from `\x81]``` where 1=0", "select * from `\x81]```", "", "MySQL"},
      {__LINE__, 11, "\x81`]", "select * from [\x81`]]] where 1=0", "select * from [\x81`]]]", "",
       "Microsoft SQL Server"},
      {__LINE__, 5, "\x81]", "select top 0 * from [\x81]]", "select top 21 * from [\x81]]"},
  };
  for (const StatementRow& r : rows) {
    EXPECT_EQ(data::fieldListStatement(r.kind, r.table, r.engine), r.fields) << "line " << r.line;
    EXPECT_EQ(data::previewStatement(r.kind, r.table, 21, r.column, r.engine), r.preview)
        << "line " << r.line;
  }
}

TEST(ServerBrowse, CountedStatementsGetTheAliasTheirEngineNeeds) {
  EXPECT_EQ(data::countClosing(4), ") TARVO");
  EXPECT_EQ(data::countClosing(5), ") TARVO");
  EXPECT_EQ(data::countClosing(9), ")");
}

}  // namespace
