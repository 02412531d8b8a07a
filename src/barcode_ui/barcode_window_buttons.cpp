#include "barcode_ui/barcode_window_buttons.h"

#include <vector>

#include "barcode_ui/code_2d_current.h"
#include "editor/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/text_page_events.h"

namespace qb::barcode_ui {

const std::vector<WindowButton>& barcodeWindowButtons() {
  static const std::vector<WindowButton> buttons = {
      {"辅助输入按钮", kBarcodeInputCommand, false},
      {"一维码控制符号按钮", kLinearControlSymbolCommand, true},
      {"Mil高级设置按钮", kAdvancedPlacementCommand, false},
      {"条码_支承条设置按钮", kBearerBarCommand, true},
      {"条码附加码设置按钮", kAddOnCommand, false},
      {"条码_是否附加字符按钮", kAffixCommand, true},
      {"条码_是否分段效果按钮", kGroupingCommand, true},
      {"一维_彩码设置按钮", kMultiColourTextCommand, true},
      {"一维码_特殊处理", kDataProcessingCommand, true},
      {"二维码控制符号按钮", kCode2DControlSymbolCommand, true},
      {"二维码辅助输入按钮", nullptr, true},
      {"二维条码_MaxiCode向导按钮", kMaxiCodeWindowCommand, true},
      {"二维码字体属性按钮", kCode2DTextWindowCommand, true, "二维条码_显示字符选择框"},
      {"QR_彩码设置按钮", kMultiColourCodeCommand, true, "QR_彩码选择框"},
      {"二维码_特殊处理", kDataProcessingCommand, true},
      {"二维条码_是否附加字符按钮", kAffixCommand, true},
  };
  return buttons;
}

Code2DAssistant code2DAssistantFor(int symbology) {
  if (symbology == 103) return {"MaxiCode属性设置", kMaxiCodeWindowCommand};
  if (symbology >= 110 && symbology <= 112) return {"GS1应用标识符设置", kGs1Code2DWindowCommand};
  return {"二维码辅助输入", kCode2DAssistantCommand};
}

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, CommandRunner run) {
  return [&editor, run = std::move(run)](const editor::PanelEvent& event) {
    if (event.kind != editor::PanelEventKind::Clicked) return false;
    for (const WindowButton& b : barcodeWindowButtons()) {
      if (event.control != b.button) continue;
      if (b.needsCurrentObject && editor.document().currentObject == 0) return true;
      if (b.requiredBox && !editor.controls().checked(b.requiredBox)) return true;
      if (b.command) {
        if (run) run(b.command);
      } else if (const document::LabelObject* code = currentCode(editor)) {
        if (run) run(code2DAssistantFor(code->code2d.symbology).command);
      }
      return true;
    }
    return false;
  };
}

}  // namespace qb::barcode_ui
