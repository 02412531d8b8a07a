#pragma once
// The previews the database windows list from their connection: the values
// of one field of a table, and the rows of a typed statement. Both read
// only the rows they show (and one more, to know whether a "......" row
// follows); typed statements run only when they are one SELECT.

#include <QString>
#include <cstdint>
#include <string>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/db/source_browse.h"

class QTableWidget;

namespace qb::app {

// A sheet, table or file name quoted for the engine of `kind`, so that no
// name can end its quotes early and add to a statement.
std::string quotedTableName(int kind, const std::string& gbkName);

// The count of a table (already quoted) or of a statement, through the
// window's record set bound to `connection`.
std::int32_t countTable(const data::db::DbConnection& connection, data::db::DbRecordset& recordset,
                        const std::string& quotedTable);
std::int32_t countStatement(const data::db::DbConnection& connection, data::db::DbRecordset& recordset,
                            const std::string& statement, const char* closing = ")");

// Lists column `field` of "select * from " + quotedTable: one column titled
// `title`, at most `maxRows` values, then "......" when more follow.
// Answers whether the table opened.
bool listFieldValues(QTableWidget* grid, const data::db::DbConnection& connection,
                     const std::string& quotedTable, int field, const QString& title, int maxRows,
                     int columnWidth = 50);

// Lists every column of a statement's result, at most `maxRows` rows, then a
// row "......" when more follow. Nothing changes and false is answered when
// the statement does not open.
bool listStatementRows(QTableWidget* grid, const data::db::DbConnection& connection,
                       const std::string& statement, int maxRows);

}  // namespace qb::app
