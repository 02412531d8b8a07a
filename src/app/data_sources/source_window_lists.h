#pragma once
// The lists every data-source window shows: the field check list with its
// three buttons, and the preview grid of values, filled with its redrawing
// off and capped with a "......" row.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/control_names.h"

class QHBoxLayout;
class QListWidget;
class QTableWidget;
class QWidget;

namespace qb::app {

// A check list of field names (item values from `firstValue` on).
QListWidget* fieldCheckList(platform::ControlName name, QWidget* parent);
void fillFieldList(QListWidget* list, const QStringList& names, int firstValue = 1);
// A stored definition's fields: every name (GBK, item values from 0), the
// stored positions ticked.
void restoreFieldList(QListWidget* list, const std::vector<std::string>& names,
                      const std::vector<std::int32_t>& checkedPositions);
// 全选(&A), 反选(&I) and 取消(&D) for `list`.
QHBoxLayout* fieldListButtons(QListWidget* list, QWidget* parent);
void checkAllFields(QListWidget* list);
void invertFieldChecks(QListWidget* list);
void clearFieldChecks(QListWidget* list);
void checkField(QListWidget* list, int row);
// The 0-based rows of the checked items, in list order.
std::vector<int> checkedFieldRows(const QListWidget* list);
QStringList fieldTexts(const QListWidget* list);

// The fields OK stores: in statement mode every column of the preview,
// all of them chosen; otherwise every item of the list, the checked ones
// chosen. Positions from 0; names GBK.
struct ChosenFields {
  std::vector<std::string> all;
  std::vector<int> positions;
  std::vector<std::string> names;
};
ChosenFields chosenFields(const QListWidget* list, const QTableWidget* grid, bool statementMode);

// A report-style preview list, read only.
QTableWidget* previewGrid(platform::ControlName name, QWidget* parent);
void clearPreview(QTableWidget* grid);
void addPreviewColumn(QTableWidget* grid, const QString& title, int width = 50);
void appendPreviewRow(QTableWidget* grid, const QStringList& cells, int firstColumn = 0);
// Every column from `firstColumn` on fits its header and its cells.
void fitPreviewColumns(QTableWidget* grid, int firstColumn = 0);
QStringList previewColumnTitles(const QTableWidget* grid);
QString previewCell(const QTableWidget* grid, int row, int column);

// Keeps a grid's redrawing off for one scope.
class PreviewUpdates {
 public:
  explicit PreviewUpdates(QTableWidget* grid);
  ~PreviewUpdates();
  PreviewUpdates(const PreviewUpdates&) = delete;
  PreviewUpdates& operator=(const PreviewUpdates&) = delete;

 private:
  QTableWidget* grid_;
};

inline constexpr const char* kMoreRowsMarker = "......";

}  // namespace qb::app
