#pragma once

#include "platform/ui/control_names.h"
// resetToolPanel: the panel page of one object type back to its starting
// values before a new object of that type is drawn, so that the object
// takes the starting values unless the user holds Ctrl at the press.
namespace qb::editor {

class CanvasEditor;

// Types 11 (table) and values outside 1..14 change nothing. Control events
// stay suppressed for every write.
void resetToolPanel(CanvasEditor& editor, int objectType);

// A code font into `combo`: OCR-B when it is listed and measures, else Arial.
void chooseCodeFont(CanvasEditor& editor, platform::ControlName combo);

// The sample of the symbology selected in 条码类型组合框 into
// 条码数字编辑框; nothing without a selection or a sample.
void fillSampleBarcodeData(CanvasEditor& editor);

}  // namespace qb::editor
