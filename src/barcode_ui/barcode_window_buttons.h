#pragma once
// The buttons of the barcode pages that open a window: each asks the frame
// for its window, most of them only while an object is current. One route
// answers for all of them.
#include <functional>
#include <vector>

#include "editor/panel_events.h"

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
};

struct WindowButton {
  const char* button;
  BarcodeWindow window;
  bool needsCurrentObject;
};
// Every button of the barcode pages that opens a window, with its window.
const std::vector<WindowButton>& barcodeWindowButtons();

// Opens one of the windows through the frame; false when it has none.
using BarcodeWindowOpener = std::function<bool(BarcodeWindow window)>;

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, BarcodeWindowOpener open);

}  // namespace qb::barcode_ui
