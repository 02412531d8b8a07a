#pragma once
// The definition a data-source object carries: which store, how to reach it,
// the enabled fields, the record range and the first record's values.
// Lists of a fresh definition hold one empty (or 0) item each.

#include <cstdint>
#include <string>
#include <vector>

namespace qb::document {

enum class DataSourceKind : std::int32_t {
  None = 0,
  TextFile = 1,
  Excel = 2,
  Access = 3,
  MySql = 4,
  SqlServer = 5,
  Edb = 6,
  Dbf = 7,
  Oracle = 8,
  Sqlite = 9,
  Db2 = 10,
  Custom = 11,
};

using TextList = std::vector<std::string>;
using IntList = std::vector<std::int32_t>;
inline TextList freshTextList() { return TextList(1); }
inline IntList freshIntList() { return IntList(1); }

struct TextFileSource {
  std::string path;
  std::string separator;
  std::string range;  // "" all, or "a-b"
  std::int32_t separatorCode = 0;
  std::int32_t spare = 0;

  bool operator==(const TextFileSource&) const = default;
};

struct ExcelSource {
  std::string path;
  std::string sheetNumber;  // as typed
  std::string sheet;
  IntList fieldNumbers = freshIntList();  // 1-based columns
  std::string allFieldNames;              // joined by the separator word "quilbar2008"
  std::string range;
  std::int32_t totalRecords = 0;

  bool operator==(const ExcelSource&) const = default;
};

struct AccessSource {
  std::string path;
  std::string password;
  TextList tableNames = freshTextList();
  std::int32_t tableNumber = 0;  // 1-based in tableNames
  TextList allFieldNames = freshTextList();
  IntList fieldNumbers = freshIntList();  // 0-based
  std::string range;

  bool operator==(const AccessSource&) const = default;
};

struct MySqlSource {
  std::string host;
  std::string user;
  std::string password;
  std::string database;
  std::int32_t port = 0;
  std::string table;
  IntList fieldNumbers = freshIntList();
  std::string range;

  bool operator==(const MySqlSource&) const = default;
};

struct SqlServerSource {
  std::string server;
  std::string database;
  std::string user;
  std::string password;
  std::string table;
  IntList fieldNumbers = freshIntList();
  std::string range;

  bool operator==(const SqlServerSource&) const = default;
};

struct EdbSource {
  std::string path;
  std::string password;  // the windows store the alias "qbxedb" here
  TextList allFieldNames = freshTextList();
  IntList fieldNumbers = freshIntList();
  std::string range;  // "" all, or "a-b"

  bool operator==(const EdbSource&) const = default;
};

struct DbfSource {
  std::string path;
  std::string password;
  TextList allFieldNames = freshTextList();
  IntList fieldNumbers = freshIntList();
  std::string range;
  std::int32_t driver = 0;

  bool operator==(const DbfSource&) const = default;
};

struct OracleSource {
  std::int32_t provider = 0;
  std::string server;
  std::string database;
  std::string user;
  std::string password;
  std::string table;
  IntList fieldNumbers = freshIntList();
  std::string range;
  std::int32_t columnCount = 0;

  bool operator==(const OracleSource&) const = default;
};

struct SqliteSource {
  std::string path;
  std::string password;
  std::string table;
  IntList fieldNumbers = freshIntList();
  std::string range;

  bool operator==(const SqliteSource&) const = default;
};

struct Db2Source {
  std::string host;
  std::string database;
  std::string user;
  std::string password;
  std::string port;  // as typed
  std::string protocol;
  std::string table;
  IntList fieldNumbers = freshIntList();
  std::string range;

  bool operator==(const Db2Source&) const = default;
};

struct CustomSource {
  std::string connectionString;
  std::string table;
  IntList fieldNumbers = freshIntList();
  std::string range;

  bool operator==(const CustomSource&) const = default;
};

struct DataSourceDef {
  std::int32_t kind = 0;  // DataSourceKind
  TextFileSource textFile;
  ExcelSource excel;
  AccessSource access;
  MySqlSource mySql;
  SqlServerSource sqlServer;
  EdbSource edb;
  DbfSource dbf;
  OracleSource oracle;
  SqliteSource sqlite;
  Db2Source db2;
  CustomSource custom;
  TextList fieldNames = freshTextList();
  std::int32_t recordCount = 0;
  TextList sampleValues = freshTextList();

  bool operator==(const DataSourceDef&) const = default;
};

}  // namespace qb::document
