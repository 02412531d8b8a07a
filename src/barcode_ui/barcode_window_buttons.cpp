#include "barcode_ui/barcode_window_buttons.h"

#include <vector>

#include "editor/canvas_editor.h"

namespace qb::barcode_ui {

const std::vector<WindowButton>& barcodeWindowButtons() {
  using W = BarcodeWindow;
  static const std::vector<WindowButton> buttons = {
      {"辅助输入按钮", W::CharacterInput, false},
      {"一维码控制符号按钮", W::LinearControlSymbols, true},
      {"Mil高级设置按钮", W::AdvancedPlacement, false},
      {"条码_支承条设置按钮", W::BearerBars, true},
      {"条码附加码设置按钮", W::AddOn, false},
      {"条码_是否附加字符按钮", W::Affixes, true},
      {"条码_是否分段效果按钮", W::CharacterGrouping, true},
      {"一维_彩码设置按钮", W::MultiColourText, true},
      {"一维码_特殊处理", W::DataProcessing, true},
      {"二维码控制符号按钮", W::Code2DControlSymbols, true},
  };
  return buttons;
}

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, BarcodeWindowOpener open) {
  return [&editor, open = std::move(open)](const editor::PanelEvent& event) {
    if (event.kind != editor::PanelEventKind::Clicked) return false;
    for (const WindowButton& b : barcodeWindowButtons()) {
      if (event.control != b.button) continue;
      if ((!b.needsCurrentObject || editor.document().currentObject != 0) && open) open(b.window);
      return true;
    }
    return false;
  };
}

}  // namespace qb::barcode_ui
