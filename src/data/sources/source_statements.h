#pragma once
// The statements a source is read, counted and summed through, per kind.
// Table and field names are quoted for the kind's engine; a stored "sql|"
// statement is used only when it passes the single-SELECT check.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/sources/kind_table.h"
#include "data/sources/range_rules.h"
#include "document/data_source_def.h"

namespace qb::data {

enum class RangeForm { All, Records, Query };

// A definition's range as the readers, counts and sums take it. A kind
// without a query form reads every non-empty range as "a-b".
struct SourceRange {
  RangeForm form = RangeForm::All;
  RangeBounds bounds;             // RangeForm::Records
  std::string statement;          // RangeForm::Query
  bool statementAllowed = false;  // the statement passed the single-SELECT check
};

SourceRange readSourceRange(const document::DataSourceDef& def);

// The statements of a run, names quoted for the engine the source's
// connection reports (`engine`, DbConnection::engineName).

// The statement a run reads rows through: the stored statement, or every
// row of the table; of a DBF table only the rows of its record range (see
// statementRowOffset). Nothing when the stored statement is refused.
std::optional<std::string> rowStatement(const document::DataSourceDef& def, std::string_view labelFilePath,
                                        std::string_view engine = {});

// How many records before the first of its result the row statement
// leaves out: a DBF source's range of record numbers is read from its file
// where it lies (its table is read as the statement steps through it), so
// that record first + n of the range is row n + 1 of the result; 0 for
// every other source and range.
std::int32_t statementRowOffset(const document::DataSourceDef& def);

// The count statement of all records or of the stored statement; nothing
// for a range of record numbers (counted from its text), for a refused
// statement and for a kind without a query form given one.
std::optional<std::string> countStatement(const document::DataSourceDef& def, std::string_view labelFilePath,
                                          std::string_view engine = {});

// The statements whose first columns make a field's total: one, or two
// whose difference is the total (the first N rows less the rows before the
// range). Empty when the kind has no SQL sum or the statement is refused.
std::vector<std::string> sumStatements(const document::DataSourceDef& def, std::string_view field,
                                       std::string_view labelFilePath, std::string_view engine = {});

}  // namespace qb::data
