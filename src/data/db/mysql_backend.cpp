#include "data/db/mysql_backend.h"

#include <errmsg.h>

#include <algorithm>
#include <cstdint>

#include "data/db/mysql_connect.h"
#include "data/db/query_limits.h"
#include "data/db/reader_reasons.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct ResultFreer {
  void operator()(MYSQL_RES* result) const { mysql_free_result(result); }
};

// The server's error for a statement stopped by max_statement_time.
constexpr unsigned int kServerStatementTimeout = 1969;

// How long the client waits for a server to accept at most (seconds).
constexpr std::int64_t kConnectTimeout = 10;

bool isIntegerType(enum_field_types type) {
  switch (type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_YEAR:
      return true;
    default:
      return false;
  }
}

bool isNumericType(enum_field_types type) {
  return isIntegerType(type) || type == MYSQL_TYPE_DECIMAL || type == MYSQL_TYPE_NEWDECIMAL ||
         type == MYSQL_TYPE_FLOAT || type == MYSQL_TYPE_DOUBLE;
}

// A BIT(n) value as the number its bits make, most significant byte
// first, as the server reads it in a number's place (b+0) and the MySQL
// Workbench shows it: b'1' is 1, b'0' 0. The protocol sends its bytes, not
// a text.
DbValue bitsValue(const char* data, unsigned long length) {
  std::uint64_t number = 0;
  for (unsigned long i = 0; i < length; ++i) number = number << 8 | static_cast<unsigned char>(data[i]);
  return DbValue::integer(std::to_string(number));
}

// The text protocol sends every value as text (UTF-8, the connection's
// character set); numbers keep every digit the server wrote, and a
// floating value is the server's text for it, as the mysql client shows
// it (1e-7, 0.6666666666666666).
DbValue fieldValue(const MYSQL_FIELD& field, const char* data, unsigned long length) {
  if (!data) return DbValue::null(isNumericType(field.type));
  if (field.type == MYSQL_TYPE_BIT) return bitsValue(data, length);
  std::string text = platform::utf8ToGbk(std::string_view(data, length));
  if (isIntegerType(field.type)) return DbValue::integer(std::move(text));
  switch (field.type) {
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
      return DbValue::decimal(std::move(text));
    case MYSQL_TYPE_FLOAT: {
      const double number = platform::decimalValue(text);
      return DbValue::engineReal(number, std::move(text), DbType::Single);
    }
    case MYSQL_TYPE_DOUBLE: {
      const double number = platform::decimalValue(text);
      return DbValue::engineReal(number, std::move(text));
    }
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
      return DbValue::ofText(std::move(text));
    default:
      return {DbType::Other, std::move(text), 0.0, false};
  }
}

struct Fetched {
  std::unique_ptr<DbCursor> rows;
  std::string error;
  bool connectionLost = false;  // the rest of the result was left unread, or the server went
};

// Runs the statement and reads its rows as they come, so that a result over
// its limits is stopped before it is held whole.
Fetched fetchRows(MYSQL* connection, std::string_view statement, QueryBudget& budget) {
  Fetched fetched;
  if (mysql_real_query(connection, statement.data(), static_cast<unsigned long>(statement.size())) != 0) {
    if (mysql_errno(connection) == kServerStatementTimeout) budget.expire();
    fetched.connectionLost = budget.expired();
    fetched.error = budget.expired() ? budget.refusal() : engineWords("MySQL", mysql_error(connection));
    return fetched;
  }
  std::unique_ptr<MYSQL_RES, ResultFreer> result(mysql_use_result(connection));
  if (!result) {
    fetched.error = mysql_field_count(connection) == 0 ? readerReason(reason::kNoRows)
                                                       : engineWords("MySQL", mysql_error(connection));
    return fetched;
  }
  const unsigned int columns = mysql_num_fields(result.get());
  const MYSQL_FIELD* fields = mysql_fetch_fields(result.get());
  std::vector<std::string> names;
  for (unsigned int c = 0; c < columns; ++c)
    names.push_back(platform::utf8ToGbk(std::string_view(fields[c].name, fields[c].name_length)));
  auto rows = std::make_unique<ResultRows>(std::move(names));
  while (MYSQL_ROW row = mysql_fetch_row(result.get())) {
    const unsigned long* lengths = mysql_fetch_lengths(result.get());
    const bool valuesFit = std::all_of(lengths, lengths + columns, [&budget](unsigned long length) {
      return budget.utf8ValueFits(static_cast<std::int64_t>(length));
    });
    std::vector<DbValue> values;
    values.reserve(columns);
    for (unsigned int c = 0; valuesFit && c < columns; ++c)
      values.push_back(fieldValue(fields[c], row[c], lengths[c]));
    if (!valuesFit || !heldValuesFit(values, budget) || !budget.take(heldBytes(values)) || budget.expired()) {
      fetched.error = budget.refusal();
      // The rest of the result is not read (freeing a result read row by
      // row would fetch it all): the connection goes with it.
      mariadb_cancel(connection);
      fetched.connectionLost = true;
      return fetched;
    }
    rows->addRow(std::move(values));
  }
  // The watch's cancel at the deadline can end the rows as if the result
  // were whole (no error on the connection): rows read until then are only
  // a part of the result, and a run must not print them as the whole.
  if (budget.expired() && mysql_errno(connection) == 0) {
    fetched.error = budget.refusal();
    fetched.connectionLost = true;
    return fetched;
  }
  if (const unsigned int code = mysql_errno(connection); code != 0) {
    // The client takes no packet over the result's ceiling, and reports
    // one as a lost connection.
    if (code == kServerStatementTimeout) budget.expire();
    if ((code == CR_NET_PACKET_TOO_LARGE || code == CR_SERVER_LOST) && !budget.expired()) budget.exhaust();
    fetched.error = budget.expired() || budget.overSize() ? budget.refusal()
                                                          : engineWords("MySQL", mysql_error(connection));
    fetched.connectionLost = true;
    return fetched;
  }
  rows->seek(0);
  fetched.rows = std::move(rows);
  return fetched;
}

}  // namespace

bool MySqlBackend::open(const ConnectionAttributes& attributes) {
  close();
  connection_.reset(mysql_init(nullptr));
  if (!connection_) return false;
  // The whole connect, the session's settings included, has the statement
  // deadline; a server that does not answer is not asked twice.
  const QueryLimits limits = queryLimits();
  const auto deadline = std::chrono::steady_clock::now() + limits.timeout;
  const auto timeout =
      static_cast<unsigned int>(std::min<std::int64_t>(limits.timeout.count(), kConnectTimeout));
  mysql_options(connection_.get(), MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
  // A statement's deadline holds for each wait on the server, and no row
  // may be larger than the whole result may be.
  const auto readTimeout = static_cast<unsigned int>(limits.timeout.count());
  mysql_options(connection_.get(), MYSQL_OPT_READ_TIMEOUT, &readTimeout);
  mysql_options(connection_.get(), MYSQL_OPT_WRITE_TIMEOUT, &readTimeout);
  const auto packet = static_cast<unsigned long>(std::min<std::int64_t>(limits.resultBytes, 1LL << 30));
  mysql_options(connection_.get(), MYSQL_OPT_MAX_ALLOWED_PACKET, &packet);
  // The connection speaks Unicode: every character a column holds comes
  // back, and the model's GB18030 holds it.
  mysql_options(connection_.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
  using platform::gbkToUtf8;
  MySqlLogin login{gbkToUtf8(attributes.value("Server")), gbkToUtf8(attributes.value("Uid")),
                   gbkToUtf8(attributes.value("Pwd")), gbkToUtf8(attributes.value("Database")),
                   static_cast<unsigned int>(platform::leadingInteger(attributes.value("Port")))};
  bool timedOut = false;
  const bool connected = connectBefore(connection_.get(), login, deadline, timedOut);
  bool readOnly = false;
  if (connected) {
    MYSQL* connection = connection_.get();
    const DeadlineWatch watch(deadline, [connection] { mariadb_cancel(connection); });
    readOnly = mysql_query(connection, "SET SESSION TRANSACTION READ ONLY") == 0;
    // The server stops a statement at the deadline too, so that it does
    // not go on for a client that has left (MariaDB only; another server
    // keeps to the client's deadline alone).
    const std::string serverDeadline =
        "SET SESSION max_statement_time = " + std::to_string(limits.timeout.count());
    if (readOnly)
      mysql_real_query(connection, serverDeadline.data(), static_cast<unsigned long>(serverDeadline.size()));
  }
  if (!connected || !readOnly) {
    timedOut = timedOut || std::chrono::steady_clock::now() >= deadline;
    error_ = timedOut ? connectRefusal(limits) : engineWords("MySQL", mysql_error(connection_.get()));
    connection_.reset();
    return false;
  }
  error_.clear();
  // Two of the session's modes change where a literal ends.
  const auto mode = run("SELECT @@SESSION.sql_mode");
  if (!connection_) return false;
  const std::string modes = mode && mode->rowCount() > 0 ? fieldText(mode->value(0)) : std::string();
  dialect_.backslashEscapes = modes.find("NO_BACKSLASH_ESCAPES") == std::string::npos;
  dialect_.doubleQuotedNames = modes.find("ANSI_QUOTES") != std::string::npos;
  return true;
}

void MySqlBackend::close() { connection_.reset(); }

std::unique_ptr<DbCursor> MySqlBackend::query(std::string_view statement) {
  if (!connection_) return nullptr;
  // What is checked is what the server gets: the statement in the
  // connection's character set.
  const std::string utf8 = platform::gbkToUtf8(statement);
  if (!isSingleSelect(utf8, dialect_)) {
    error_ = readerReason(reason::kOnlyOneReadingStatement);
    return nullptr;
  }
  return run(utf8);
}

std::unique_ptr<DbCursor> MySqlBackend::run(std::string_view statement) {
  if (!connection_) return nullptr;
  QueryBudget budget(queryLimits());
  Fetched fetched;
  {
    MYSQL* connection = connection_.get();
    // At the deadline every read of the connection fails at once, however
    // fast the rows come or however long the server keeps silent. The
    // watch ends before the connection can go.
    const DeadlineWatch watch(budget.deadline(), [connection] { mariadb_cancel(connection); });
    fetched = fetchRows(connection, statement, budget);
  }
  // A connection cancelled at the deadline takes no statement after it.
  if (fetched.connectionLost || budget.expired()) connection_.reset();
  error_ = std::move(fetched.error);
  return std::move(fetched.rows);
}

std::optional<std::vector<std::string>> MySqlBackend::tableListing(bool) {
  const auto result = run("show tables;");
  if (!result) return std::nullopt;
  std::vector<std::string> names;
  for (std::int64_t r = 0; result->seek(r); ++r) names.push_back(fieldText(result->value(0)));
  return names;
}

std::vector<std::string> MySqlBackend::listTables(bool) {
  std::vector<std::string> names;
  const auto result = run("SHOW FULL TABLES WHERE Table_type = 'BASE TABLE'");
  if (!result) return names;
  for (std::int64_t r = 0; result->seek(r); ++r) names.push_back(fieldText(result->value(0)));
  return names;
}

}  // namespace qb::data::db
