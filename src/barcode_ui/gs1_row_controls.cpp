#include "barcode_ui/gs1_row_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <algorithm>

#include "barcode_ui/dialog_parts.h"
#include "editor/panel/panel_text.h"

namespace qb::barcode_ui {

std::string gs1AiListName(int row) { return "AI值组合框" + std::to_string(row); }
std::string gs1DataBoxName(int row) { return "条码数字" + std::to_string(row); }

Gs1RowControls::Gs1RowControls(QWidget* frame, int count, QRect firstList, QRect firstBox, int pitch)
    : QObject(frame) {
  // The identifier, description and length of an item stand in columns.
  const QFont columns = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int i = 0; i < count; ++i) {
    QComboBox* list = addList(frame, gs1AiListName(i + 1).c_str(), firstList.translated(0, i * pitch));
    list->view()->setFont(columns);
    list->view()->setMinimumWidth(460);
    lists_.push_back(list);
    boxes_.push_back(addEdit(frame, gs1DataBoxName(i + 1).c_str(), firstBox.translated(0, i * pitch)));
    connect(list, &QComboBox::activated, this, [this, i] { chooseAi(i); });
  }
}

void Gs1RowControls::fillAiLists() {
  const std::vector<std::string> items = gs1AiComboItems();
  for (QComboBox* list : lists_) {
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromLatin1(item.c_str()));
    list->setCurrentIndex(0);
  }
}

std::vector<Gs1Row> Gs1RowControls::rows() const {
  std::vector<Gs1Row> rows;
  for (size_t i = 0; i < lists_.size(); ++i)
    rows.push_back({std::max(lists_[i]->currentIndex(), 0), editor::toGbk(boxes_[i]->text())});
  return rows;
}

void Gs1RowControls::showRows(const std::vector<Gs1Row>& rows) {
  for (size_t i = 0; i < rows.size() && i < lists_.size(); ++i) {
    lists_[i]->setCurrentIndex(rows[i].aiRow);
    chooseAi(int(i));
    boxes_[i]->setText(editor::fromGbk(rows[i].text));
  }
}

void Gs1RowControls::chooseAi(int row) {
  QLineEdit* box = boxes_[size_t(row)];
  box->clear();
  const int limit = gs1RowMaxLength(std::max(lists_[size_t(row)]->currentIndex(), 0));
  box->setMaxLength(limit > 0 ? limit : 32767);
  if (limit > 0) box->setFocus();
}

void Gs1RowControls::showProblem(const Gs1RowProblem& problem) {
  if (problem.row < 0 || problem.row >= int(lists_.size())) return;
  if (problem.onCombo) {
    lists_[size_t(problem.row)]->setFocus();
    return;
  }
  boxes_[size_t(problem.row)]->setFocus();
  if (problem.selectText) boxes_[size_t(problem.row)]->selectAll();
}

}  // namespace qb::barcode_ui
