#pragma once
// What the window 二维码字符设置 does with the human-readable text of the
// current two-dimensional code: every control writes its member of the
// code's Code2DTextSettings at once and redraws, so that the label shows the
// change while the window is open; OK keeps the changes as one undo step
// (none when the record is as it was at the opening), Cancel and the close
// box put the record back as it was.
#include <string>
#include <vector>

#include "document/code2d_settings.h"
#include "editor/panel/page_tables.h"
#include "platform/ui/control_names.h"

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

// The line-break list of a symbology, with each item's mode as its value:
// "(GS1 AI)" only for the GS1 codes (110 to 112), "数据库字段" never.
std::vector<editor::ComboItem> code2DLineBreakItems(barcode::Symbology symbology);

// The captions of the alignment items 1 and 2 follow the position: "顶" and
// "底" beside the symbol (2, 3), "左" and "右" below or above it.
void relabelCode2DTextAlignment(editor::PanelControls& window);

class Code2DTextEditing {
 public:
  // Keeps the code's record as it is at the opening.
  Code2DTextEditing(editor::CanvasEditor& editor, editor::PanelControls& window);

  // The window's controls from the kept record; the face list and choice
  // are those of the panel's face combo.
  void fill();

  void faceChosen();
  void sizeChosen();
  void styleClicked(int button);
  void colourChosen(bool text, std::int32_t rgb);
  void positionChosen();
  void alignmentChosen();
  void lineBreakChosen();
  void customBreakChanged();
  // 行距, 水平偏移 and 垂直偏移: typed, and stepped by their spin buttons.
  void numberChanged(platform::ControlName box);
  void numberStepped(platform::ControlName box, int direction);

  // OK: the panel shows the record; one undo step when it changed.
  void confirm();
  // Cancel and the close box: the record as it was, redrawn.
  void restore();

 private:
  document::Code2DTextSettings* record();
  float* memberOf(platform::ControlName box);
  void redraw();

  editor::CanvasEditor& editor_;
  editor::PanelControls& window_;
  document::Code2DTextSettings saved_;
};

}  // namespace qb::barcode_ui
