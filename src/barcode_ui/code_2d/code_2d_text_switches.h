#pragma once
// The code page's switches and font controls that write the current code's
// record themselves: the human-readable text on or off, its font face, size
// and styles, and the QR colour code.
#include "document/code2d_settings.h"

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

// The text's font controls (properties button, face, size, styles) follow
// the show-text box.
void enableCode2DTextControls(editor::PanelControls& c, bool on);

// toggleCode2DText: 二维条码_显示字符选择框 clicked. Switching the text on
// fills an empty face ("Arial"), a size of 0 (12) and a black background
// (none).
void toggleCode2DText(editor::CanvasEditor& editor);

// The colour code on or off in the record; an empty colour list gets the
// default colours, sequential, in the first pattern style.
void storeQrMulticolour(document::Code2DSettings& code, bool on);
// toggleQrMulticolour: QR_彩码选择框 clicked.
void toggleQrMulticolour(editor::CanvasEditor& editor);

// 二维码字号组合框: Enter in its box or an item chosen.
void changeCode2DTextSize(editor::CanvasEditor& editor);
// 二维码字体组合框: the face chosen; the toolbar's font combo follows.
void changeCode2DTextFace(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
