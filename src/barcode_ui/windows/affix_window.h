#pragma once
// The window "附加字符设置": the prefix and suffix of the current text,
// linear barcode or two-dimensional code. OK stores them; an EAN/UPC
// barcode whose affixes are on keeps its symbol's length by losing or
// gaining data digits.
#include <QDialog>

class QLineEdit;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

class AffixWindow : public QDialog {
 public:
  explicit AffixWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  void confirm();

  editor::CanvasEditor& editor_;
  QLineEdit* prefix_ = nullptr;
  QLineEdit* suffix_ = nullptr;
};

// The 设置 buttons beside the three 附加字符 boxes: with an object current,
// the window modally.
void openAffixWindow(editor::CanvasEditor& editor, QWidget* owner);

}  // namespace qb::barcode_ui
