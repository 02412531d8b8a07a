#include "barcode_ui/code_2d/code_2d_events.h"

#include <functional>

#include "barcode_ui/code_2d/code_2d_apply.h"
#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/code_2d/code_2d_switch.h"
#include "barcode_ui/code_2d/code_2d_text_switches.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/code_2d_bindings.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/page_bindings.h"
#include "editor/properties/panel_events.h"

namespace qb::barcode_ui {
namespace {

using editor::CanvasEditor;
using editor::PanelControls;
using editor::PanelEvent;
using Kind = editor::PanelEventKind;

constexpr platform::ControlName kDataBox = editor::panel::二维_条码数字编辑框;

void apply(CanvasEditor& editor, const Code2DChange& change) {
  applyCode2DChange(editor, editor.document().currentObject, change);
}

// A change of one value read from the control that raised the event.
template <class T>
void applyValue(CanvasEditor& editor, std::optional<T> Code2DChange::*member, T value) {
  Code2DChange change;
  change.*member = value;
  apply(editor, change);
}

using Handler = std::function<void(CanvasEditor&, const PanelEvent&)>;

struct Route {
  Kind kind;
  platform::ControlName control;
  Handler handler;
};

Handler plain(void (*f)(CanvasEditor&)) {
  return [f](CanvasEditor& e, const PanelEvent&) { f(e); };
}

// A value control of one of the page's binding tables: the control's value
// into a change; what follows it is shown (the MicroPDF417 rows listed
// anew for a column count, which the change's rules then read), and the
// page's rules apply the change.
bool boundEvent(CanvasEditor& editor, const PanelEvent& event) {
  for (auto rows : {editor::code2DPageBindings(), editor::pdf417PageBindings(), editor::qrCodePageBindings(),
                    editor::dataMatrixPageBindings(), editor::microPdf417PageBindings(),
                    editor::maxiCodePageBindings(), editor::aztecCodePageBindings()})
    if (const editor::Code2DBinding* row = editor::bindingFor(rows, event)) {
      PanelControls& c = editor.controls();
      editor::prepareStore(c, *row, event, &editor.design());
      Code2DChange change;
      editor::storeMember(c, *row, change);
      editor::followBound(c, *row);
      apply(editor, change);
      if (row->effects & editor::kPositionReadout) editor.showPositionReadout();
      return true;
    }
  return false;
}

// A row of the code's text or of its switch: stored into the current code
// itself, which is drawn again and recorded once the controls that follow
// the row show its value.
bool boundTextEvent(CanvasEditor& editor, const PanelEvent& event) {
  const editor::Code2DTextBinding* row = editor::bindingFor(editor::code2DTextBindings(), event);
  if (!row) row = editor::bindingFor(editor::code2DTextSwitchAndFaceBindings(), event);
  if (!row) return false;
  document::LabelObject* object = currentObject(editor);
  if (!object) return true;
  editor::prepareStore(editor.controls(), *row, event);
  editor::storeMember(editor.controls(), *row, object->code2d());
  editor::followBound(editor.controls(), *row);
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
  if (row->effects & editor::kGlobalFontCombos) editor.documentViews().selectionFontChanged();
  editor::showStoredOutside(editor.controls(), *row);
  return true;
}

const std::vector<Route>& routes() {
  using C = Code2DChange;
  const auto commitData = [](CanvasEditor& e, const PanelEvent&) {
    applyValue(e, &C::data, editor::toGbkLines(e.controls().text(kDataBox)));
  };
  static const std::vector<Route> table = {
      {Kind::EnterKey, kDataBox, commitData},
      // Leaving the box keeps what was typed; the same data again changes nothing.
      {Kind::FocusLost, kDataBox, commitData},
      {Kind::ItemSelected, editor::panel::二维_条码类型组合框, plain(changeCode2DSymbology)},
      {Kind::Clicked, editor::panel::QR_彩码选择框, plain(toggleQrMulticolour)},
      {Kind::Clicked, editor::panel::二维条码_是否附加字符选择框, plain(toggleCode2DAffixes)},
  };
  return table;
}

}  // namespace

bool routeCode2DEvent(CanvasEditor& editor, const PanelEvent& event) {
  if (!editor.attached()) return false;
  if (boundEvent(editor, event) || boundTextEvent(editor, event)) return true;
  for (const Route& route : routes())
    if (route.kind == event.kind && event.control == route.control) {
      route.handler(editor, event);
      return true;
    }
  return false;
}

void stepCode2DModuleSize(CanvasEditor& editor, int direction) {
  routeCode2DEvent(editor, {Kind::Spinner, editor::panel::二维条码窄单元值, direction});
}

void commitCode2DModuleSize(CanvasEditor& editor) {
  routeCode2DEvent(editor, {Kind::EnterKey, editor::panel::二维条码窄单元值});
}

void connectCode2DPanel(editor::PanelEvents& events, CanvasEditor& editor) {
  events.addRoute([&editor](const PanelEvent& event) { return routeCode2DEvent(editor, event); });
}

}  // namespace qb::barcode_ui
