#pragma once
// 二维码字符设置: the modal window of a two-dimensional code's
// human-readable text: font, colours, position and alignment beside the
// symbol, line breaks, line spacing and offsets. Each change shows on the
// canvas at once; OK keeps them, Cancel and the close box take them back.
#include <QDialog>
#include <memory>

#include "platform/ui/control_names.h"

namespace qb::editor {
class CanvasEditor;
class WidgetControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

class Code2DTextEditing;

class Code2DTextWindow : public QDialog {
 public:
  explicit Code2DTextWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);
  ~Code2DTextWindow() override;

  // Cancel, Esc and the close box.
  void reject() override;

 private:
  void build();
  void buildFont();
  void buildPlace();
  void buildLines();
  void addNumberBox(platform::ControlName name, const char* caption, QRect place);

  std::unique_ptr<editor::WidgetControls> controls_;
  std::unique_ptr<Code2DTextEditing> editing_;
};

// Opens the window for the current two-dimensional code; nothing without
// one. The panel opens it only while the code's text is shown.
void openCode2DTextWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

}  // namespace qb::barcode_ui
