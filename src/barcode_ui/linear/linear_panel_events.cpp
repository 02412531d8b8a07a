#include "barcode_ui/linear/linear_panel_events.h"

#include <algorithm>
#include <map>
#include <span>

#include "barcode_ui/linear/barcode_change.h"
#include "barcode_ui/linear/barcode_type_selection.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/ean_upc_change.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "barcode_ui/linear/linear_panel_switches.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/barcode_bindings.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/page_bindings.h"
#include "platform/ui/control_events.h"

namespace qb::barcode_ui {
namespace {

using editor::PanelControls;
using editor::PanelEventKind;
using Kind = PanelEventKind;
using Handler = void (*)(editor::CanvasEditor&, const editor::PanelEvent&);

using E = editor::CanvasEditor;
using V = const editor::PanelEvent&;

// A value control of one of the page's binding tables: a number's step,
// bound and format as its row asks first, then the control's value into a
// change; what follows it is shown, and the page's rules apply the change.
template <class Change>
bool boundEvent(E& e, V event, std::span<const editor::Binding<document::BarcodeSettings, Change>> rows,
                void (*apply)(editor::CanvasEditor&, const Change&)) {
  const editor::Binding<document::BarcodeSettings, Change>* row = editor::bindingFor(rows, event);
  if (!row) return false;
  PanelControls& c = e.controls();
  if (editor::refusedByBound(c, *row, event)) return true;
  editor::prepareStore(c, *row, event, &e.design());
  Change ch;
  editor::storeMember(c, *row, ch);
  editor::followBound(c, *row);
  apply(e, ch);
  editor::showStoredOutside(c, *row);
  editor::settleNumber(c, *row, event);
  if (row->effects & editor::kGlobalFontCombos) e.documentViews().selectionFontChanged();
  if (row->effects & editor::kPositionReadout) e.showPositionReadout();
  return true;
}

// The page's events and what each does.
const std::map<std::pair<Kind, platform::ControlName>, Handler>& handlers() {
  static const std::map<std::pair<Kind, platform::ControlName>, Handler> table = {
      {{Kind::ItemSelected, editor::panel::条码类型组合框}, [](E& e, V) { onBarcodeTypeSelected(e); }},
      {{Kind::EnterKey, editor::panel::条码数字编辑框}, [](E& e, V) { commitBarcodeData(e, kEnterKey); }},
      {{Kind::Clicked, editor::panel::条码_是否附加字符选择框}, [](E& e, V) { affixesClicked(e); }},
      {{Kind::Clicked, editor::panel::条码_是否分段效果选择框}, [](E& e, V) { groupingClicked(e); }},
      {{Kind::Clicked, editor::panel::一维_彩码选择框}, [](E& e, V) { multiColourClicked(e); }},
      {{Kind::Clicked, editor::panel::条码_显示支承条选择框}, [](E& e, V) { bearerBarsClicked(e); }},
  };
  return table;
}

}  // namespace

bool linearPanelEvent(editor::CanvasEditor& editor, const editor::PanelEvent& event) {
  if (boundEvent(editor, event, editor::barcodePageBindings(), applyBarcodeChange) ||
      boundEvent(editor, event, editor::eanUpcPageBindings(), applyEanUpcChange))
    return true;
  const auto& table = handlers();
  auto it = table.find({event.kind, event.control});
  if (it == table.end()) return false;
  it->second(editor, event);
  return true;
}

void stepBarcodeModuleWidth(editor::CanvasEditor& editor, int direction) {
  linearPanelEvent(editor, {PanelEventKind::Spinner, editor::panel::条码窄单元值, direction});
}

editor::PanelRoute linearPanelRoute(editor::CanvasEditor& editor) {
  return [&editor](const editor::PanelEvent& event) { return linearPanelEvent(editor, event); };
}

}  // namespace qb::barcode_ui
