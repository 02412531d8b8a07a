/*
 * Builds an EDB file under a temporary name beside the target and renames it into place once all
 * is committed and the handle is closed. writeEdbFile() owns the handle and the temporary file,
 * while fill() does the SQL in one transaction: both tables first, then one insert statement
 * reused for the rows. columnTypeOf() stands apart, for choosing column types beforehand.
 */
#include "data/edb/edb_writer.h"

#include <sqlite3.h>

#include <QRandomGenerator>
#include <cstdlib>
#include <filesystem>

#include "data/edb/edb_database.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::edb {

namespace {

struct Closer {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct Finaliser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Gives the name as an SQL identifier in UTF-8, with inner quotes doubled so that they cannot end
// it: a"b becomes "a""b".
std::string quoted(const std::string& gbkName) {
  std::string name = "\"";
  for (char c : platform::gbkToUtf8(gbkName)) {
    name += c;
    if (c == '"') name += '"';
  }
  return name + "\"";
}

bool isInteger(const std::string& text) {
  // At most 18 characters, sign included, fit a 64-bit integer, whose largest value has 19 digits,
  // so strtoll in bindValue() cannot overflow on a text accepted here.
  if (text.empty() || text.size() > 18) return false;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool isReal(const std::string& text) { return platform::wholeDecimalValue(text).has_value(); }

std::string randomSalt() {
  QByteArray bytes(16, '\0');
  for (char& b : bytes) b = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return bytes.toHex().toStdString();
}

const char* typeName(EdbColumnType type) {
  switch (type) {
    case EdbColumnType::Integer:
      return " integer";
    case EdbColumnType::Real:
      return " real";
    case EdbColumnType::Text:
      break;
  }
  return " text";
}

void bindValue(sqlite3_stmt* statement, int at, EdbColumnType type, const std::string& text) {
  // A parameter left unbound is stored as Null, so an empty text is Null in a number column but an
  // empty string in a text column.
  if (type != EdbColumnType::Text && text.empty()) return;
  if (type == EdbColumnType::Integer) {
    sqlite3_bind_int64(statement, at, std::strtoll(text.c_str(), nullptr, 10));
  } else if (type == EdbColumnType::Real) {
    sqlite3_bind_double(statement, at, platform::decimalValue(text));
  } else {
    const std::string utf8 = platform::gbkToUtf8(text);
    sqlite3_bind_text(statement, at, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
  }
}

bool fill(sqlite3* database, std::string_view password, const EdbTable& table) {
  const std::string salt = randomSalt();
  std::string create = "create table edb_records(";
  std::string insert = "insert into edb_records values(";
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    create += (c ? "," : "") + quoted(table.columns[c].name) + typeName(table.columns[c].type);
    insert += c ? ",?" : "?";
  }
  const std::string info = std::string("create table edb_info(tag text primary key, value text not null);") +
                           "insert into edb_info values('format','" + kFormatTag + "'),('version','" +
                           kFormatVersion + "'),('salt','" + salt + "'),('password','" +
                           passwordHash(salt, password) + "');";
  // The transaction stays open until the final commit; a return before it leaves the work
  // uncommitted, and closing the handle rolls it back.
  if (sqlite3_exec(database, ("begin;" + info + create + ");").c_str(), nullptr, nullptr, nullptr) !=
      SQLITE_OK)
    return false;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(database, (insert + ")").c_str(), -1, &raw, nullptr) != SQLITE_OK) return false;
  std::unique_ptr<sqlite3_stmt, Finaliser> statement(raw);
  for (const auto& row : table.rows) {
    sqlite3_reset(raw);
    // A reset keeps the old bindings. Without clearing them, an empty number or a row shorter than
    // the columns would repeat the previous row's value instead of giving Null.
    sqlite3_clear_bindings(raw);
    for (std::size_t c = 0; c < table.columns.size() && c < row.size(); ++c)
      bindValue(raw, static_cast<int>(c + 1), table.columns[c].type, row[c]);
    if (sqlite3_step(raw) != SQLITE_DONE) return false;
  }
  return sqlite3_exec(database, "commit;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

EdbColumnType columnTypeOf(const std::vector<std::vector<std::string>>& rows, std::size_t column) {
  // Both flags start true, so a column without any text is Integer; 12 and 3.5 together give Real,
  // and a further x gives Text.
  bool integer = true, real = true;
  for (const auto& row : rows) {
    if (column >= row.size() || row[column].empty()) continue;
    integer = integer && isInteger(row[column]);
    real = real && isReal(row[column]);
  }
  return integer ? EdbColumnType::Integer : real ? EdbColumnType::Real : EdbColumnType::Text;
}

bool writeEdbFile(const std::string& path, std::string_view password, const EdbTable& table,
                  std::string& error) {
  if (table.columns.empty()) {
    error = "an EDB file needs at least one column";
    return false;
  }
  const std::string partial = path + ".partial";
  std::error_code ignored;
  // A leftover file could already hold the tables, and creating them again would fail.
  std::filesystem::remove(partial, ignored);
  sqlite3* handle = nullptr;
  const int status =
      sqlite3_open_v2(partial.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, Closer> database(handle);
  if (status != SQLITE_OK || !fill(handle, password, table)) {
    // The message belongs to the handle, so it is copied before the handle is closed.
    error = handle ? sqlite3_errmsg(handle) : "the EDB file cannot be made";
    database.reset();
    std::filesystem::remove(partial, ignored);
    return false;
  }
  database.reset();
  // A successful rename clears the error code, so a failed removal earlier does not count as a
  // failure here.
  std::filesystem::rename(partial, path, ignored);
  if (ignored) error = "the EDB file cannot be put in place";
  return !ignored;
}

}  // namespace qb::data::edb
