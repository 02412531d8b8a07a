#pragma once
// The window "附加码设置窗口": the add-on symbol of the current EAN/UPC
// barcode: two or five digits, the gap before it in narrow modules, and the
// style that places its digits and bars. Switching the add-on on is the
// panel's check box's work; OK fits the data to the new add-on length.
#include <QDialog>

class QComboBox;
class QRadioButton;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

class AddOnWindow : public QDialog {
 public:
  explicit AddOnWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  void confirm();

  editor::CanvasEditor& editor_;
  QComboBox* length_ = nullptr;
  QComboBox* gap_ = nullptr;
  QRadioButton* styles_[3] = {};
};

// 条码附加码设置按钮: the window modally.
void openAddOnWindow(editor::CanvasEditor& editor, QWidget* owner);

}  // namespace qb::barcode_ui
