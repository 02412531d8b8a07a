#include "data/db/sqlite_query.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "data/db/query_limits.h"
#include "data/db/reader_reasons.h"
#include "data/sources/statement_check.h"
#include "platform/ascii_chars.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct StatementFinaliser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

// What follows the first statement: blanks, ";" and comments only.
bool onlyTrailingNothing(const char* tail) {
  for (const char* p = tail; p && *p; ++p) {
    if (*p == ';' || platform::isAsciiSpace(*p)) continue;
    if (p[0] == '-' && p[1] == '-') {
      while (*p && *p != '\n') ++p;
      if (!*p) break;
      continue;
    }
    return false;
  }
  return true;
}

// The statement's budget set on the handle for as long as it runs: the
// progress handler interrupts it at the deadline, and no text or blob may
// grow past the result's ceiling.
class BudgetGuard {
 public:
  BudgetGuard(sqlite3* database, QueryBudget& budget)
      : database_(database),
        length_(
            sqlite3_limit(database, SQLITE_LIMIT_LENGTH,
                          static_cast<int>(std::min<std::int64_t>(budget.limits().resultBytes, INT_MAX)))) {
    sqlite3_progress_handler(
        database, 1000, [](void* b) { return static_cast<QueryBudget*>(b)->expired() ? 1 : 0; }, &budget);
  }
  ~BudgetGuard() {
    sqlite3_progress_handler(database_, 0, nullptr, nullptr);
    sqlite3_limit(database_, SQLITE_LIMIT_LENGTH, length_);
  }
  BudgetGuard(const BudgetGuard&) = delete;
  BudgetGuard& operator=(const BudgetGuard&) = delete;

 private:
  sqlite3* database_;
  int length_;
};

std::int64_t rowBytes(sqlite3_stmt* statement, int columns) {
  std::int64_t bytes = 0;
  for (int c = 0; c < columns; ++c) bytes += sqlite3_column_bytes(statement, c);
  return bytes;
}

// Whether each value of the row may be held: the engine's text is UTF-8,
// so a value is checked before it is copied and again once it is GBK.
bool valuesFit(sqlite3_stmt* statement, int columns, QueryBudget& budget) {
  for (int c = 0; c < columns; ++c)
    if (!budget.utf8ValueFits(sqlite3_column_bytes(statement, c))) return false;
  return true;
}

constexpr std::string_view kDecimalsType = "DECIMAL(";

// The decimals a copied store's column declares (storeDecimalsType); none
// for any other column, or a result column that is no column's.
std::optional<int> declaredDecimals(sqlite3_stmt* statement, int column) {
  const char* declared = sqlite3_column_decltype(statement, column);
  if (!declared || !std::string_view(declared).starts_with(kDecimalsType)) return std::nullopt;
  const std::string_view rest = std::string_view(declared).substr(kDecimalsType.size());
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos || !rest.ends_with(')')) return std::nullopt;
  const std::string_view digits = rest.substr(comma + 1, rest.size() - comma - 2);
  int decimals = 0;
  const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
  if (failed != std::errc() || end != digits.data() + digits.size() || decimals < 0) return std::nullopt;
  return decimals;
}

// What a result column's declared type says of its floating values.
struct DeclaredColumn {
  std::optional<int> decimals;  // declaredDecimals
  std::string type;             // "" for a result column that is no column's
};

DeclaredColumn declaredColumn(sqlite3_stmt* statement, int column) {
  const char* declared = sqlite3_column_decltype(statement, column);
  return {declaredDecimals(statement, column), declared ? declared : ""};
}

DbValue realValue(sqlite3_stmt* statement, int column, RealTexts realTexts, const DeclaredColumn& declared,
                  const StoreRealWriter& storeReals) {
  const double number = sqlite3_column_double(statement, column);
  if (realTexts == RealTexts::Store) {
    if (declared.decimals) return DbValue::decimal(platform::formatFixed(number, *declared.decimals));
    if (storeReals && !declared.type.empty())
      if (std::optional<DbValue> written = storeReals(declared.type, number)) return std::move(*written);
    return DbValue::real(number);
  }
  // The engine writes the value (ASCII) only when it is asked for its text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return DbValue::engineReal(number, text ? text : "");
}

DbValue columnValue(sqlite3_stmt* statement, int column, RealTexts realTexts, const DeclaredColumn& declared,
                    const StoreRealWriter& storeReals) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return DbValue::null();
    case SQLITE_INTEGER:
      return DbValue::integer(std::to_string(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
      return realValue(statement, column, realTexts, declared, storeReals);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return DbValue::ofText(
          platform::utf8ToGbk(std::string_view(text, sqlite3_column_bytes(statement, column))));
    }
    default: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return {DbType::Other, std::string(bytes ? bytes : "", sqlite3_column_bytes(statement, column)), 0.0,
              false};
    }
  }
}

}  // namespace

std::unique_ptr<DbCursor> runSqliteQuery(sqlite3* database, std::string_view statement, std::string& error,
                                         RealTexts realTexts, const StoreRealWriter& storeReals) {
  const std::string utf8 = platform::gbkToUtf8(statement);
  if (!isSingleSelect(utf8, {SqlDialect::Sqlite})) {
    error = readerReason(reason::kOnlyOneReadingStatement);
    return nullptr;
  }
  QueryBudget budget(queryLimits());
  const BudgetGuard guard(database, budget);
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  const int status = sqlite3_prepare_v2(database, utf8.c_str(), static_cast<int>(utf8.size()), &raw, &tail);
  Statement prepared(raw);
  if (status != SQLITE_OK || !prepared) {
    error = engineWords("SQLite", sqlite3_errmsg(database));
    return nullptr;
  }
  if (!onlyTrailingNothing(tail) || !sqlite3_stmt_readonly(prepared.get())) {
    error = readerReason(reason::kOnlyOneReadingStatement);
    return nullptr;
  }
  const int columns = sqlite3_column_count(prepared.get());
  std::vector<std::string> names;
  std::vector<DeclaredColumn> declared;
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_name(prepared.get(), c);
    names.push_back(platform::utf8ToGbk(name ? name : ""));
    declared.push_back(declaredColumn(prepared.get(), c));
  }
  auto rows = std::make_unique<ResultRows>(std::move(names));
  int step;
  while ((step = sqlite3_step(prepared.get())) == SQLITE_ROW) {
    // One row's bytes as the engine holds them may not pass the ceiling
    // either, before they are copied at all.
    if (!valuesFit(prepared.get(), columns, budget)) {
      error = budget.refusal();
      return nullptr;
    }
    if (!budget.fits(rowBytes(prepared.get(), columns))) {
      budget.exhaust();
      error = budget.refusal();
      return nullptr;
    }
    std::vector<DbValue> row;
    row.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
      row.push_back(
          columnValue(prepared.get(), c, realTexts, declared[static_cast<std::size_t>(c)], storeReals));
    if (!heldValuesFit(row, budget) || !budget.take(heldBytes(row))) {
      error = budget.refusal();
      return nullptr;
    }
    rows->addRow(std::move(row));
  }
  if (step == SQLITE_TOOBIG) budget.exhaust();
  if (step == SQLITE_TOOBIG || (step == SQLITE_INTERRUPT && budget.expired())) {
    error = budget.refusal();
    return nullptr;
  }
  if (step != SQLITE_DONE) {
    error = engineWords("SQLite", sqlite3_errmsg(database));
    return nullptr;
  }
  rows->seek(0);
  return rows;
}

std::vector<std::string> sqliteTableNames(sqlite3* database, bool includeSystemTables, std::string& error) {
  std::vector<std::string> names;
  const auto result = runSqliteQuery(
      database,
      includeSystemTables
          ? "select name from sqlite_master where type='table'"
          : "select name from sqlite_master where type='table' and name not like 'sqlite\\_%' escape '\\'",
      error, RealTexts::Store);
  if (!result) return names;
  for (std::int64_t r = 0; result->seek(r); ++r) names.push_back(fieldText(result->value(0)));
  return names;
}

std::string storeDecimalsType(int width, int decimals) {
  return std::string(kDecimalsType) + std::to_string(width) + "," + std::to_string(decimals) + ")";
}

}  // namespace qb::data::db
