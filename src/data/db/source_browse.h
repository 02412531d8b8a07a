#pragma once
// What the data-source windows ask of an open connection: counts of a table
// or a statement, the field names of a statement, the first rows of a
// result for a preview and the sample row of a definition. Typed statements
// run only when they are one SELECT; a refused or failing one counts 0 and
// lists nothing, as the windows expect, with no message of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/db_recordset.h"

namespace qb::data {

struct CountQuery {
  std::string table;      // already quoted the way the store needs
  std::string statement;  // counted instead of the table when useStatement
  bool useStatement = false;
  std::string closing = ")";  // ")" (Excel, Access) or ") TARVO" (the server kinds)
};

// The number in the first field of the count statement's first row; 0 when
// the statement fails or is refused.
std::int32_t countRecords(db::DbRecordset& recordset, const CountQuery& query);

// The field names of a statement's result, in order; empty when it fails.
std::vector<std::string> listFieldNames(const db::DbConnection& connection, std::string_view statement);

struct RowPreview {
  std::vector<std::string> fieldNames;
  std::vector<std::vector<std::string>> rows;  // field texts, at most maxRows
  bool more = false;                           // the result held further rows
  bool opened = false;
};

// The first `maxRows` rows of a statement's result as texts.
RowPreview previewRows(const db::DbConnection& connection, std::string_view statement, std::size_t maxRows);

// The sample row of a definition: the first row of its "sql|" statement, or
// the row of "select * from " + table at the start of its "a-b" range (the
// first row when the range is empty); every field as text. Empty when the
// statement fails.
std::vector<std::string> loadSampleRow(const db::DbConnection& connection, std::string_view range,
                                       std::string_view table);

}  // namespace qb::data
