#include "data/db/dbf_table_module.h"

#include <shapefil.h>

#include <QDate>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/db/dbf_code_pages.h"
#include "data/db/dbf_memo_file.h"
#include "data/db/memory_store.h"
#include "data/db/sqlite_query.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

// A field's type as shapelib reads it, with its declared size.
struct FieldKind {
  DBFFieldType type = FTInvalid;
  int width = 0;
  int decimals = 0;
};

// The declared type of a field's column: a number field with decimals, or
// one too wide for a whole number, shows its values with its decimals.
std::string columnType(const FieldKind& kind) {
  return kind.type == FTDouble ? storeDecimalsType(kind.width, kind.decimals) : std::string();
}

struct DbfCloser {
  void operator()(DBFInfo* handle) const { DBFClose(handle); }
};
using DbfFile = std::unique_ptr<DBFInfo, DbfCloser>;

// A date as other databases' dates print (the engine's own text,
// 2025-03-08); digits that make no date stay as they are stored.
DbValue dateValue(const std::string& digits) {
  const bool eightDigits = digits.size() == 8 && digits.find_first_not_of("0123456789") == std::string::npos;
  if (!eightDigits) return DbValue::ofText(digits);
  const int year = std::stoi(digits.substr(0, 4)), month = std::stoi(digits.substr(4, 2)),
            day = std::stoi(digits.substr(6, 2));
  if (!QDate(year, month, day).isValid()) return DbValue::ofText(digits);
  return {DbType::Other, digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2), 0.0,
          false};
}

// The significant digits a number text writes (0.125 three, 690123456789012345 eighteen).
int significantDigits(std::string_view number) {
  number = number.substr(0, number.find_first_of("eE"));
  int digits = 0;
  for (const char c : number)
    if (c >= '1' && c <= '9')
      ++digits;
    else if (c == '0' && digits > 0)
      ++digits;
  return digits;
}

// A number field's value (N or F): a number to a statement, which its
// column shows with the field's decimals as dBASE does (12.5 in an N(8,2)
// is 12.50, storeDecimalsType). What is no number, or writes more digits
// than a double keeps (dBASE's numbers are decimal: an 18-digit code keeps
// every digit), stays the text the file holds.
DbValue decimalsValue(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  // Shapelib's own reading (atof) would follow the process locale.
  const std::optional<double> number = platform::wholeDecimalValue(text);
  const bool decimal = text.find_first_not_of("0123456789+-.eE") == std::string::npos;
  if (!number || !decimal || !std::isfinite(*number) ||
      significantDigits(text) > std::numeric_limits<double>::digits10)
    return DbValue::ofText(std::move(text));
  return DbValue::real(*number == 0 ? 0.0 : *number);  // -0.00 shows as 0.00
}

DbValue cellValue(DBFHandle handle, int record, int field, DBFFieldType type, const std::string& charset) {
  if (DBFIsAttributeNULL(handle, record, field)) return DbValue::null(type == FTInteger || type == FTDouble);
  std::string text = DBFReadStringAttribute(handle, record, field);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  switch (type) {
    case FTInteger:
      return text.size() <= 18 ? DbValue::integer(text) : DbValue::decimal(text);
    case FTDouble:
      return decimalsValue(std::move(text));
    case FTLogical: {
      // The in-memory copy keeps no column types: a logical goes there as
      // the text a boolean field gives (真 or 假).
      const bool yes = !text.empty() && std::string_view("TtYy").find(text[0]) != std::string_view::npos;
      return DbValue::ofText(fieldText({DbType::Boolean, {}, yes ? 1.0 : 0.0, false}));
    }
    case FTDate:
      return dateValue(text);
    default:
      return DbValue::ofText(platform::charsetToGbk(text, charset));
  }
}

// A memo field's text from the memo file; `refusal` set when its block
// number or its memo lies outside the file.
DbValue memoValue(DBFHandle handle, int record, int field, DbfMemoFile& memos, const std::string& charset,
                  std::string& refusal) {
  const char* bytes = DBFReadTuple(handle, record);
  if (!bytes) return DbValue::null();
  const std::string_view number(bytes + handle->panFieldOffset[field],
                                static_cast<std::size_t>(handle->panFieldSize[field]));
  const std::optional<std::string> memo = memos.read(number, refusal);
  return memo ? DbValue::ofText(platform::charsetToGbk(*memo, charset)) : DbValue::null();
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

unsigned char firstByteOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char first = 0;
  return in.get(first) ? static_cast<unsigned char>(first) : 0;
}

DbfFile openTable(const std::filesystem::path& file) {
  return DbfFile(openableTable(file) ? DBFOpen(file.c_str(), "rb") : nullptr);
}

struct Table : sqlite3_vtab {
  std::filesystem::path file;
  std::string charset;
  std::vector<FieldKind> types;
  std::vector<char> nativeTypes;  // 'C', 'N', 'D', 'L', 'M', ...
  unsigned char version = 0;      // the file's first byte
  int records = 0;
  std::string* readRefusal = nullptr;  // where a value's refusal is told (GBK)
};

struct Cursor : sqlite3_vtab_cursor {
  DbfFile handle;
  DbfMemoFile memos;
  int record = -1;
};

constexpr char kMemoField = 'M';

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

int connect(sqlite3* database, void* readRefusal, int argc, const char* const* argv, sqlite3_vtab** made,
            char** error) {
  if (argc < 4) return SQLITE_ERROR;
  auto table = std::make_unique<Table>();
  table->readRefusal = static_cast<std::string*>(readRefusal);
  table->file = bytesOfHex(argv[3]);
  const DbfFile handle = openTable(table->file);
  if (!handle) {
    *error = sqlite3_mprintf("the DBF file does not open");
    return SQLITE_ERROR;
  }
  table->charset = dbfCharset(DBFGetCodePage(handle.get()) ? DBFGetCodePage(handle.get()) : "");
  std::vector<std::string> names, declaredTypes;
  for (int f = 0; f < DBFGetFieldCount(handle.get()); ++f) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    FieldKind kind;
    kind.type = DBFGetFieldInfo(handle.get(), f, name, &kind.width, &kind.decimals);
    table->types.push_back(kind);
    declaredTypes.push_back(columnType(kind));
    table->nativeTypes.push_back(handle->pachFieldType[f]);
    names.push_back(platform::charsetToGbk(name, table->charset));
  }
  table->records = recordsTheFileHolds(handle.get(), table->file);
  table->version = firstByteOf(table->file);
  if (names.empty() ||
      sqlite3_declare_vtab(database, tableDeclaration("t", names, declaredTypes).c_str()) != SQLITE_OK) {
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
  const Table& opened = *static_cast<Table*>(table);
  cursor->handle = openTable(opened.file);
  if (!cursor->handle) return SQLITE_CANTOPEN;
  if (std::find(opened.nativeTypes.begin(), opened.nativeTypes.end(), kMemoField) != opened.nativeTypes.end())
    cursor->memos.open(opened.file, opened.version);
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
  const auto f = static_cast<std::size_t>(field);
  std::string refusal;
  const StoredValue value = storedValue(
      table.nativeTypes[f] == kMemoField
          ? memoValue(cursor.handle.get(), cursor.record, field, cursor.memos, table.charset, refusal)
          : cellValue(cursor.handle.get(), cursor.record, field, table.types[f].type, table.charset));
  if (!refusal.empty()) {
    // The statement stops; its reason is the table's own, not SQLite's.
    if (table.readRefusal) *table.readRefusal = refusal;
    sqlite3_free(vtabCursor->pVtab->zErrMsg);
    vtabCursor->pVtab->zErrMsg = sqlite3_mprintf("%s", platform::gbkToUtf8(refusal).c_str());
    return SQLITE_ERROR;
  }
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
                 std::string* readRefusal, std::string& error) {
  // Registering the module again replaces it by itself.
  if (sqlite3_create_module(database, kModuleName, &kModule, readRefusal) != SQLITE_OK) {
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
