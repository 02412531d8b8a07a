#pragma once
// The page-number window ("页码设置"): the position, alignment, style, start
// number, margins, added texts, production mark and page range of the page
// numbers. 确定 writes the whole record; 取消 and the close box write
// nothing.

#include <QDialog>

#include "document/label_document.h"
#include "platform/ui/control_names.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qb::app {

class PageNumberWindow : public QDialog {
 public:
  // `document` lends its objects to the production-mark list.
  PageNumberWindow(document::PageNumberSettings& record, const document::LabelDocument& document,
                   QWidget* parent = nullptr);

 private:
  void buildControls();
  // The rows beside the sample, and the three group boxes below them.
  void buildNumberRows(QGridLayout* grid);
  QGroupBox* buildTextsBox();
  QGroupBox* buildMarkBox();
  QGroupBox* buildRangeBox();
  QLineEdit* marginBox(platform::ControlName name, QLabel*& caption, platform::ControlName captionName,
                       int row, QGridLayout* grid);
  void fill();
  void fillProductionMarkObjects();
  void applyPositionCaptions();
  void positionChosen();
  void productionMarkClicked();
  void showSample();
  void confirm();

  document::PageNumberSettings& record_;
  const document::LabelDocument& document_;
  QComboBox* position_ = nullptr;
  QComboBox* alignment_ = nullptr;
  QComboBox* style_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* head_ = nullptr;
  QLineEdit* tail_ = nullptr;
  QLineEdit* edge_ = nullptr;
  QLineEdit* offset_ = nullptr;
  QLabel* edgeCaption_ = nullptr;    // 标签10
  QLabel* offsetCaption_ = nullptr;  // 标签9
  QLabel* offsetUnit_ = nullptr;     // 标签12
  QCheckBox* mark_ = nullptr;
  QComboBox* markObject_ = nullptr;
  QLineEdit* connector_ = nullptr;
  QCheckBox* hideNumber_ = nullptr;
  QRadioButton* ranges_[4] = {};
  QLineEdit* step_ = nullptr;
  QLabel* sample_ = nullptr;
};

}  // namespace qb::app
