#include "source_fixtures.h"

#include <gtest/gtest.h>
#include <mysql.h>
#include <sqlite3.h>

#include <QString>
#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/paths.h"

namespace qb::data::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device random;
  path_ = fs::temp_directory_path() / ("qb-sources-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return modelPath(name);
}

std::string TempFolder::modelPath(const std::string& name) const {
  return platform::fromNativePath(path_ / name);
}

std::string utf16(const std::string& utf8, bool bigEndian) {
  const std::u16string units = QString::fromUtf8(utf8.c_str()).toStdU16String();
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

void makeSqliteDatabase(const fs::path& file, const std::string& utf8Sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &database), SQLITE_OK);
  char* message = nullptr;
  const int status =
      sqlite3_exec(database, ("begin;" + utf8Sql + ";commit;").c_str(), nullptr, nullptr, &message);
  const std::string error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(database);
  ASSERT_EQ(status, SQLITE_OK) << error;
}

std::optional<MySqlServer> testMySqlServer() {
  const char* host = std::getenv("QB_TEST_MYSQL_HOST");
  const char* port = std::getenv("QB_TEST_MYSQL_PORT");
  if (!host || !port || !*host) return std::nullopt;
  const char* user = std::getenv("QB_TEST_MYSQL_USER");
  const char* password = std::getenv("QB_TEST_MYSQL_PASSWORD");
  return MySqlServer{host, std::atoi(port), user ? user : "", password ? password : ""};
}

bool runOnMySql(const MySqlServer& server, const std::vector<std::string>& statements, std::string& error,
                const char* characterSet) {
  MYSQL* connection = mysql_init(nullptr);
  mysql_options(connection, MYSQL_SET_CHARSET_NAME, characterSet);
  bool ok = mysql_real_connect(connection, server.host.c_str(), server.user.c_str(), server.password.c_str(),
                               nullptr, static_cast<unsigned>(server.port), nullptr, 0) != nullptr;
  for (std::size_t i = 0; ok && i < statements.size(); ++i) {
    ok = mysql_real_query(connection, statements[i].data(), statements[i].size()) == 0;
    if (MYSQL_RES* result = ok ? mysql_store_result(connection) : nullptr) mysql_free_result(result);
  }
  if (!ok) error = mysql_error(connection);
  mysql_close(connection);
  return ok;
}

document::DataSourceDef textSource(const std::string& path, const std::string& separator, int separatorCode,
                                   const std::string& range, int recordCount) {
  document::DataSourceDef def;
  def.kind = static_cast<int>(document::DataSourceKind::TextFile);
  def.textFile.path = path;
  def.textFile.separator = separator;
  def.textFile.separatorCode = separatorCode;
  def.textFile.range = range;
  def.recordCount = recordCount;
  return def;
}

document::DataSourceDef sqliteSource(const std::string& path, const std::string& table,
                                     const std::string& range, int recordCount) {
  document::DataSourceDef def;
  def.kind = static_cast<int>(document::DataSourceKind::Sqlite);
  def.sqlite.path = path;
  def.sqlite.table = table;
  def.sqlite.range = range;
  def.recordCount = recordCount;
  return def;
}

document::DataSourceDef mySqlSource(const MySqlServer& server, const std::string& database,
                                    const std::string& table, const std::string& range, int recordCount) {
  document::DataSourceDef def;
  def.kind = static_cast<int>(document::DataSourceKind::MySql);
  def.mySql.host = server.host;
  def.mySql.port = server.port;
  def.mySql.user = server.user;
  def.mySql.password = server.password;
  def.mySql.database = database;
  def.mySql.table = table;
  def.mySql.range = range;
  def.recordCount = recordCount;
  return def;
}

document::LayerEntry sourceObject(const std::string& name, const document::DataSourceDef& def) {
  document::LayerEntry entry;
  entry.name = name;
  entry.object.setKind(document::ObjectType::DataSource);
  entry.object.dataSource() = def;
  return entry;
}

document::LayerEntry boundText(const std::string& name, const std::string& source, const std::string& field,
                               int fieldNumber) {
  document::LayerEntry entry;
  entry.name = name;
  entry.object.setKind(document::ObjectType::Text);
  entry.object.text().contentMode = 1;
  entry.object.text().source.sourceName = source;
  entry.object.text().source.fieldName = field;
  entry.object.text().source.fieldNumber = fieldNumber;
  return entry;
}

document::LayerEntry boundBarcode(const std::string& name, const std::string& source,
                                  const std::string& field, int fieldNumber) {
  document::LayerEntry entry;
  entry.name = name;
  entry.object.setKind(document::ObjectType::Barcode);
  entry.object.barcode().symbology = barcode::Symbology::MsiPlessey;
  entry.object.barcode().contentMode = 1;
  entry.object.barcode().source.sourceName = source;
  entry.object.barcode().source.fieldName = field;
  entry.object.barcode().source.fieldNumber = fieldNumber;
  return entry;
}

}  // namespace qb::data::testing
