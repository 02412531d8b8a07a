#include "data/db/dbf_table_module.h"

#include <shapefil.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "data/db/dbf_code_pages.h"
#include "data/db/memory_store.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct DbfCloser {
  void operator()(DBFInfo* handle) const { DBFClose(handle); }
};
using DbfFile = std::unique_ptr<DBFInfo, DbfCloser>;

DbValue cellValue(DBFHandle handle, int record, int field, DBFFieldType type, const std::string& charset) {
  if (DBFIsAttributeNULL(handle, record, field)) return DbValue::null(type == FTInteger || type == FTDouble);
  std::string text = DBFReadStringAttribute(handle, record, field);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  switch (type) {
    case FTInteger:
      return text.size() <= 18 ? DbValue::integer(text) : DbValue::decimal(text);
    case FTDouble:
      // Shapelib's own reading (atof) would follow the process locale.
      return DbValue::real(platform::decimalValue(text));
    case FTLogical: {
      const bool yes = !text.empty() && std::string_view("TtYy").find(text[0]) != std::string_view::npos;
      return {DbType::Boolean, {}, yes ? 1.0 : 0.0, false};
    }
    default:
      return DbValue::ofText(platform::charsetToGbk(text, charset));
  }
}

// The header's record count, bounded by the records the file's size can
// hold: a count is outside input and may claim far more.
int recordsTheFileHolds(DBFHandle handle, const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  const int claimed = DBFGetRecordCount(handle);
  if (error || handle->nRecordLength <= 0 || size <= static_cast<std::uintmax_t>(handle->nHeaderLength) ||
      claimed <= 0)
    return 0;
  const std::uintmax_t room = (size - static_cast<std::uintmax_t>(handle->nHeaderLength)) /
                              static_cast<std::uintmax_t>(handle->nRecordLength);
  return static_cast<int>(std::min<std::uintmax_t>(room, static_cast<std::uintmax_t>(claimed)));
}

// Shapelib opens the table's code-page file beside it too: a named pipe
// there would block the open.
bool openableTable(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  for (const char* extension : {".cpg", ".CPG"}) {
    std::filesystem::path codePage = file;
    codePage.replace_extension(extension);
    const std::filesystem::file_status status = std::filesystem::status(codePage, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
  }
  return true;
}

DbfFile openTable(const std::filesystem::path& file) {
  return DbfFile(openableTable(file) ? DBFOpen(file.c_str(), "rb") : nullptr);
}

struct Table : sqlite3_vtab {
  std::filesystem::path file;
  std::string charset;
  std::vector<DBFFieldType> types;
  int records = 0;
};

struct Cursor : sqlite3_vtab_cursor {
  DbfFile handle;
  int record = -1;
};

Table& tableOf(sqlite3_vtab_cursor* cursor) { return *static_cast<Table*>(cursor->pVtab); }
Cursor& cursorOf(sqlite3_vtab_cursor* cursor) { return *static_cast<Cursor*>(cursor); }

// The file comes as the module's one argument, hex digits in quotes (a
// path may hold any byte an SQL text cannot).
std::string hexOf(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string bytesOfHex(std::string_view argument) {
  if (argument.size() >= 2 && argument.front() == '\'' && argument.back() == '\'')
    argument = argument.substr(1, argument.size() - 2);
  std::string bytes;
  auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  for (std::size_t i = 0; i + 1 < argument.size(); i += 2)
    bytes += static_cast<char>(value(argument[i]) * 16 + value(argument[i + 1]));
  return bytes;
}

int connect(sqlite3* database, void*, int argc, const char* const* argv, sqlite3_vtab** made, char** error) {
  if (argc < 4) return SQLITE_ERROR;
  auto table = std::make_unique<Table>();
  table->file = bytesOfHex(argv[3]);
  const DbfFile handle = openTable(table->file);
  if (!handle) {
    *error = sqlite3_mprintf("the DBF file does not open");
    return SQLITE_ERROR;
  }
  table->charset = dbfCharset(DBFGetCodePage(handle.get()) ? DBFGetCodePage(handle.get()) : "");
  std::vector<std::string> names;
  for (int f = 0; f < DBFGetFieldCount(handle.get()); ++f) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    table->types.push_back(DBFGetFieldInfo(handle.get(), f, name, nullptr, nullptr));
    names.push_back(platform::charsetToGbk(name, table->charset));
  }
  table->records = recordsTheFileHolds(handle.get(), table->file);
  if (names.empty() || sqlite3_declare_vtab(database, tableDeclaration("t", names).c_str()) != SQLITE_OK) {
    *error = sqlite3_mprintf("the DBF file's fields make no table");
    return SQLITE_ERROR;
  }
  *made = table.release();
  return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table) {
  delete static_cast<Table*>(table);
  return SQLITE_OK;
}

int bestIndex(sqlite3_vtab* table, sqlite3_index_info* info) {
  // Only whole scans, in the file's order.
  info->estimatedRows = std::max(1, static_cast<Table*>(table)->records);
  info->estimatedCost = static_cast<double>(info->estimatedRows);
  return SQLITE_OK;
}

int open(sqlite3_vtab* table, sqlite3_vtab_cursor** made) {
  auto cursor = std::make_unique<Cursor>();
  cursor->handle = openTable(static_cast<Table*>(table)->file);
  if (!cursor->handle) return SQLITE_CANTOPEN;
  *made = cursor.release();
  return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* cursor) {
  delete static_cast<Cursor*>(cursor);
  return SQLITE_OK;
}

// The next record that is not deleted; the first record that does not read
// ends the table.
int next(sqlite3_vtab_cursor* vtabCursor) {
  Cursor& cursor = cursorOf(vtabCursor);
  const int records = tableOf(vtabCursor).records;
  while (++cursor.record < records) {
    if (DBFReadTuple(cursor.handle.get(), cursor.record) == nullptr) {
      cursor.record = records;
      break;
    }
    if (!DBFIsRecordDeleted(cursor.handle.get(), cursor.record)) break;
  }
  return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor* cursor, int, const char*, int, sqlite3_value**) {
  cursorOf(cursor).record = -1;
  return next(cursor);
}

int eof(sqlite3_vtab_cursor* cursor) { return cursorOf(cursor).record >= tableOf(cursor).records; }

int column(sqlite3_vtab_cursor* vtabCursor, sqlite3_context* context, int field) {
  const Table& table = tableOf(vtabCursor);
  Cursor& cursor = cursorOf(vtabCursor);
  if (field < 0 || field >= static_cast<int>(table.types.size())) return SQLITE_ERROR;
  const StoredValue value =
      storedValue(cellValue(cursor.handle.get(), cursor.record, field,
                            table.types[static_cast<std::size_t>(field)], table.charset));
  switch (value.form) {
    case StoredValue::Form::Null:
      sqlite3_result_null(context);
      break;
    case StoredValue::Form::Integer:
      sqlite3_result_int64(context, value.integer);
      break;
    case StoredValue::Form::Real:
      sqlite3_result_double(context, value.real);
      break;
    case StoredValue::Form::Text:
      sqlite3_result_text(context, value.utf8.data(), static_cast<int>(value.utf8.size()), SQLITE_TRANSIENT);
      break;
  }
  return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* id) {
  *id = cursorOf(cursor).record + 1;
  return SQLITE_OK;
}

// A read-only table: the writing and transaction entries stay empty.
sqlite3_module readingModule() {
  sqlite3_module module{};
  module.xCreate = connect;
  module.xConnect = connect;
  module.xBestIndex = bestIndex;
  module.xDisconnect = disconnect;
  module.xDestroy = disconnect;
  module.xOpen = open;
  module.xClose = close;
  module.xFilter = filter;
  module.xNext = next;
  module.xEof = eof;
  module.xColumn = column;
  module.xRowid = rowid;
  return module;
}

const sqlite3_module kModule = readingModule();

constexpr const char* kModuleName = "qb_dbf";

}  // namespace

bool addDbfTable(sqlite3* database, const std::string& gbkName, const std::filesystem::path& file,
                 std::string& error) {
  // Registering the module again replaces it by itself.
  if (sqlite3_create_module(database, kModuleName, &kModule, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(database);
    return false;
  }
  const std::string create = "create virtual table " + quotedName(gbkName) + " using " + kModuleName + "('" +
                             hexOf(file.native()) + "')";
  char* message = nullptr;
  if (sqlite3_exec(database, create.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : "the DBF table cannot be added";
    sqlite3_free(message);
    return false;
  }
  return true;
}

}  // namespace qb::data::db
