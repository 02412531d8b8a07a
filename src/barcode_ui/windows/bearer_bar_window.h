#pragma once
// The window "支承条设置": the bearer bars of the current ITF-family barcode
// (Interleaved 2 of 5, ITF-14, SCC-14 (ITF)): their kind, the quiet zone
// between them and the bars, and their thickness, both in narrow modules.
// Switching them on is the panel's check box's work.
#include <QDialog>

class QComboBox;
class QLabel;

namespace qb::document {
struct LabelObject;
}

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// Bearer bars belong to these barcodes only.
bool takesBearerBars(const document::LabelObject& object);

class BearerBarWindow : public QDialog {
 public:
  explicit BearerBarWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  void showKind();
  void confirm();

  editor::CanvasEditor& editor_;
  QComboBox* kind_ = nullptr;
  QComboBox* quietZone_ = nullptr;
  QComboBox* thickness_ = nullptr;
  QLabel* picture_ = nullptr;
};

// 条码_支承条设置按钮: with an object current, the window modally.
void openBearerBarWindow(editor::CanvasEditor& editor, QWidget* owner);

}  // namespace qb::barcode_ui
