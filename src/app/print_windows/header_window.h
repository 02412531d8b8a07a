#pragma once
// The header window ("页眉设置"): a text, a design object or a label file as
// the page header, its position, alignment and margins. 确定 writes the
// record once every check passed; 取消, the close box and a refused 确定
// write nothing.

#include <QDialog>

#include "document/label_document.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb::app {

class HeaderWindow : public QDialog {
 public:
  // `document` lends its objects to the graphic list and its sources to
  // the check that the graphic's source is its own.
  HeaderWindow(document::HeaderSettings& record, const document::LabelDocument& document,
               QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void fill();
  void kindChosen(int kind);
  void refillObjects();
  void positionChosen();
  void alignmentChosen();
  void chooseFile();
  void confirm();

  document::HeaderSettings& record_;
  const document::LabelDocument& document_;
  QRadioButton* kinds_[3] = {};
  QLineEdit* text_ = nullptr;
  QPushButton* font_ = nullptr;
  QComboBox* objects_ = nullptr;
  QCheckBox* skip_ = nullptr;
  QLineEdit* path_ = nullptr;
  QPushButton* choose_ = nullptr;
  QComboBox* position_ = nullptr;
  QComboBox* alignment_ = nullptr;
  QLineEdit* top_ = nullptr;
  QLineEdit* left_ = nullptr;
  QLabel* topCaption_ = nullptr;   // 标签6
  QLabel* leftCaption_ = nullptr;  // 标签4
  QLabel* leftUnit_ = nullptr;     // 标签5
};

}  // namespace qb::app
