#pragma once
// The GS1 identifier rows of a window as controls: per row an AI combo
// (AI值组合框k) and a data box (条码数字k), k from 1, one row under the other.
// Choosing an AI empties the row's box and limits it to the AI's length
// (applyGs1AiChoice); the rows are read, shown and told where a refused
// composition puts the focus, in the terms of gs1_ai_rows.
#include <QObject>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "barcode_ui/windows/gs1_ai_rows.h"
#include "platform/ui/control_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace qb::barcode_ui {

// The names of row `row`'s controls (from 1 to gs1_rows::kMostRows).
platform::ControlName gs1AiListName(int row);
platform::ControlName gs1DataBoxName(int row);
platform::ControlName gs1CheckDigitName(int row);

// What a closed AI combo shows of its chosen item: the identifier and the
// length in full, the description between them shortened to what the
// combo's room leaves (the open list and the tooltip hold the whole item).
QString gs1AiListShownText(const QComboBox& list);

class Gs1RowControls : public QObject {
 public:
  // `count` rows in `frame`: the first row's combo and box at these places,
  // each further row `pitch` pixels lower. The end of the box's place shows
  // the check digit the row will add (条码校验码k).
  Gs1RowControls(QWidget* frame, int count, QRect firstList, QRect firstBox, int pitch);

  // fillGs1AiCombos: the empty item and every row of the AI table in each
  // combo, the empty item chosen.
  void fillAiLists();
  std::vector<Gs1Row> rows() const;
  // rebuildGs1AiRows' rows into the controls, each box showing its text
  // whole however long: a box takes no more than its AI's length, or than
  // it holds while that is more.
  void showRows(const std::vector<Gs1Row>& rows);
  // A label's stored rows: shown as above, each faulty one with its fault
  // as the box's tooltip while it is as stored.
  void showStoredRows(const Gs1StoredRows& stored);
  // The window, once shown and active, says what is wrong with the stored rows.
  void sayStoredFaults(QWidget* window);
  // composeGs1Rows over the rows, the stored ones' faults kept.
  Gs1Composition compose() const;
  void chooseAi(int row);
  // The focus where a refused row or composition puts it.
  void showProblem(const Gs1RowProblem& problem);

  QComboBox* list(int row) const { return lists_[size_t(row)]; }
  QLineEdit* box(int row) const { return boxes_[size_t(row)]; }

 private:
  std::vector<QComboBox*> lists_;
  std::vector<QLineEdit*> boxes_;
  std::vector<QLabel*> checkDigits_;
  Gs1StoredRows stored_;
  std::string said_;  // what the window says when it shows

  bool eventFilter(QObject* watched, QEvent* event) override;

  Gs1Row row(int index) const;
  void fillBox(int row, const std::string& text);
  void fitMaxLength(int row);
  void textChanged(int row);
};

}  // namespace qb::barcode_ui
