#include "editor/properties/panel_start.h"

#include "barcode/twod/two_d_symbologies.h"
#include "document/font_records.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/tools/tool_panel_reset.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

constexpr int kStartTextSize = 12;

}  // namespace

void preparePanelAtStart(CanvasEditor& editor) {
  if (!editor.attached()) return;
  platform::SuppressControlEvents quiet;
  PanelControls& c = editor.controls();
  selectComboItemByText(c, panel::段落字体组合框, fromGbk(document::kDefaultFontFace));
  for (platform::ControlName combo :
       {main_window::全局字体组合框, panel::二维码字体组合框, panel::条码字体组合框})
    if (c.has(combo)) selectComboItemByText(c, combo, QStringLiteral("Arial"));
  chooseCodeFont(editor, panel::条码字体组合框);
  // A new linear barcode shows its human-readable digits, as printed codes
  // usually do; the page keeps what the user last chose from then on.
  c.setChecked(panel::条码显示字符选择框, true);
  for (platform::ControlName combo : {panel::二维码字号组合框, main_window::全局字号组合框})
    if (c.has(combo)) selectComboItemByValue(c, combo, kStartTextSize);
  fillCode2DSizeCombos(c, barcode::Symbology::Aztec);
  fillMicroPdfRowCombo(c);
  c.setCurrentIndex(panel::mPDF_行组合框, 0);
}

}  // namespace qb::editor
