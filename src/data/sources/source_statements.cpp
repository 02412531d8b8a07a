#include "data/sources/source_statements.h"

#include <array>

#include "data/sources/statement_check.h"

namespace qb::data {

using document::DataSourceDef;
using document::DataSourceKind;

SourceRange readSourceRange(const DataSourceDef& def) {
  const KindTraits* traits = kindTraits(def.kind);
  const std::string& range = sourceRange(def);
  SourceRange read;
  if (range.empty() || !traits) return read;
  if (traits->queryForm && isQueryRange(range)) {
    read.form = RangeForm::Query;
    read.statement = rangeStatement(range);
    read.statementAllowed = isStoredSelect(read.statement, traits->dialect);
    return read;
  }
  read.form = RangeForm::Records;
  read.bounds = rangeBounds(range);
  return read;
}

namespace {

// A range of record numbers the statement can take: from record 1 on, and
// not empty (any other keeps the run's own reading of it).
bool rangeInStatement(const SourceRange& range) {
  return range.form == RangeForm::Records && range.bounds.first >= 1 &&
         range.bounds.last >= range.bounds.first;
}

}  // namespace

std::optional<std::string> rowStatement(const DataSourceDef& def, std::string_view labelFilePath,
                                        std::string_view engine) {
  const KindTraits* kind = kindTraits(def.kind);
  if (!kind) return std::nullopt;
  const KindTraits traits = engineTraits(*kind, engine);
  const SourceRange range = readSourceRange(def);
  if (range.form == RangeForm::Query) {
    if (!range.statementAllowed) return std::nullopt;
    return range.statement;
  }
  std::string statement = "select * from " + quoteTableName(traits, sourceTableName(def, labelFilePath));
  // A DBF table is read from its file as the statement steps through it:
  // its range is read where it lies, and no record after it.
  if (def.kind == static_cast<std::int32_t>(DataSourceKind::Dbf) && rangeInStatement(range))
    statement += " limit " + std::to_string(rangeCount(range.bounds)) + " offset " +
                 std::to_string(range.bounds.first - 1);
  return statement;
}

std::int32_t statementRowOffset(const DataSourceDef& def) {
  const SourceRange range = readSourceRange(def);
  if (def.kind != static_cast<std::int32_t>(DataSourceKind::Dbf) || !rangeInStatement(range)) return 0;
  return range.bounds.first - 1;
}

std::optional<std::string> countStatement(const DataSourceDef& def, std::string_view labelFilePath,
                                          std::string_view engine) {
  const KindTraits* kind = kindTraits(def.kind);
  if (!kind) return std::nullopt;
  const KindTraits traits = engineTraits(*kind, engine);
  const SourceRange range = readSourceRange(def);
  switch (range.form) {
    case RangeForm::All:
      return "select count(*) from " + quoteTableName(traits, sourceTableName(def, labelFilePath));
    case RangeForm::Query:
      if (!range.statementAllowed) return std::nullopt;
      return "select count(*) from (" + range.statement + ")" + traits.derivedAlias;
    case RangeForm::Records:
      break;
  }
  return std::nullopt;
}

namespace {

// What the sum forms are built from: FIELD and TABLE quoted, the range,
// and how the engine pages rows (read by the custom connection's forms).
struct SumParts {
  std::string field;
  std::string table;
  SourceRange range;
  RowPaging paging = RowPaging::Top;
};

std::string decimal(std::int64_t n) { return std::to_string(n); }
std::int64_t before(const SumParts& p) { return static_cast<std::int64_t>(p.range.bounds.first) - 1; }
std::int64_t countOf(const SumParts& p) {
  return static_cast<std::int64_t>(p.range.bounds.last) - p.range.bounds.first + 1;
}

std::string top(const SumParts& p, std::int64_t n) {
  return "select top " + decimal(n) + " " + p.field + " from " + p.table;
}

// The forms that page with TOP, as Jet, ACE and SQL Server take them: the
// range is the first END rows less the first BEFORE rows.
std::vector<std::string> topSums(const SumParts& p, const std::string& head, const std::string& rangeTail,
                                 const std::string& queryHead, const std::string& queryTail) {
  switch (p.range.form) {
    case RangeForm::All:
      return {"select SUM(" + p.field + ") from " + p.table};
    case RangeForm::Query:
      return {queryHead + "(" + p.range.statement + ")" + queryTail};
    case RangeForm::Records:
      return {head + "(" + top(p, p.range.bounds.last) + ")" + rangeTail,
              head + "(" + top(p, before(p)) + ")" + rangeTail};
  }
  return {};
}

std::vector<std::string> excelSums(const SumParts& p) {
  const std::string head = "select SUM(" + p.field + ") from ";
  return topSums(p, head, "", head, "");
}

std::vector<std::string> accessSums(const SumParts& p) {
  const std::string head = "select SUM(" + p.field + ") from ";
  return topSums(p, head, " TARVO", head, " TARVO");
}

std::vector<std::string> sqlServerSums(const SumParts& p) {
  return topSums(p, "select SUM(" + p.field + ") AS tarvo from ", " DERIVEDTBL",
                 "select SUM(" + p.field + ")  AS tarvo from ", " DERIVEDTBL");
}

// LIMIT paging (MySQL, SQLite): one statement over the range's rows.
std::vector<std::string> limitSums(const SumParts& p, const std::string& alias) {
  const std::string head = "select SUM(" + p.field + ") from ";
  switch (p.range.form) {
    case RangeForm::All:
      return {head + p.table};
    case RangeForm::Query:
      return {head + "(" + p.range.statement + ")" + alias};
    case RangeForm::Records:
      return {head + "(select " + p.field + " from " + p.table + " limit " + decimal(before(p)) + "," +
              decimal(countOf(p)) + ")" + alias};
  }
  return {};
}

std::vector<std::string> mySqlSums(const SumParts& p) { return limitSums(p, " " + p.table); }
std::vector<std::string> sqliteSums(const SumParts& p) { return limitSums(p, ""); }

std::vector<std::string> db2Sums(const SumParts& p) {
  const std::string head = "select SUM(" + p.field + ") from ";
  switch (p.range.form) {
    case RangeForm::All:
      return {head + p.table};
    case RangeForm::Query:
      return {head + "(" + p.range.statement + ") TARVO"};
    case RangeForm::Records: {
      auto first = [&](std::int64_t n) {
        return head + "(select " + p.field + " from " + p.table + " fetch first " + decimal(n) +
               " rows only) TARVO";
      };
      return {first(p.range.bounds.last), first(before(p))};
    }
  }
  return {};
}

// A custom connection pages as the engine it reaches takes it: MySQL and
// MariaDB reject TOP, so a range summed with it would total 0.
std::vector<std::string> customSums(const SumParts& p) {
  const std::string head = "select SUM(" + p.field + ") from ";
  switch (p.paging) {
    case RowPaging::Top:
      return topSums(p, head, " TARVO", head, " TARVO");
    case RowPaging::Limit:
      return limitSums(p, " TARVO");
    case RowPaging::FetchFirst:
      return db2Sums(p);
  }
  return {};
}

std::vector<std::string> oracleSums(const SumParts& p) {
  if (p.range.form != RangeForm::Records) return db2Sums(p);
  return {"select SUM(" + p.field + ") from (select " + p.field + " from " + p.table +
          " where ROWNUM<= " + decimal(p.range.bounds.last) + " minus select " + p.field + " from " +
          p.table + " where ROWNUM< " + decimal(p.range.bounds.first) + ") TARVO"};
}

// Text and EDB sources are summed by the program itself.
std::vector<std::string> noSums(const SumParts&) { return {}; }

using SumBuilder = std::vector<std::string> (*)(const SumParts&);

// Kind k's builder at index k - 1; DBF sums like Excel.
constexpr std::array<SumBuilder, 11> kSumBuilders = {noSums,        excelSums, accessSums, mySqlSums,
                                                     sqlServerSums, noSums,    excelSums,  oracleSums,
                                                     sqliteSums,    db2Sums,   customSums};

}  // namespace

std::vector<std::string> sumStatements(const DataSourceDef& def, std::string_view field,
                                       std::string_view labelFilePath, std::string_view engine) {
  const KindTraits* kind = kindTraits(def.kind);
  if (!kind) return {};
  const KindTraits traits = engineTraits(*kind, engine);
  SumParts parts{quoteName(traits, field), quoteTableName(traits, sourceTableName(def, labelFilePath)),
                 readSourceRange(def), traits.paging};
  if (parts.range.form == RangeForm::Query && !parts.range.statementAllowed) return {};
  return kSumBuilders[static_cast<std::size_t>(def.kind - 1)](parts);
}

}  // namespace qb::data
