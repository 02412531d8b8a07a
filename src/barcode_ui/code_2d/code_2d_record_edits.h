#pragma once
// The code page's boxes that write one member of the current code and take
// an undo snapshot without a redraw (nothing drawn depends on them), and
// the affix switch.

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// 二维_条码_提示说明文字框: the print-time prompt.
void changeCode2DPrompt(editor::CanvasEditor& editor);
// 二维条码码表编辑框: the custom serial alphabet; an empty (or blank) text
// keeps the focus in the box and stores nothing.
void changeCode2DSerialAlphabet(editor::CanvasEditor& editor);
// 二维条码阈值框: the serial threshold, the typed number truncated.
void changeCode2DThreshold(editor::CanvasEditor& editor);
// 二维条码_阈值选择框: the threshold switch, with the box's value.
void toggleCode2DThreshold(editor::CanvasEditor& editor);
// 二维条码_是否附加字符选择框: prefix and suffix on or off.
void toggleCode2DAffixes(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
