/*
 * Turns clicks on the barcode pages' buttons into requests for windows. A table pairs each button
 * with its window and the conditions for opening it, and the route walks that table for every
 * click. It hands the window's value to the opener it was given and builds no window itself. The
 * two-dimensional assistant is settled only at the click, from the symbology of the current code.
 */
#include "barcode_ui/windows/barcode_window_buttons.h"

#include <vector>

#include "barcode/twod/two_d_symbologies.h"
#include "barcode_ui/code_2d/code_2d_current.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"

namespace qb::barcode_ui {

const std::vector<WindowButton>& barcodeWindowButtons() {
  using W = BarcodeWindow;
  // Rows are looked up by button, so Affixes and DataProcessing can each stand here twice.
  static const std::vector<WindowButton> buttons = {
      {editor::panel::辅助输入按钮, W::CharacterInput, false},
      {editor::panel::一维码控制符号按钮, W::LinearControlSymbols, true},
      {editor::panel::Mil高级设置按钮, W::AdvancedPlacement, false},
      {editor::panel::条码_支承条设置按钮, W::BearerBars, true},
      {editor::panel::条码附加码设置按钮, W::AddOn, false},
      {editor::panel::条码_是否附加字符按钮, W::Affixes, true},
      {editor::panel::条码_是否分段效果按钮, W::CharacterGrouping, true},
      {editor::panel::一维_彩码设置按钮, W::MultiColourText, true},
      {editor::panel::一维码_特殊处理, W::DataProcessing, true},
      {editor::panel::二维码控制符号按钮, W::Code2DControlSymbols, true},
      {editor::panel::二维码辅助输入按钮, W::Code2DAssistant, true},
      {editor::panel::二维条码_MaxiCode向导按钮, W::MaxiCode, true},
      {editor::panel::二维码字体属性按钮, W::Code2DText, true, editor::panel::二维条码_显示字符选择框},
      {editor::panel::QR_彩码设置按钮, W::MultiColourCode, true, editor::panel::QR_彩码选择框},
      {editor::panel::二维码_特殊处理, W::DataProcessing, true},
      {editor::panel::二维条码_是否附加字符按钮, W::Affixes, true},
  };
  return buttons;
}

Code2DAssistant code2DAssistantFor(barcode::Symbology symbology) {
  if (symbology == barcode::Symbology::MaxiCode)
    return {platform::window::kMaxiCodeWindow, BarcodeWindow::MaxiCode};
  if (barcode::isGs1TwoDCode(symbology))
    return {platform::window::kGs1Code2DWindow, BarcodeWindow::Gs1Code2D};
  return {platform::window::kCode2DAssistantWindow, BarcodeWindow::Code2DContent};
}

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, BarcodeWindowOpener open) {
  // The closure keeps a reference to the editor, which must outlive the route; the opener is moved
  // into it.
  return [&editor, open = std::move(open)](const editor::PanelEvent& event) {
    if (event.kind != editor::PanelEventKind::Clicked) return false;
    for (const WindowButton& b : barcodeWindowButtons()) {
      if (event.control != b.button) continue;
      // An unmet condition still returns true: the click counts as handled, though nothing opens.
      if (b.needsCurrentObject && editor.document().currentObject == 0) return true;
      if (!b.requiredBox.empty() && !editor.controls().checked(b.requiredBox)) return true;
      // Code2DAssistant names no window of its own and is replaced before the opener sees it;
      // without a current code nothing opens.
      if (b.window != BarcodeWindow::Code2DAssistant) {
        if (open) open(b.window);
      } else if (const document::LabelObject* code = currentCode(editor)) {
        if (open) open(code2DAssistantFor(code->code2d().symbology).window);
      }
      return true;
    }
    return false;
  };
}

}  // namespace qb::barcode_ui
