#include "app/data_sources/source_listing.h"

#include <QStringList>
#include <QTableWidget>

#include "app/data_sources/source_window_lists.h"
#include "data/sources/kind_table.h"
#include "platform/text.h"

namespace qb::app {

std::string quotedTableName(int kind, const std::string& gbkName) {
  const data::KindTraits* traits = data::kindTraits(kind);
  return traits ? data::quoteName(*traits, gbkName) : gbkName;
}

std::int32_t countTable(const data::db::DbConnection& connection, data::db::DbRecordset& recordset,
                        const std::string& quotedTable) {
  if (!recordset.setConnection(connection)) return 0;
  data::CountQuery query;
  query.table = quotedTable;
  return data::countRecords(recordset, query);
}

std::int32_t countStatement(const data::db::DbConnection& connection, data::db::DbRecordset& recordset,
                            const std::string& statement, const char* closing) {
  if (!recordset.setConnection(connection)) return 0;
  data::CountQuery query;
  query.statement = statement;
  query.useStatement = true;
  query.closing = closing;
  return data::countRecords(recordset, query);
}

bool listFieldValues(QTableWidget* grid, const data::db::DbConnection& connection,
                     const std::string& quotedTable, int field, const QString& title, int maxRows,
                     int columnWidth) {
  const data::RowPreview preview =
      data::previewRows(connection, "select * from " + quotedTable, static_cast<std::size_t>(maxRows));
  PreviewUpdates quiet(grid);
  clearPreview(grid);
  addPreviewColumn(grid, title, columnWidth);
  if (!preview.opened) return false;
  for (const std::vector<std::string>& row : preview.rows)
    appendPreviewRow(
        grid,
        {field >= 0 && field < int(row.size()) ? platform::toQString(row[std::size_t(field)]) : QString()});
  if (preview.more) appendPreviewRow(grid, {QString::fromUtf8(kMoreRowsMarker)});
  fitPreviewColumns(grid);
  return true;
}

bool listStatementRows(QTableWidget* grid, const data::db::DbConnection& connection,
                       const std::string& statement, int maxRows) {
  const data::RowPreview preview =
      data::previewRows(connection, statement, static_cast<std::size_t>(maxRows));
  if (!preview.opened) return false;
  PreviewUpdates quiet(grid);
  clearPreview(grid);
  for (const std::string& name : preview.fieldNames) addPreviewColumn(grid, platform::toQString(name));
  for (const std::vector<std::string>& row : preview.rows) {
    QStringList cells;
    for (const std::string& value : row) cells << platform::toQString(value);
    appendPreviewRow(grid, cells);
  }
  if (preview.more) appendPreviewRow(grid, {QString::fromUtf8(kMoreRowsMarker)});
  fitPreviewColumns(grid);
  return true;
}

}  // namespace qb::app
