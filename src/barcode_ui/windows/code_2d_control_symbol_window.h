#pragma once
// The window "二维码控制符号输入": the current two-dimensional code's data
// with control-symbol tokens put in at the caret. OK hands the data to the
// panel's data box and from there to the code.
#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

class Code2DControlSymbolWindow : public QDialog {
 public:
  explicit Code2DControlSymbolWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  void insertToken();
  void confirm();

  editor::CanvasEditor& editor_;
  QPlainTextEdit* text_ = nullptr;
  QComboBox* symbols_ = nullptr;
};

// 二维码控制符号按钮: with an object current, the window modally.
void openCode2DControlSymbolWindow(editor::CanvasEditor& editor, QWidget* owner);

}  // namespace qb::barcode_ui
