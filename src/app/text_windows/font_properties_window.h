#pragma once
// 字体属性设置: the modal window that edits the face, size, styles, colours
// and content of the current text.
#include <QDialog>
#include <memory>

#include "editor/text/font_properties.h"

namespace qb::editor {
class CanvasEditor;
class WidgetControls;
}  // namespace qb::editor

namespace qb::app {

class FontPropertiesWindow : public QDialog {
 public:
  explicit FontPropertiesWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);
  ~FontPropertiesWindow() override;

  // What the controls show now.
  editor::FontPropertiesChoice choice();

 private:
  void build();
  void load();
  void showSampleFace();

  editor::CanvasEditor& editor_;
  std::unique_ptr<editor::WidgetControls> controls_;
};

void openFontPropertiesWindow(editor::CanvasEditor& editor);

}  // namespace qb::app
