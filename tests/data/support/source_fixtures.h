#pragma once
// Stores for the data-source tests: temporary text files and SQLite
// databases, the test MariaDB server when test.sh started one, and labels
// with data-source objects bound to them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/label_document.h"

namespace qb::data::testing {

// A folder of its own, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes to a file of the folder and returns its model path.
  std::string write(const std::string& name, const std::string& bytes) const;
  std::string modelPath(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// UTF-8 text as the bytes of a UTF-16 file, its byte-order mark first
// (FF FE little-endian, FE FF big-endian).
std::string utf16(const std::string& utf8, bool bigEndian);

// Runs UTF-8 SQL (several statements) on a new SQLite database file.
void makeSqliteDatabase(const std::filesystem::path& file, const std::string& utf8Sql);

// The test server from QB_TEST_MYSQL_*; nothing when test.sh did not start one.
struct MySqlServer {
  std::string host;
  int port = 0;
  std::string user;
  std::string password;
};
std::optional<MySqlServer> testMySqlServer();
// Runs statements (GBK over a GBK connection, or in the connection character
// set `characterSet`); false with the server's message on failure.
bool runOnMySql(const MySqlServer& server, const std::vector<std::string>& statements, std::string& error,
                const char* characterSet = "gbk");

// Definitions of the three real kinds.
document::DataSourceDef textSource(const std::string& path, const std::string& separator, int separatorCode,
                                   const std::string& range = "", int recordCount = 100000);
document::DataSourceDef sqliteSource(const std::string& path, const std::string& table,
                                     const std::string& range = "", int recordCount = 100000);
document::DataSourceDef mySqlSource(const MySqlServer& server, const std::string& database,
                                    const std::string& table, const std::string& range = "",
                                    int recordCount = 100000);

// Layer entries: a data-source object, and objects bound to a field of it.
document::LayerEntry sourceObject(const std::string& name, const document::DataSourceDef& def);
document::LayerEntry boundText(const std::string& name, const std::string& source, const std::string& field,
                               int fieldNumber);
document::LayerEntry boundBarcode(const std::string& name, const std::string& source,
                                  const std::string& field, int fieldNumber);

}  // namespace qb::data::testing
