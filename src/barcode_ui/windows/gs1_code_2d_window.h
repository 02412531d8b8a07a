#pragma once
// GS1应用标识符设置: the modal window that composes the data of a GS1 QR
// Code or GS1 Data Matrix from up to eight GS1 application-identifier rows
// and stores it with its segment layout, from which the encoders place the
// FNC1 separators and the caption its parentheses.
#include <QDialog>

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

class Gs1RowControls;

inline constexpr int kGs1Code2DRows = 8;

class Gs1Code2DWindow : public QDialog {
 public:
  explicit Gs1Code2DWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  void build();
  void confirm();

  editor::CanvasEditor& editor_;
  Gs1RowControls* rows_ = nullptr;
};

// Opens the window for the current two-dimensional code; nothing without one.
void openGs1Code2DWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

}  // namespace qb::barcode_ui
