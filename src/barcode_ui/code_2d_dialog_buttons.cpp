#include "barcode_ui/code_2d_dialog_buttons.h"

#include <cstring>

#include "barcode_ui/code_2d_current.h"
#include "editor/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel_events.h"

namespace qb::barcode_ui {
namespace {

constexpr int kMaxiCode = 103;

bool isGs1(int symbology) { return symbology >= 110 && symbology <= 112; }

struct WindowButton {
  const char* button;
  const char* command;      // nullptr: the assistant of the code's symbology
  const char* requiredBox;  // the check box that must be ticked, or nullptr
};

const WindowButton kButtons[] = {
    {"二维码辅助输入按钮", nullptr, nullptr},
    {"二维条码_MaxiCode向导按钮", kMaxiCodeWindowCommand, nullptr},
    {"二维码字体属性按钮", kCode2DTextWindowCommand, "二维条码_显示字符选择框"},
    {"QR_彩码设置按钮", kMultiColourCodeCommand, "QR_彩码选择框"},
    {"二维码_特殊处理", kDataProcessingCommand, nullptr},
    {"二维条码_是否附加字符按钮", kAffixWindowCommand, nullptr},
};

}  // namespace

Code2DAssistant code2DAssistantFor(int symbology) {
  if (symbology == kMaxiCode) return {"MaxiCode属性设置", kMaxiCodeWindowCommand};
  if (isGs1(symbology)) return {"GS1应用标识符设置", kGs1Code2DWindowCommand};
  return {"二维码辅助输入", kCode2DAssistantCommand};
}

bool code2DDialogButton(editor::CanvasEditor& editor, const editor::PanelEvent& event,
                        const Code2DCommandRunner& run) {
  if (event.kind != editor::PanelEventKind::Clicked) return false;
  for (const WindowButton& b : kButtons) {
    if (event.control != b.button) continue;
    const document::LabelObject* code = currentCode(editor);
    if (!code || (b.requiredBox && !editor.controls().checked(b.requiredBox))) return true;
    run(b.command ? b.command : code2DAssistantFor(code->code2d.symbology).command);
    return true;
  }
  return false;
}

}  // namespace qb::barcode_ui
