#pragma once
// The window "一维码控制符号输入": the current linear barcode's data with
// control-symbol tokens put in at the caret, and whether the tokens are left
// out of its human-readable line. OK hands the data to the panel's data box
// and commits it as Enter there does.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

class LinearControlSymbolWindow : public QDialog {
 public:
  explicit LinearControlSymbolWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  void insertToken();
  void confirm();

  editor::CanvasEditor& editor_;
  QLineEdit* text_ = nullptr;
  QComboBox* symbols_ = nullptr;
  QCheckBox* hideTokens_ = nullptr;
};

// 一维码控制符号按钮: with an object current, the window modally.
void openLinearControlSymbolWindow(editor::CanvasEditor& editor, QWidget* owner);

}  // namespace qb::barcode_ui
