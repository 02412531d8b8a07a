// Reads 100,000 rows through each of the three real kinds of data source
// (a CSV file, an SQLite file, a MySQL server) the way a print run does: one
// run cache, three bound objects, every record in order. Prints rows per
// second. The MySQL part needs QB_TEST_MYSQL_HOST/PORT/USER/PASSWORD (as
// scripts/test-services/mariadb.sh exports them) and is left out without.

#include <mysql.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/run/field_fetch.h"
#include "data/run/record_count.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

using namespace qb;
namespace fs = std::filesystem;

constexpr int kRows = 100000;

std::string rowText(int i, const char* separator) {
  return std::to_string(690000000000000000LL + i) + separator + "条码纸" + std::to_string(i % 97) +
         separator + std::to_string(i % 7 + 1);
}

document::LayerEntry source(const document::DataSourceDef& def) {
  document::LayerEntry entry;
  entry.name = "S";
  entry.object.setKind(document::ObjectType::DataSource);
  entry.object.dataSource() = def;
  entry.object.dataSource().recordCount = kRows;
  return entry;
}

document::LayerEntry bound(int fieldNumber) {
  document::LayerEntry entry;
  entry.object.setKind(document::ObjectType::Text);
  entry.object.text().contentMode = 1;
  entry.object.text().source.sourceName = "S";
  entry.object.text().source.fieldNumber = fieldNumber;
  return entry;
}

// Every record of the source with three fields each, as a print run reads them.
void readAll(const char* name, const document::DataSourceDef& def, int firstField) {
  document::LabelDocument doc;
  doc.objectList = {source(def), bound(firstField), bound(firstField + 1), bound(firstField + 2)};
  const auto start = std::chrono::steady_clock::now();
  const auto counted = data::countSourceRecords(def, "");
  const auto counting = std::chrono::steady_clock::now();
  data::SourceCache cache;
  data::openSourcesForRun(doc, cache, {});
  std::size_t bytes = 0;
  int read = 0;
  for (int record = 1; record <= kRows; ++record) {
    bool any = false;
    for (int object = 2; object <= 4; ++object) {
      const data::ContentValue value = data::fetchFieldValue(doc, cache, object, record);
      bytes += value.text.size();
      any = any || value.drawn();
    }
    read += any ? 1 : 0;
  }
  data::closeSourceCache(cache);
  const auto end = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(end - counting).count();
  std::printf("%-8s count %d in %.3f s; read %d rows (%zu bytes) in %.3f s: %.0f rows/s\n", name,
              counted.value_or(-1), std::chrono::duration<double>(counting - start).count(), read, bytes,
              seconds, read / seconds);
}

void benchText(const fs::path& folder) {
  const fs::path file = folder / "rows.csv";
  std::ofstream out(file, std::ios::binary);
  out << "\xEF\xBB\xBF";
  for (int i = 1; i <= kRows; ++i) out << rowText(i, ",") << "\r\n";
  out.close();
  document::DataSourceDef def;
  def.kind = 1;
  def.textFile.path = platform::fromNativePath(file);
  def.textFile.separator = ",";
  def.textFile.separatorCode = 3;
  readAll("CSV", def, 1);
}

void benchSqlite(const fs::path& folder) {
  const fs::path file = folder / "rows.db";
  sqlite3* database = nullptr;
  sqlite3_open(file.string().c_str(), &database);
  sqlite3_exec(database, "create table t(code integer, name text, qty integer); begin;", nullptr, nullptr,
               nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(database, "insert into t values(?,?,?)", -1, &insert, nullptr);
  for (int i = 1; i <= kRows; ++i) {
    const std::string name = "条码纸" + std::to_string(i % 97);
    sqlite3_bind_int64(insert, 1, 690000000000000000LL + i);
    sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, i % 7 + 1);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(database, "commit;", nullptr, nullptr, nullptr);
  sqlite3_close(database);
  document::DataSourceDef def;
  def.kind = 9;
  def.sqlite.path = platform::fromNativePath(file);
  def.sqlite.table = "t";
  readAll("SQLite", def, 0);
}

bool run(MYSQL* connection, const std::string& statement) {
  return mysql_real_query(connection, statement.data(), statement.size()) == 0;
}

void benchMySql() {
  const char* host = std::getenv("QB_TEST_MYSQL_HOST");
  const char* port = std::getenv("QB_TEST_MYSQL_PORT");
  if (!host || !port) {
    std::printf("MySQL    left out: QB_TEST_MYSQL_HOST and _PORT are not set\n");
    return;
  }
  const std::string user = std::getenv("QB_TEST_MYSQL_USER") ? std::getenv("QB_TEST_MYSQL_USER") : "";
  const std::string password =
      std::getenv("QB_TEST_MYSQL_PASSWORD") ? std::getenv("QB_TEST_MYSQL_PASSWORD") : "";
  MYSQL* connection = mysql_init(nullptr);
  mysql_options(connection, MYSQL_SET_CHARSET_NAME, "gbk");
  if (!mysql_real_connect(connection, host, user.c_str(), password.c_str(), nullptr, std::atoi(port), nullptr,
                          0) ||
      !run(connection, "create database if not exists qb_bench character set gbk") ||
      !run(connection, "create or replace table qb_bench.t(code bigint, name varchar(20), qty int)")) {
    std::printf("MySQL    left out: %s\n", mysql_error(connection));
    mysql_close(connection);
    return;
  }
  for (int first = 1; first <= kRows; first += 1000) {
    std::string insert = "insert into qb_bench.t values";
    for (int i = first; i < first + 1000 && i <= kRows; ++i) {
      insert += (i == first ? "(" : ",(") + std::to_string(690000000000000000LL + i) + ",'" +
                platform::gbk("条码纸") + std::to_string(i % 97) + "'," + std::to_string(i % 7 + 1) + ")";
    }
    run(connection, insert);
  }
  document::DataSourceDef def;
  def.kind = 4;
  def.mySql.host = host;
  def.mySql.port = std::atoi(port);
  def.mySql.user = user;
  def.mySql.password = password;
  def.mySql.database = "qb_bench";
  def.mySql.table = "t";
  readAll("MySQL", def, 0);
  run(connection, "drop database qb_bench");
  mysql_close(connection);
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("qb-datasource-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  benchText(folder);
  benchSqlite(folder);
  benchMySql();
  fs::remove_all(folder);
  return 0;
}
