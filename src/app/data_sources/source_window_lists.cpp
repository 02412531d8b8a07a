#include "app/data_sources/source_window_lists.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "app/data_sources/source_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;
namespace {

void setEveryCheck(QListWidget* list, Qt::CheckState (*state)(Qt::CheckState)) {
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(state(list->item(i)->checkState()));
}

}  // namespace

QListWidget* fieldCheckList(platform::ControlName name, QWidget* parent) {
  // Named for a screen reader by its group's title, when the window names
  // its controls.
  return named(new QListWidget(parent), name);
}

void fillFieldList(QListWidget* list, const QStringList& names, int firstValue) {
  list->clear();
  for (int i = 0; i < names.size(); ++i) {
    auto* item = new QListWidgetItem(names[i], list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, firstValue + i);
  }
}

void restoreFieldList(QListWidget* list, const std::vector<std::string>& names,
                      const std::vector<std::int32_t>& checkedPositions) {
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(list, texts, 0);
  for (std::int32_t position : checkedPositions) checkField(list, position);
}

QHBoxLayout* fieldListButtons(QListWidget* list, QWidget* parent) {
  auto* all = named(new QPushButton(QStringLiteral("全选(&A)"), parent), source_window::全选按钮);
  auto* invert = named(new QPushButton(QStringLiteral("反选(&I)"), parent), source_window::反选按钮);
  auto* none = named(new QPushButton(QStringLiteral("取消(&D)"), parent), source_window::取消选按钮);
  // Read apart from the window's own 取消, which closes it.
  none->setAccessibleName(QStringLiteral("取消选择字段"));
  none->setToolTip(QStringLiteral("取消选择所有字段"));
  // As wide as the words a reader says of it, so that no tool that shows
  // them over the button cuts them.
  const int margin = none->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, none);
  none->setMinimumWidth(none->fontMetrics().horizontalAdvance(none->accessibleName()) + 2 * margin);
  QObject::connect(all, &QPushButton::clicked, list, [list] { checkAllFields(list); });
  QObject::connect(invert, &QPushButton::clicked, list, [list] { invertFieldChecks(list); });
  QObject::connect(none, &QPushButton::clicked, list, [list] { clearFieldChecks(list); });
  auto* row = new QHBoxLayout;
  row->addWidget(all);
  row->addWidget(invert);
  row->addWidget(none);
  return row;
}

void checkAllFields(QListWidget* list) {
  setEveryCheck(list, [](Qt::CheckState) { return Qt::Checked; });
}

void invertFieldChecks(QListWidget* list) {
  setEveryCheck(list, [](Qt::CheckState s) { return s == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
}

void clearFieldChecks(QListWidget* list) {
  setEveryCheck(list, [](Qt::CheckState) { return Qt::Unchecked; });
}

void checkField(QListWidget* list, int row) {
  if (row >= 0 && row < list->count()) list->item(row)->setCheckState(Qt::Checked);
}

std::vector<int> checkedFieldRows(const QListWidget* list) {
  std::vector<int> rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) rows.push_back(i);
  return rows;
}

QStringList fieldTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

ChosenFields chosenFields(const QListWidget* list, const QTableWidget* grid, bool statementMode) {
  ChosenFields fields;
  const QStringList names = statementMode ? previewColumnTitles(grid) : fieldTexts(list);
  const std::vector<int> checked = checkedFieldRows(list);
  for (int i = 0; i < names.size(); ++i) {
    fields.all.push_back(platform::fromQString(names[i]));
    if (statementMode || std::find(checked.begin(), checked.end(), i) != checked.end()) {
      fields.positions.push_back(i);
      fields.names.push_back(fields.all.back());
    }
  }
  return fields;
}

QTableWidget* previewGrid(platform::ControlName name, QWidget* parent) {
  auto* grid = named(new QTableWidget(parent), name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(20);
  // No caption stands beside the grid: what it shows names it.
  grid->setAccessibleName(QStringLiteral("数据预览"));
  return grid;
}

void clearPreview(QTableWidget* grid) {
  grid->clear();
  grid->setRowCount(0);
  grid->setColumnCount(0);
}

void addPreviewColumn(QTableWidget* grid, const QString& title, int width) {
  const int column = grid->columnCount();
  grid->setColumnCount(column + 1);
  grid->setHorizontalHeaderItem(column, new QTableWidgetItem(title));
  grid->setColumnWidth(column, width);
}

void appendPreviewRow(QTableWidget* grid, const QStringList& cells, int firstColumn) {
  const int row = grid->rowCount();
  grid->setRowCount(row + 1);
  for (int i = 0; i < cells.size() && firstColumn + i < grid->columnCount(); ++i)
    grid->setItem(row, firstColumn + i, new QTableWidgetItem(cells[i]));
}

void fitPreviewColumns(QTableWidget* grid, int firstColumn) {
  for (int column = firstColumn; column < grid->columnCount(); ++column) grid->resizeColumnToContents(column);
}

QStringList previewColumnTitles(const QTableWidget* grid) {
  QStringList titles;
  for (int column = 0; column < grid->columnCount(); ++column) {
    const QTableWidgetItem* header = grid->horizontalHeaderItem(column);
    titles << (header ? header->text() : QString());
  }
  return titles;
}

QString previewCell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

PreviewUpdates::PreviewUpdates(QTableWidget* grid) : grid_(grid) { grid_->setUpdatesEnabled(false); }
PreviewUpdates::~PreviewUpdates() { grid_->setUpdatesEnabled(true); }

}  // namespace qb::app
