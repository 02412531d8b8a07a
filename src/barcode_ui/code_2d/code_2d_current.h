#pragma once
// The object the code page's handlers change: the current object, by the
// 1-based index the document keeps.
#include "document/label_document.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The current object of any type (every object carries a code record), or
// nullptr when none is current or the editor has no panel.
document::LabelObject* currentObject(editor::CanvasEditor& editor);
// The current object when it is a two-dimensional code, or nullptr.
document::LabelObject* currentCode(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
