#include "data/db/odbc_backend.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

#include "data/db/connect_sockets.h"
#include "data/db/odbc_texts.h"
#include "data/db/query_limits.h"
#include "data/db/reader_reasons.h"
#include "data/sources/statement_check.h"
#include "platform/c_locale_scope.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

constexpr unsigned kLoginTimeoutSeconds = 10;

// After the deadline, how often a driver still connecting has the sockets
// it opened since shut down again (it may try another address).
constexpr std::chrono::milliseconds kShutDownAgain{200};

// Texts travel as UTF-8: the drivers here take it on their narrow calls.
std::string narrow(std::string_view gbk) { return platform::gbkToUtf8(gbk); }
SQLCHAR* narrowData(std::string& text) { return reinterpret_cast<SQLCHAR*>(text.data()); }

// The whole of a column of the current row as GBK, read piece by piece and
// counted against the budget (reading stops once it is spent); nothing for
// NULL.
std::optional<std::string> textColumn(SQLHSTMT statement, SQLUSMALLINT column,
                                      QueryBudget* budget = nullptr) {
  // A driver that turns a number into text does it with printf.
  const platform::CLocaleScope cNumbers;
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
    // A value larger than the whole result may be, or longer than one
    // value may be, is not read to its end.
    if (budget && !budget->fits(static_cast<std::int64_t>(text.size()))) {
      budget->exhaust();
      break;
    }
    if (budget && !budget->utf8ValueFits(static_cast<std::int64_t>(text.size()))) break;
    if (status == SQL_SUCCESS) break;
  }
  return platform::utf8ToGbk(text);
}

DbValue columnValue(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type, QueryBudget& budget) {
  const bool numeric = type == SQL_INTEGER || type == SQL_SMALLINT || type == SQL_TINYINT ||
                       type == SQL_BIGINT || type == SQL_DECIMAL || type == SQL_NUMERIC || type == SQL_REAL ||
                       type == SQL_FLOAT || type == SQL_DOUBLE || type == SQL_BIT;
  std::optional<std::string> read = textColumn(statement, column, &budget);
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
    // A floating value is the driver's own text for it, as the engine's
    // client shows it (1.0e-07, 0.666666666666667 through the SQLite
    // driver); the number is read back from that text.
    case SQL_REAL: {
      const double number = platform::decimalValue(text);
      return DbValue::engineReal(number, std::move(text), DbType::Single);
    }
    case SQL_FLOAT:
    case SQL_DOUBLE: {
      const double number = platform::decimalValue(text);
      return DbValue::engineReal(number, std::move(text));
    }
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

// The connection's current database as the driver names it (UTF-8); "" when
// the driver has none.
std::string currentCatalogue(SQLHDBC connection) {
  SQLCHAR name[512] = {};
  SQLINTEGER length = 0;
  if (!SQL_SUCCEEDED(SQLGetConnectAttr(connection, SQL_ATTR_CURRENT_CATALOG, name, sizeof name - 1, &length)))
    return {};
  return reinterpret_cast<const char*>(name);
}

}  // namespace

bool OdbcBackend::fail(short handleType, void* handle) {
  SQLCHAR state[6];
  SQLCHAR message[1024] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  error_ = readerReason(reason::kOdbcFailed);
  if (handle &&
      SQL_SUCCEEDED(SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof message, &length)))
    error_ = engineWords("ODBC", reinterpret_cast<const char*>(message));
  return false;
}

bool OdbcBackend::open(const ConnectionAttributes& attributes) {
  close();
  const std::optional<std::string> text =
      odbcConnectionText(kind_, attributes.text(), installedOdbcInventory());
  if (!text) {
    error_ = readerReason(reason::kNoOdbcDriver);
    return false;
  }
  environment_ = makeOdbcEnvironment();
  if (!environment_) return fail(0, nullptr);
  OdbcConnection connection(environment_.get());
  if (!connection) return fail(0, nullptr);
  SQLSetConnectAttr(connection.get(), SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY),
                    0);
  // A server that does not answer is given up after as long as the MySQL
  // client waits for one, and the whole connect at the statement deadline:
  // ODBC cancels no connect, so the sockets the driver opened for it are
  // shut down then.
  const QueryLimits limits = queryLimits();
  const auto deadline = std::chrono::steady_clock::now() + limits.timeout;
  const auto login = std::min<std::int64_t>(kLoginTimeoutSeconds, limits.timeout.count());
  SQLSetConnectAttr(connection.get(), SQL_ATTR_LOGIN_TIMEOUT,
                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(login)), 0);
  std::string connect = narrow(*text);
  SQLRETURN status;
  {
    const SocketSnapshot before;
    const DeadlineWatch watch(
        deadline, [&before] { before.shutDownNewSockets(); }, kShutDownAgain);
    status =
        SQLDriverConnect(connection.get(), nullptr, narrowData(connect),
                         static_cast<SQLSMALLINT>(connect.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  }
  if (!SQL_SUCCEEDED(status)) {
    fail(SQL_HANDLE_DBC, connection.get());
    if (std::chrono::steady_clock::now() >= deadline) error_ = connectRefusal(limits);
    return false;
  }
  SQLCHAR dbms[256] = {};
  SQLSMALLINT dbmsLength = 0;
  engine_.clear();
  if (SQL_SUCCEEDED(SQLGetInfo(connection.get(), SQL_DBMS_NAME, dbms, sizeof dbms, &dbmsLength)))
    engine_ = reinterpret_cast<const char*>(dbms);
  connection_ = std::move(connection);
  error_.clear();
  return true;
}

void OdbcBackend::close() {
  connection_.reset();
  environment_.reset();
  engine_.clear();
}

std::unique_ptr<DbCursor> OdbcBackend::query(std::string_view statement) {
  if (!connection_) return nullptr;
  // Not every driver keeps to the read-only mode asked for (the SQLite
  // driver does not), so only one statement that reads is sent at all.
  std::string text = narrow(statement);
  if (!isSingleSelect(text, {SqlDialect::Odbc})) {
    error_ = readerReason(reason::kOnlyOneReadingStatement);
    return nullptr;
  }
  OdbcStatement s(connection_.get());
  if (!s) {
    fail(SQL_HANDLE_DBC, connection_.get());
    return nullptr;
  }
  QueryBudget budget(queryLimits());
  SQLSetStmtAttr(s.get(), SQL_ATTR_QUERY_TIMEOUT,
                 reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(budget.limits().timeout.count())), 0);
  // Not every driver keeps to the statement timeout (the SQLite driver does
  // not), but they all stop at SQLCancel.
  SQLHSTMT handle = s.get();
  const DeadlineWatch watch(budget.deadline(), [handle] { SQLCancel(handle); });
  if (!SQL_SUCCEEDED(SQLExecDirect(s.get(), narrowData(text), static_cast<SQLINTEGER>(text.size())))) {
    fail(SQL_HANDLE_STMT, s.get());
    if (budget.expired()) error_ = budget.refusal();
    return nullptr;
  }
  SQLSMALLINT columns = 0;
  SQLNumResultCols(s.get(), &columns);
  std::vector<std::string> names;
  std::vector<SQLSMALLINT> types;
  for (SQLUSMALLINT c = 1; c <= columns; ++c) {
    SQLCHAR name[512] = {};
    SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLDescribeCol(s.get(), c, name, sizeof name, &length, &type, &size, &digits, &nullable);
    names.push_back(platform::utf8ToGbk(reinterpret_cast<const char*>(name)));
    types.push_back(type);
  }
  auto rows = std::make_unique<ResultRows>(std::move(names));
  SQLRETURN status;
  while (SQL_SUCCEEDED(status = SQLFetch(s.get()))) {
    std::vector<DbValue> row;
    for (SQLUSMALLINT c = 1; c <= columns && !budget.valueTooLong(); ++c)
      row.push_back(columnValue(s.get(), c, types[c - 1], budget));
    if (budget.valueTooLong() || !heldValuesFit(row, budget) || budget.overSize() ||
        !budget.take(heldBytes(row)) || budget.expired()) {
      error_ = budget.refusal();
      return nullptr;
    }
    rows->addRow(std::move(row));
  }
  if (status != SQL_NO_DATA) {
    fail(SQL_HANDLE_STMT, s.get());
    if (budget.expired()) error_ = budget.refusal();
    return nullptr;
  }
  rows->seek(0);
  return rows;
}

std::vector<std::string> OdbcBackend::listTables(bool includeSystemTables) {
  return tableListing(includeSystemTables).value_or(std::vector<std::string>());
}

std::optional<std::vector<std::string>> OdbcBackend::tableListing(bool includeSystemTables) {
  if (!connection_) return std::nullopt;
  OdbcStatement s(connection_.get());
  if (!s) {
    fail(SQL_HANDLE_DBC, connection_.get());
    return std::nullopt;
  }
  std::string types = includeSystemTables ? "TABLE,SYSTEM TABLE" : "TABLE";
  // The tables of the database connected to, not of every one the server
  // holds (a MariaDB driver lists them all without a catalogue).
  std::string catalogue = currentCatalogue(connection_.get());
  SQLCHAR* catalogueName = catalogue.empty() ? nullptr : narrowData(catalogue);
  if (!SQL_SUCCEEDED(SQLTables(s.get(), catalogueName, static_cast<SQLSMALLINT>(catalogue.size()), nullptr, 0,
                               nullptr, 0, narrowData(types), static_cast<SQLSMALLINT>(types.size())))) {
    fail(SQL_HANDLE_STMT, s.get());
    return std::nullopt;
  }
  std::vector<std::string> names;
  SQLRETURN status;
  while (SQL_SUCCEEDED(status = SQLFetch(s.get()))) {
    // TABLE_NAME alone: the statements name a table as the listing shows it.
    if (const std::optional<std::string> table = textColumn(s.get(), 3)) names.push_back(*table);
  }
  if (status != SQL_NO_DATA) {
    fail(SQL_HANDLE_STMT, s.get());
    return std::nullopt;
  }
  return names;
}

}  // namespace qb::data::db
