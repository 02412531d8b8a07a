#pragma once
// The buttons of the barcode pages that open a window: each asks the frame
// for its window, most of them only while an object is current. One route
// answers for all of them.
#include <functional>
#include <vector>

#include "barcode/symbology.h"
#include "editor/properties/panel_events.h"
#include "platform/ui/window_names.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The windows the barcode pages' buttons open.
enum class BarcodeWindow {
  CharacterInput,        // 条码字符辅助输入
  LinearControlSymbols,  // 一维码控制符号输入
  Code2DControlSymbols,  // 二维码控制符号输入
  AdvancedPlacement,     // 条码高级设置
  BearerBars,            // 支承条设置
  AddOn,                 // 附加码设置窗口
  Affixes,               // 附加字符设置
  CharacterGrouping,     // 字符分段设置
  MultiColourText,       // 多彩字符设置
  DataProcessing,        // 数据特殊处理
  MaxiCode,              // MaxiCode属性设置
  Gs1Code2D,             // GS1应用标识符设置
  Code2DContent,         // 二维码辅助输入
  Code2DText,            // 二维码字符设置
  MultiColourCode,       // 多彩二维码设置
  // The assistant of the current code's symbology (code2DAssistantFor).
  Code2DAssistant,
};

struct WindowButton {
  platform::ControlName button;
  BarcodeWindow window;
  bool needsCurrentObject;
  // The check box that must be ticked for the button to open its window; none when empty.
  platform::ControlName requiredBox{};
};
// Every button of the barcode pages that opens a window, with its window.
const std::vector<WindowButton>& barcodeWindowButtons();

// The assistant of a two-dimensional symbology, which its page's button
// 二维码辅助输入按钮 and a double click on the code open: MaxiCode's window,
// the GS1 identifier window of the GS1 codes (110 to 112), the content
// assistant of every other code.
struct Code2DAssistant {
  const platform::WindowName& name;
  BarcodeWindow window;
};
Code2DAssistant code2DAssistantFor(barcode::Symbology symbology);

// Opens one of the windows through the frame; false when it has none.
using BarcodeWindowOpener = std::function<bool(BarcodeWindow window)>;

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, BarcodeWindowOpener open);

}  // namespace qb::barcode_ui
