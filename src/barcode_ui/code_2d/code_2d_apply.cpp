#include "barcode_ui/code_2d/code_2d_apply.h"

#include <cmath>

#include "barcode/twod/two_d_symbologies.h"
#include "barcode_ui/code_2d/code_2d_geometry.h"
#include "document/document_views.h"
#include "document/maxicode_message.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/code_2d_option_members.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/sizing/code_module_size.h"
#include "platform/ui/control_events.h"
#include "render/barcode/code2d_text_layout.h"
#include "render/barcode/device_linear_target.h"
#include "render/measuring_context.h"
#include "render/symbol_refusal.h"

namespace qb::barcode_ui {
namespace {

using document::Code2DSettings;

// What one value did: not given, given but already stored (the call ends),
// or stored (or dropped for a symbology it does not suit) and committed.
enum class Step { Absent, Unchanged, Commit };

struct Work {
  editor::CanvasEditor& editor;
  int index;
  document::LabelObject object;

  Code2DSettings& code() { return object.code2d(); }
  float& x1() { return object.points[0].x; }
  float& y1() { return object.points[0].y; }
  float& x2() { return object.points[1].x; }
  float& y2() { return object.points[1].y; }
};

template <class T>
Step store(T& member, const std::optional<T>& value) {
  if (!value) return Step::Absent;
  if (member == *value) return Step::Unchanged;
  member = *value;
  return Step::Commit;
}

// A value several symbologies carry lands in the member of the code's own
// symbology; for a symbology without one it is dropped, the commit still made.
Step storeOption(Code2DSettings& s, const Code2DChange& c, editor::Code2DOptionValue value) {
  if (!(c.*value)) return Step::Absent;
  std::int32_t* member = editor::code2DOptionMember(s, value);
  return member ? store(*member, c.*value) : Step::Commit;
}

void sizeMaxiCodeBox(Work& w) { editor::sizeMaxiCodeBox(w.editor, w.code(), w.x1(), w.y1(), w.x2(), w.y2()); }

Step fixedSize(Work& w, const Code2DChange& c) {
  const Step step = store(w.code().maxiCode.fixedSize, c.maxiCodeFixedSize);
  // Only a MaxiCode takes a MaxiCode box; another code keeps the box of its own symbol.
  if (step == Step::Commit && w.code().symbology == barcode::Symbology::MaxiCode) sizeMaxiCodeBox(w);
  return step;
}

Step data(Work& w, const Code2DChange& c) {
  const Step step = store(w.code().data, c.data);
  if (step == Step::Commit && w.code().symbology == barcode::Symbology::MaxiCode)
    document::parseMaxiCodeMessage(w.code().data, w.code().maxiCode);
  return step;
}

Step utf8(Work& w, const Code2DChange& c) { return storeOption(w.code(), c, &Code2DChange::utf8); }

bool sameBox(float l, float t, float r, float b, float x1, float y1, float x2, float y2) {
  // The outer box goes through the canvas's units and back.
  constexpr float kSlack = 0.05f;
  return std::fabs(l - x1) < kSlack && std::fabs(t - y1) < kSlack && std::fabs(r - x2) < kSlack &&
         std::fabs(b - y2) < kSlack;
}

// With its text shown, the code turns as one box of symbol and text: the
// symbol is placed so that the outer box after the turn lies where the old
// one lay, turned about its own centre.
void keepOuterBox(Work& w, int rotation, bool quarter, const float (&symbol)[4]) {
  const Code2DSettings& s = w.code();
  float tx1 = w.x1(), ty1 = w.y1(), tx2 = w.x2(), ty2 = w.y2();
  render::MeasuringContext measuring;
  render::DeviceLinearTarget canvas(measuring.dc(), render::kHundredthsMmPerPoint);
  render::Code2DTextArea area;
  render::layoutCode2DText(canvas, render::code2DCaptionText(s, s.data), s.textSettings, rotation, tx1, ty1,
                           tx2, ty2, area);
  float bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
  if (!w.editor.getObjectBounds(w.index, bx1, by1, bx2, by2)) return;
  if (sameBox(bx1, by1, bx2, by2, symbol[0], symbol[1], symbol[2], symbol[3])) return;
  if (quarter) turnCode2DBoxAboutCentre(bx1, by1, bx2, by2);
  const float dx = bx1 - tx1, dy = by1 - ty1;
  w.x1() += dx;
  w.y1() += dy;
  w.x2() += dx;
  w.y2() += dy;
}

Step rotation(Work& w, const Code2DChange& c) {
  if (!c.rotation) return Step::Absent;
  const int from = w.code().rotation, to = *c.rotation;
  if (from == to) return Step::Unchanged;
  const float symbol[4] = {w.x1(), w.y1(), w.x2(), w.y2()};
  const bool quarter = isQuarterTurn(from, to);
  if (quarter) turnCode2DBoxAboutCentre(w.x1(), w.y1(), w.x2(), w.y2());
  if (w.code().textSettings.show == 1) keepOuterBox(w, to, quarter, symbol);
  w.code().rotation = to;
  // The free size box is the one along the symbol's width.
  editor::PanelControls& controls = w.editor.controls();
  controls.setEnabled(editor::main_window::属性_总宽框, true);
  controls.setEnabled(editor::main_window::属性_总高框, true);
  controls.setEnabled(
      to == 0 || to == 180 ? editor::main_window::属性_总高框 : editor::main_window::属性_总宽框, false);
  return Step::Commit;
}

Step moduleColour(Work& w, const Code2DChange& c) { return store(w.code().moduleColour, c.moduleColour); }
Step backgroundColour(Work& w, const Code2DChange& c) {
  return store(w.code().backgroundColour, c.backgroundColour);
}

Step moduleSize(Work& w, const Code2DChange& c) {
  const Step step = store(w.code().moduleSize, c.moduleSize);
  // A fixed-size MaxiCode keeps its standard module whatever is entered.
  if (step == Step::Commit && w.code().symbology == barcode::Symbology::MaxiCode &&
      w.code().maxiCode.fixedSize == 1)
    sizeMaxiCodeBox(w);
  return step;
}

Step errorLevel(Work& w, const Code2DChange& c) {
  return storeOption(w.code(), c, &Code2DChange::errorLevel);
}

Step rows(Work& w, const Code2DChange& c) { return storeOption(w.code(), c, &Code2DChange::rows); }

// The MicroPDF417 rows the row combo shows (the column handler has just
// refilled it): 0 for its first item ("Auto"), else the item's number.
int microPdfRowsShown(editor::PanelControls& c) {
  const int index = c.currentIndex(editor::panel::mPDF_行组合框);
  if (index <= 0) return 0;
  return int(editor::numberOf(c.itemText(editor::panel::mPDF_行组合框, index)));
}

Step columns(Work& w, const Code2DChange& c) {
  Code2DSettings& s = w.code();
  const Step step = storeOption(s, c, &Code2DChange::columns);
  if (step == Step::Commit && s.symbology == barcode::Symbology::MicroPdf417)
    s.microPdf417.request.rows = microPdfRowsShown(w.editor.controls());
  return step;
}

Step aspect(Work& w, const Code2DChange& c) { return storeOption(w.code(), c, &Code2DChange::aspect); }

Step truncated(Work& w, const Code2DChange& c) { return store(w.code().pdf417.truncated, c.truncated); }
Step qrMask(Work& w, const Code2DChange& c) { return store(w.code().qr.mask, c.qrMask); }

Step versionOrSize(Work& w, const Code2DChange& c) {
  return storeOption(w.code(), c, &Code2DChange::versionOrSize);
}

Step qrStartMode(Work& w, const Code2DChange& c) { return store(w.code().qr.startMode, c.qrStartMode); }
Step charset(Work& w, const Code2DChange& c) {
  return store(w.code().dataMatrix.charset, c.dataMatrixCharset);
}
Step extraOption(Work& w, const Code2DChange& c) { return store(w.code().extraOption, c.extraOption); }

// The values in the order they are tested; the first one given is the one applied.
using StepFunction = Step (*)(Work&, const Code2DChange&);
constexpr StepFunction kPrecedence[] = {
    fixedSize, data,   utf8,      rotation, moduleColour,  backgroundColour, moduleSize, errorLevel, rows,
    columns,   aspect, truncated, qrMask,   versionOrSize, qrStartMode,      charset,    extraOption};

// The steps after which the data may no longer fit the code.
bool changesCapacity(StepFunction step) {
  for (StepFunction s : {data, utf8, errorLevel, rows, columns, aspect, truncated, versionOrSize, charset})
    if (s == step) return true;
  return false;
}

// A code whose data no longer makes a symbol is said when its data or size
// is set, not first at print: the canvas shows the failure picture, and the
// message says why. A change that leaves a failing code failing is said
// again only for new data.
void sayWhenUnencodable(const document::LabelObject& before, const document::LabelObject& after,
                        StepFunction step) {
  if (!changesCapacity(step) || !barcode::findTwoDSymbology(after.code2d().symbology)) return;
  // Empty data prints nothing, as the user sees while typing anew.
  if (after.code2d().data.empty() || (before.runtimeFlag == 0 && step != data)) return;
  if (render::encodeCode2D(after.code2d(), after.code2d().data)) return;
  editor::showComposedMessage(render::refusedCodeMessage(after.code2d(), after.code2d().data),
                              platform::MessageIcon::Exclamation);
}

}  // namespace

void applyCode2DChange(editor::CanvasEditor& editor, int index, const Code2DChange& change) {
  if (platform::controlEventsSuppressed() || !editor.attached()) return;
  document::LabelDocument& doc = editor.document();
  if (index < 1 || index > int(doc.objectList.size())) return;
  Work work{editor, index, doc.objectList[size_t(index - 1)].object};
  StepFunction committed = nullptr;
  for (StepFunction step : kPrecedence) {
    const Step done = step(work, change);
    if (done == Step::Unchanged) return;
    if (done == Step::Commit) {
      committed = step;
      break;
    }
  }
  const document::LabelObject before = doc.objectList[size_t(index - 1)].object;
  doc.objectList[size_t(index - 1)].object = work.object;
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
  editor.documentViews().sizeChanged();
  sayWhenUnencodable(before, work.object, committed);
}

}  // namespace qb::barcode_ui
