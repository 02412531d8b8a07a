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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void insertToken();
  void confirm();

  editor::CanvasEditor& editor_;
  QLineEdit* text_ = nullptr;
  QComboBox* symbols_ = nullptr;
  QCheckBox* hideTokens_ = nullptr;
  // The box's caret (its selection's start) as the user left it.
  int caret_ = 0;
  bool caretFrozen_ = false;
};

// 一维码控制符号按钮: with an object current, the window modally.
void openLinearControlSymbolWindow(editor::CanvasEditor& editor, QWidget* owner);

}  // namespace qb::barcode_ui
