#include "data/db/odbc_backend.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include "data/db/odbc_texts.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

std::u16string wide(std::string_view gbk) { return platform::gbkToUtf16(gbk); }
SQLWCHAR* wideData(std::u16string& text) { return reinterpret_cast<SQLWCHAR*>(text.data()); }

struct StatementHandle {
  SQLHSTMT handle = SQL_NULL_HSTMT;
  ~StatementHandle() {
    if (handle) SQLFreeHandle(SQL_HANDLE_STMT, handle);
  }
};

// The whole of a column of the current row as UTF-16, read piece by piece;
// nothing for NULL.
std::optional<std::u16string> wideColumn(SQLHSTMT statement, SQLUSMALLINT column) {
  std::u16string text;
  char16_t buffer[512];
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN status = SQLGetData(statement, column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
    if (status == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(status) || indicator == SQL_NULL_DATA)
      return indicator == SQL_NULL_DATA ? std::nullopt : std::optional(text);
    const std::size_t room = sizeof buffer / sizeof buffer[0] - 1;
    const std::size_t got = indicator == SQL_NO_TOTAL || static_cast<std::size_t>(indicator) / 2 > room
                                ? room
                                : static_cast<std::size_t>(indicator) / 2;
    text.append(buffer, got);
    if (status == SQL_SUCCESS) break;
  }
  return text;
}

DbValue columnValue(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type) {
  const bool numeric = type == SQL_INTEGER || type == SQL_SMALLINT || type == SQL_TINYINT ||
                       type == SQL_BIGINT || type == SQL_DECIMAL || type == SQL_NUMERIC || type == SQL_REAL ||
                       type == SQL_FLOAT || type == SQL_DOUBLE || type == SQL_BIT;
  const std::optional<std::u16string> wideText = wideColumn(statement, column);
  if (!wideText) return DbValue::null(numeric);
  std::string text = platform::utf16ToGbk(*wideText);
  switch (type) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
      return DbValue::integer(text);
    case SQL_DECIMAL:
    case SQL_NUMERIC:
      return DbValue::decimal(text);
    case SQL_REAL:
      return DbValue::real(std::strtod(text.c_str(), nullptr), DbType::Single);
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return DbValue::real(std::strtod(text.c_str(), nullptr));
    case SQL_BIT:
      return {DbType::Boolean, {}, text == "1" ? 1.0 : 0.0, true};
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
      return DbValue::ofText(std::move(text));
    default:
      return {DbType::Other, std::move(text), 0.0, false};
  }
}

}  // namespace

bool OdbcBackend::fail(short handleType, void* handle) {
  SQLWCHAR state[6];
  SQLWCHAR message[1024];
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  error_ = "ODBC error";
  if (handle && SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, 1, state, &native, message,
                                             sizeof message / sizeof message[0], &length)))
    error_ = platform::utf16ToGbk(
        std::u16string_view(reinterpret_cast<char16_t*>(message), static_cast<std::size_t>(length)));
  return false;
}

bool OdbcBackend::open(const ConnectionAttributes& attributes) {
  close();
  const std::optional<std::string> text =
      odbcConnectionText(kind_, attributes.text(), installedOdbcDrivers());
  if (!text) {
    error_ = "no installed ODBC driver serves this connection";
    return false;
  }
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_))) return fail(0, nullptr);
  SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_))) {
    close();
    return fail(0, nullptr);
  }
  SQLSetConnectAttr(connection_, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  std::u16string connect = wide(*text);
  const SQLRETURN status =
      SQLDriverConnectW(connection_, nullptr, wideData(connect), static_cast<SQLSMALLINT>(connect.size()),
                        nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(status)) {
    fail(SQL_HANDLE_DBC, connection_);
    SQLFreeHandle(SQL_HANDLE_DBC, connection_);
    connection_ = nullptr;
    close();
    return false;
  }
  error_.clear();
  return true;
}

void OdbcBackend::close() {
  if (connection_) {
    SQLDisconnect(connection_);
    SQLFreeHandle(SQL_HANDLE_DBC, connection_);
    connection_ = nullptr;
  }
  if (environment_) SQLFreeHandle(SQL_HANDLE_ENV, environment_);
  environment_ = nullptr;
}

std::unique_ptr<DbCursor> OdbcBackend::query(std::string_view statement) {
  if (!connection_) return nullptr;
  StatementHandle s;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection_, &s.handle))) {
    fail(SQL_HANDLE_DBC, connection_);
    return nullptr;
  }
  std::u16string text = wide(statement);
  if (!SQL_SUCCEEDED(SQLExecDirectW(s.handle, wideData(text), static_cast<SQLINTEGER>(text.size())))) {
    fail(SQL_HANDLE_STMT, s.handle);
    return nullptr;
  }
  SQLSMALLINT columns = 0;
  SQLNumResultCols(s.handle, &columns);
  std::vector<std::string> names;
  std::vector<SQLSMALLINT> types;
  for (SQLUSMALLINT c = 1; c <= columns; ++c) {
    SQLWCHAR name[256];
    SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLDescribeColW(s.handle, c, name, 256, &length, &type, &size, &digits, &nullable);
    names.push_back(platform::utf16ToGbk(std::u16string_view(
        reinterpret_cast<char16_t*>(name), static_cast<std::size_t>(std::min<int>(length, 255)))));
    types.push_back(type);
  }
  auto rows = std::make_unique<ResultRows>(std::move(names));
  SQLRETURN status;
  while (SQL_SUCCEEDED(status = SQLFetch(s.handle))) {
    std::vector<DbValue> row;
    for (SQLUSMALLINT c = 1; c <= columns; ++c) row.push_back(columnValue(s.handle, c, types[c - 1]));
    rows->addRow(std::move(row));
  }
  if (status != SQL_NO_DATA) {
    fail(SQL_HANDLE_STMT, s.handle);
    return nullptr;
  }
  rows->seek(0);
  return rows;
}

std::vector<std::string> OdbcBackend::listTables(bool includeSystemTables) {
  std::vector<std::string> names;
  if (!connection_) return names;
  StatementHandle s;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection_, &s.handle))) return names;
  std::u16string types = wide(includeSystemTables ? "TABLE,SYSTEM TABLE" : "TABLE");
  if (!SQL_SUCCEEDED(SQLTablesW(s.handle, nullptr, 0, nullptr, 0, nullptr, 0, wideData(types),
                                static_cast<SQLSMALLINT>(types.size())))) {
    fail(SQL_HANDLE_STMT, s.handle);
    return names;
  }
  while (SQL_SUCCEEDED(SQLFetch(s.handle))) {
    const std::optional<std::u16string> schema = wideColumn(s.handle, 2);
    const std::optional<std::u16string> table = wideColumn(s.handle, 3);
    if (!table) continue;
    const std::string name = platform::utf16ToGbk(*table);
    names.push_back(schema && !schema->empty() ? platform::utf16ToGbk(*schema) + "." + name : name);
  }
  return names;
}

}  // namespace qb::data::db
