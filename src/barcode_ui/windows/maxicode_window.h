#pragma once
// MaxiCode属性设置: the modal window that composes a MaxiCode's structured
// carrier message from its primary fields, the carrier's fields and the
// mode, and stores it in the current code on OK.
#include <QDialog>
#include <memory>

namespace qb::editor {
class CanvasEditor;
class WidgetControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

class MaxiCodeWindow : public QDialog {
 public:
  explicit MaxiCodeWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);
  ~MaxiCodeWindow() override;

 private:
  void build();
  void confirm();

  editor::CanvasEditor& editor_;
  std::unique_ptr<editor::WidgetControls> controls_;
};

// Opens the window for the current two-dimensional code; nothing without one.
void openMaxiCodeWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

}  // namespace qb::barcode_ui
