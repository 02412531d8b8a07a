#include "barcode_ui/barcode_window_buttons.h"

#include <vector>

#include "editor/canvas_editor.h"
#include "editor/text_page_events.h"

namespace qb::barcode_ui {

const std::vector<WindowButton>& barcodeWindowButtons() {
  static const std::vector<WindowButton> buttons = {
      {"辅助输入按钮", kBarcodeInputCommand, false},
      {"一维码控制符号按钮", kLinearControlSymbolCommand, true},
      {"Mil高级设置按钮", kAdvancedPlacementCommand, false},
      {"条码_支承条设置按钮", kBearerBarCommand, true},
      {"条码附加码设置按钮", kAddOnCommand, false},
      {"条码_是否附加字符按钮", editor::kAffixCommand, true},
      {"条码_是否分段效果按钮", editor::kGroupingCommand, true},
      {"一维_彩码设置按钮", editor::kMultiColourTextCommand, true},
      {"一维码_特殊处理", editor::kDataProcessingCommand, true},
      {"二维码控制符号按钮", kCode2DControlSymbolCommand, true},
  };
  return buttons;
}

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, CommandRunner run) {
  return [&editor, run = std::move(run)](const editor::PanelEvent& event) {
    if (event.kind != editor::PanelEventKind::Clicked) return false;
    for (const WindowButton& b : barcodeWindowButtons()) {
      if (event.control != b.button) continue;
      if ((!b.needsCurrentObject || editor.document().currentObject != 0) && run) run(b.command);
      return true;
    }
    return false;
  };
}

}  // namespace qb::barcode_ui
