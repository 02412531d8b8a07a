#include "data/db/odbc_backend.h"

#include <sql.h>
#include <sqlext.h>

#include "data/db/odbc_texts.h"
#include "data/sources/statement_check.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

// Texts travel as UTF-8: the drivers here take it on their narrow calls.
std::string narrow(std::string_view gbk) { return platform::gbkToUtf8(gbk); }
SQLCHAR* narrowData(std::string& text) { return reinterpret_cast<SQLCHAR*>(text.data()); }

struct StatementHandle {
  SQLHSTMT handle = SQL_NULL_HSTMT;
  ~StatementHandle() {
    if (handle) SQLFreeHandle(SQL_HANDLE_STMT, handle);
  }
};

// The whole of a column of the current row as GBK, read piece by piece;
// nothing for NULL.
std::optional<std::string> textColumn(SQLHSTMT statement, SQLUSMALLINT column) {
  std::string text;
  char buffer[512];
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN status = SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
    if (status == SQL_NO_DATA) break;
    if (indicator == SQL_NULL_DATA) return std::nullopt;
    if (!SQL_SUCCEEDED(status)) break;
    const std::size_t room = sizeof buffer - 1;
    const std::size_t got = indicator == SQL_NO_TOTAL || static_cast<std::size_t>(indicator) > room
                                ? room
                                : static_cast<std::size_t>(indicator);
    text.append(buffer, got);
    if (status == SQL_SUCCESS) break;
  }
  return platform::utf8ToGbk(text);
}

DbValue columnValue(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type) {
  const bool numeric = type == SQL_INTEGER || type == SQL_SMALLINT || type == SQL_TINYINT ||
                       type == SQL_BIGINT || type == SQL_DECIMAL || type == SQL_NUMERIC || type == SQL_REAL ||
                       type == SQL_FLOAT || type == SQL_DOUBLE || type == SQL_BIT;
  std::optional<std::string> read = textColumn(statement, column);
  if (!read) return DbValue::null(numeric);
  std::string text = std::move(*read);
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
  SQLCHAR state[6];
  SQLCHAR message[1024] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  error_ = "ODBC error";
  if (handle &&
      SQL_SUCCEEDED(SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof message, &length)))
    error_ = platform::utf8ToGbk(reinterpret_cast<const char*>(message));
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
  std::string connect = narrow(*text);
  const SQLRETURN status =
      SQLDriverConnect(connection_, nullptr, narrowData(connect), static_cast<SQLSMALLINT>(connect.size()),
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
  // Not every driver keeps to the read-only mode asked for (the SQLite
  // driver does not), so only one statement that reads is sent at all.
  if (!isSingleSelect(statement)) {
    error_ = "only one statement that reads is run";
    return nullptr;
  }
  StatementHandle s;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection_, &s.handle))) {
    fail(SQL_HANDLE_DBC, connection_);
    return nullptr;
  }
  std::string text = narrow(statement);
  if (!SQL_SUCCEEDED(SQLExecDirect(s.handle, narrowData(text), static_cast<SQLINTEGER>(text.size())))) {
    fail(SQL_HANDLE_STMT, s.handle);
    return nullptr;
  }
  SQLSMALLINT columns = 0;
  SQLNumResultCols(s.handle, &columns);
  std::vector<std::string> names;
  std::vector<SQLSMALLINT> types;
  for (SQLUSMALLINT c = 1; c <= columns; ++c) {
    SQLCHAR name[512] = {};
    SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLDescribeCol(s.handle, c, name, sizeof name, &length, &type, &size, &digits, &nullable);
    names.push_back(platform::utf8ToGbk(reinterpret_cast<const char*>(name)));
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
  std::string types = includeSystemTables ? "TABLE,SYSTEM TABLE" : "TABLE";
  if (!SQL_SUCCEEDED(SQLTables(s.handle, nullptr, 0, nullptr, 0, nullptr, 0, narrowData(types),
                               static_cast<SQLSMALLINT>(types.size())))) {
    fail(SQL_HANDLE_STMT, s.handle);
    return names;
  }
  while (SQL_SUCCEEDED(SQLFetch(s.handle))) {
    const std::optional<std::string> schema = textColumn(s.handle, 2);
    const std::optional<std::string> table = textColumn(s.handle, 3);
    if (!table) continue;
    names.push_back(schema && !schema->empty() ? *schema + "." + *table : *table);
  }
  return names;
}

}  // namespace qb::data::db
