#include "data/db/memory_store.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "data/db/reader_reasons.h"
#include "data/db/sqlite_query.h"
#include "data/db/top_rewrite.h"
#include "platform/text.h"

namespace qb::data::db {

std::string quotedName(const std::string& gbkName) {
  std::string name = "\"";
  for (char c : platform::gbkToUtf8(gbkName)) {
    name += c;
    if (c == '"') name += '"';
  }
  return name + "\"";
}

MemoryTables::MemoryTables() {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  database_.reset(handle);
}

bool MemoryTables::fail() {
  error_ =
      database_ ? engineWords("SQLite", sqlite3_errmsg(database_.get())) : readerReason(reason::kOutOfMemory);
  return false;
}

std::string tableDeclaration(const std::string& name, const std::vector<std::string>& columns,
                             const std::vector<std::string>& types) {
  // Columns without a declared type keep each value as the store typed it.
  std::string create = "create table " + quotedName(name) + "(";
  for (std::size_t c = 0; c < columns.size(); ++c) {
    create += (c ? "," : "") + quotedName(columns[c]);
    if (c < types.size() && !types[c].empty()) create += " " + types[c];
  }
  return create + ")";
}

bool MemoryTables::addTable(const std::string& name, const std::vector<std::string>& columns,
                            const std::vector<std::string>& types) {
  insert_.reset();
  columns_ = columns.size();
  if (!database_ || columns.empty()) return fail();
  std::string insert = "insert into " + quotedName(name) + " values(";
  for (std::size_t c = 0; c < columns.size(); ++c) insert += c ? ",?" : "?";
  if (sqlite3_exec(database_.get(), tableDeclaration(name, columns, types).c_str(), nullptr, nullptr,
                   nullptr) != SQLITE_OK)
    return fail();
  sqlite3_stmt* statement = nullptr;
  insert += ")";
  if (sqlite3_prepare_v2(database_.get(), insert.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    return fail();
  insert_.reset(statement);
  return true;
}

namespace {

// A whole number with optional spaces around it and an optional sign.
bool integerOf(std::string_view text, std::int64_t& number) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

StoredValue storedValue(const DbValue& value) {
  StoredValue stored;
  switch (value.type) {
    case DbType::Null:
      break;
    case DbType::Integer:
      // The digits come from the source file: what is no whole number in
      // range is kept as the text it is.
      if (integerOf(value.text, stored.integer)) {
        stored.form = StoredValue::Form::Integer;
      } else {
        stored.form = StoredValue::Form::Text;
        stored.utf8 = platform::gbkToUtf8(value.text);
      }
      break;
    case DbType::Single:
    case DbType::Double:
    case DbType::Boolean:
      stored.form = StoredValue::Form::Real;
      stored.real = value.number;
      break;
    default:
      stored.form = StoredValue::Form::Text;
      stored.utf8 = platform::gbkToUtf8(value.text);
  }
  return stored;
}

bool MemoryTables::addRow(const std::vector<DbValue>& row) {
  sqlite3_stmt* statement = insert_.get();
  if (!statement) return false;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  for (std::size_t c = 0; c < row.size() && c < columns_; ++c) {
    const StoredValue value = storedValue(row[c]);
    const int at = static_cast<int>(c + 1);
    switch (value.form) {
      case StoredValue::Form::Null:
        break;
      case StoredValue::Form::Integer:
        sqlite3_bind_int64(statement, at, value.integer);
        break;
      case StoredValue::Form::Real:
        sqlite3_bind_double(statement, at, value.real);
        break;
      case StoredValue::Form::Text:
        sqlite3_bind_text(statement, at, value.utf8.data(), static_cast<int>(value.utf8.size()),
                          SQLITE_TRANSIENT);
        break;
    }
  }
  return sqlite3_step(statement) == SQLITE_DONE || fail();
}

bool MemoryStoreBackend::open(const ConnectionAttributes& attributes) {
  close();
  auto tables = std::make_unique<MemoryTables>();
  error_.clear();
  if (!tables->handle() || !load(attributes, *tables, error_)) {
    if (error_.empty()) error_ = tables->error();
    return false;
  }
  // From here on the copy only answers reads.
  sqlite3_exec(tables->handle(), "pragma query_only=1", nullptr, nullptr, nullptr);
  tables_ = std::move(tables);
  return true;
}

std::unique_ptr<DbCursor> MemoryStoreBackend::query(std::string_view statement) {
  if (!tables_) return nullptr;
  takeReadRefusal();
  std::unique_ptr<DbCursor> rows = runSqliteQuery(
      tables_->handle(), rewriteTopToLimit(statement), error_, RealTexts::Store,
      [this](std::string_view declaredType, double number) { return storeReal(declaredType, number); });
  if (!rows)
    if (std::string why = takeReadRefusal(); !why.empty()) error_ = std::move(why);
  return rows;
}

std::optional<DbValue> MemoryStoreBackend::storeReal(std::string_view, double) const { return std::nullopt; }

std::vector<std::string> MemoryStoreBackend::listTables(bool includeSystemTables) {
  return tables_ ? sqliteTableNames(tables_->handle(), includeSystemTables, error_)
                 : std::vector<std::string>();
}

}  // namespace qb::data::db
