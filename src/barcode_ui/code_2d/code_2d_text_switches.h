#pragma once
// The code page's switches that write the current code's record itself:
// the QR colour code and the affixes. The page's serial and prompt boxes
// belong to the content group (editor/content).
#include "document/code2d_settings.h"

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

// The colour code on or off in the record; an empty colour list gets the
// default colours, sequential, in the first pattern style.
void storeQrMulticolour(document::Code2DSettings& code, bool on);
// toggleQrMulticolour: QR_彩码选择框 clicked.
void toggleQrMulticolour(editor::CanvasEditor& editor);
// toggleCode2DAffixes: 二维条码_是否附加字符选择框 clicked, prefix and suffix
// on or off.
void toggleCode2DAffixes(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
