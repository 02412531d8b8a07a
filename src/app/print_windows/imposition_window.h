#pragma once
// The imposition window ("拼版再制设置"): columns, rows and gaps of the step
// and repeat, the start of the block on the page and the crop marks around
// it. Every accepted edit, spinner press and style click runs the whole
// imposition again on the live document from the object list found at the
// opening, so the canvas always shows the current settings. 确定 keeps the
// result as one undo step when it changed the document; 取消, Esc and the
// close box put the object list back.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "document/label_document.h"
#include "print/layout/imposition.h"
#include "print/layout/imposition_boxes.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qb::app {

// What the window asks of the designer around it.
struct ImpositionHooks {
  std::function<void()> redrawCanvas;
  std::function<void()> takeSnapshot;
  // After a kept change: the object combo, the property panel, the
  // data-source lists and the canvas.
  std::function<void()> refreshViews;
  // The status boxes 状左边框 and 状顶边框 get these texts.
  std::function<void(const QString& left, const QString& top)> showPosition;
  // The canvas origin plus its scroll offset, mm.
  double originX = 0.0;
  double originY = 0.0;
};

class ImpositionWindow : public QDialog {
 public:
  // `block` is the box of the current object or the multi-selection; none
  // when nothing is selected, the start boxes then showing 0.00.
  ImpositionWindow(document::LabelDocument& document, const std::optional<print::BlockBox>& block,
                   ImpositionHooks hooks, QWidget* parent = nullptr);

  // 取消, Esc and the close box: the object list as the window found it.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // The three group boxes, and one row of a number box in one of them.
  QGroupBox* buildGridBox();
  QGroupBox* buildPlaceBox();
  QGroupBox* buildMarksBox();
  void addBoxRow(QGridLayout* grid, int row, print::ImpositionBox which);
  QLineEdit* numberBox(print::ImpositionBox box);
  void showBlock(const std::optional<print::BlockBox>& block);
  void boxFinished(print::ImpositionBox box);
  void boxStepped(print::ImpositionBox box, int direction);
  void runImposition();
  print::ImpositionRun readRun() const;
  void keepCountsWithinBound();
  // The warning line while the block reaches off the label.
  void showExtent(const print::ImposedExtent& extent);
  void confirm();

  document::LabelDocument& document_;
  ImpositionHooks hooks_;
  print::ImpositionStart start_;
  std::array<QLineEdit*, 9> boxes_{};
  std::array<QRadioButton*, 3> styles_{};
  QLabel* width_ = nullptr;
  QLabel* height_ = nullptr;
  QLabel* offLabel_ = nullptr;
  // The counts of the last run, put back when a grid is refused as too large.
  QString keptColumns_ = QStringLiteral("1");
  QString keptRows_ = QStringLiteral("1");
  bool running_ = false;
  bool closed_ = false;
};

}  // namespace qb::app
