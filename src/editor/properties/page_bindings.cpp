#include "editor/properties/page_bindings.h"

#include <algorithm>
#include <array>

#include "data/serial_style.h"
#include "document/paragraph_settings.h"
#include "editor/panel/barcode_bindings.h"
#include "editor/panel/code_2d_bindings.h"
#include "editor/panel/label_page_bindings.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/picture_bindings.h"
#include "platform/ui/control_events.h"

namespace qb::editor {

namespace {

using document::TextSettings;

bool storesOn(BoundControl kind, PanelEventKind event) {
  switch (kind) {
    case BoundControl::Radio:
      return event == PanelEventKind::Clicked;
    case BoundControl::SwitchedColour:
      return event == PanelEventKind::Clicked || event == PanelEventKind::ColourChanged;
    case BoundControl::Number:
      return event == PanelEventKind::EnterKey || event == PanelEventKind::Spinner;
    case BoundControl::FontSize:
      return event == PanelEventKind::EnterKey || event == PanelEventKind::ItemSelected;
    case BoundControl::Check:
      return event == PanelEventKind::Clicked;
    case BoundControl::ComboIndex:
    case BoundControl::ComboItem:
    case BoundControl::ComboValue:
    case BoundControl::ComboNumber:
    case BoundControl::FontFace:
      return event == PanelEventKind::ItemSelected;
    case BoundControl::Colour:
      return event == PanelEventKind::ColourChanged;
    case BoundControl::ToolbarButton:
      return event == PanelEventKind::ToolbarButton;
    case BoundControl::Text:
      return event == PanelEventKind::EnterKey || event == PanelEventKind::FocusLost;
  }
  return false;
}

double on(bool value) { return value ? 1 : 0; }

// The text page: the content box first (see textContentBinding), spacing
// in mm, the area width shown in mm and held in 0.01 mm (a typed width
// counts as set, the same width again included).
const std::array kTextPage{
    // What is typed is the text of a fixed, serial or input text; the
    // mode's own rules (a serial's characters) may refuse it.
    TextBinding{.control = panel::高级字内容框,
                .member = "text",
                .kind = BoundControl::Text,
                .effects = kRedraw | kSizeReadout,
                .readText = [](const TextSettings& t) { return t.text; },
                .writeText = [](TextSettings& t, const std::string& typed) { t.text = typed; },
                .refusal =
                    [](const TextSettings& t, const std::string& typed) {
                      return data::serialCharacterProblem(typed, t.contentMode, t.serial.style);
                    }},
    TextBinding{panel::高级字间距框, "letterSpacing", BoundControl::Number,
                [](const TextSettings& t) { return double(t.letterSpacing); },
                [](TextSettings& t, double v) { t.letterSpacing = float(v); }, kRedraw | kSizeReadout, 2, 0.1,
                true},
    TextBinding{panel::区域总宽度编辑框, "areaWidth", BoundControl::Number,
                [](const TextSettings& t) { return t.areaWidth / 100.0; },
                [](TextSettings& t, double v) {
                  t.areaWidth = float(double(float(v)) * 100);
                  t.areaWidthSet = 1;
                }},
    TextBinding{panel::高级文字锁定宽度组合框, "widthLock", BoundControl::ComboIndex,
                [](const TextSettings& t) { return double(t.widthLock); },
                [](TextSettings& t, double v) { t.widthLock = std::int32_t(v); }, kNoEffect},
    TextBinding{panel::高级文字_右排列选择框, "rightToLeft", BoundControl::Check,
                [](const TextSettings& t) { return on(t.rightToLeft != 0); },
                [](TextSettings& t, double v) { t.rightToLeft = v != 0 ? 1 : 0; }, kRedraw, 0, 0, false,
                true},
    // Only the output changes: the canvas stays as it is.
    TextBinding{panel::高级文字_图片方式选择框, "printAsPicture", BoundControl::Check,
                [](const TextSettings& t) { return on(t.printAsPicture != 0); },
                [](TextSettings& t, double v) { t.printAsPicture = v != 0 ? 1 : 0; }, kNoEffect},
    TextBinding{panel::高级字颜色, "textColour", BoundControl::Colour,
                [](const TextSettings& t) { return double(t.textColour); },
                [](TextSettings& t, double v) { t.textColour = std::int32_t(v); }},
    TextBinding{panel::高级字背景色, "backgroundColour", BoundControl::Colour,
                [](const TextSettings& t) { return double(t.backgroundColour); },
                [](TextSettings& t, double v) { t.backgroundColour = std::int32_t(v); }},
};

}  // namespace

std::span<const TextBinding> textPageBindings() { return kTextPage; }
const TextBinding& textContentBinding() { return kTextPage.front(); }

template <class Record, class Change>
const Binding<Record, Change>* bindingFor(std::span<const Binding<Record, Change>> rows,
                                          const PanelEvent& event) {
  for (const Binding<Record, Change>& row : rows) {
    if (!bindsControl(row, event.control)) continue;
    if (row.eventsByPage) return nullptr;
    // A switched colour's switch is clicked, its well changes colour.
    if (row.kind == BoundControl::SwitchedColour &&
        (event.kind == PanelEventKind::Clicked) != (event.control == row.colourSwitch))
      return nullptr;
    // The buttons of a toolbar are rows of their own.
    if (row.kind == BoundControl::ToolbarButton && event.kind == PanelEventKind::ToolbarButton &&
        event.value != row.button)
      continue;
    return storesOn(row.kind, event.kind) ? &row : nullptr;
  }
  return nullptr;
}

// A box that steps by the design: its spinner's step or its Enter's snap.
template <class Record, class Change>
void stepOrSnapByDesign(PanelControls& c, const Binding<Record, Change>& row, const PanelEvent& event,
                        const render::DesignContext* design) {
  if (!design) return;
  std::optional<QString> text;
  if (event.kind == PanelEventKind::Spinner && row.stepByDesign)
    text = row.stepByDesign(*design, typedNumber(c, row), event.value);
  if (event.kind == PanelEventKind::EnterKey && row.enterByDesign)
    text = row.enterByDesign(*design, typedNumber(c, row));
  if (text) c.setText(row.control, *text);
}

template <class Record, class Change>
void prepareStore(PanelControls& c, const Binding<Record, Change>& row, const PanelEvent& event,
                  const render::DesignContext* design) {
  if (row.beforeStore) row.beforeStore(c);
  if (row.stepByDesign || row.enterByDesign)
    stepOrSnapByDesign(c, row, event, design);
  else if (event.kind == PanelEventKind::Spinner)
    stepBound(c, row, event.value);
  if (row.kind == BoundControl::FontSize) showFontSizeAsRead(c, row.control);
  if (event.kind == PanelEventKind::EnterKey && row.kind == BoundControl::Number && row.formatsBeforeStore)
    showBound(c, row, boundValue(c, row));
  // The radio clicked is the one on, whoever raised the click.
  if (row.kind == BoundControl::Radio && event.kind == PanelEventKind::Clicked) {
    const auto radio = std::find(row.radios.begin(), row.radios.end(), event.control);
    showBound(c, row, double(radio - row.radios.begin()));
  }
  if (row.kind != BoundControl::SwitchedColour) return;
  bool on = true;  // a colour chosen in the well
  if (event.control == row.colourSwitch) {
    on = !c.enabled(row.control);
    c.setEnabled(row.control, on);
  }
  if (on && c.colour(row.control) == 0) c.setColour(row.control, kSwitchedBlack);
}

// A Text row's store: leaving the box keeps what was typed there; an
// unchanged text is no change, and a box its mode locks holds nothing typed.
template <class Record>
BoundStore storeText(const PanelControls& c, const Binding<Record>& row, const PanelEvent& event,
                     Record* record, std::string* refused) {
  if (!record) return BoundStore::Ignored;
  const std::string typed = boundText(c, row);
  if (event.kind == PanelEventKind::FocusLost && (!c.enabled(row.control) || typed == row.readText(*record)))
    return BoundStore::Ignored;
  if (row.refusal)
    if (std::optional<std::string> why = row.refusal(*record, typed)) {
      if (refused) *refused = std::move(*why);
      return BoundStore::Refused;
    }
  row.writeText(*record, typed);
  return BoundStore::Stored;
}

template <class Record>
BoundStore storeBinding(PanelControls& c, const Binding<Record>& row, const PanelEvent& event, Record* record,
                        std::string* refused) {
  if (row.kind == BoundControl::Text) return storeText(c, row, event, record, refused);
  if (row.quietWhileSuppressed && platform::controlEventsSuppressed()) return BoundStore::Ignored;
  // The box steps with or without a record to store into.
  prepareStore(c, row, event);
  if (!record) return BoundStore::Ignored;
  const double before = row.read(*record);
  row.write(*record, boundValue(c, row));
  if (row.unchangedIsNoChange && row.read(*record) == before) return BoundStore::Unchanged;
  return BoundStore::Stored;
}

template <class Record>
void settleBinding(PanelControls& c, const Binding<Record>& row, const PanelEvent& event) {
  if (event.kind == PanelEventKind::EnterKey && row.kind == BoundControl::Number)
    showBound(c, row, boundValue(c, row));
}

// A number typed as it is shown is not above a bound it equals.
constexpr double kBoundSlack = 1e-7;

template <class Record, class Change>
bool refusedByBound(const PanelControls& c, const Binding<Record, Change>& row, const PanelEvent& event) {
  if (row.kind != BoundControl::Number || !row.above) return false;
  const bool down = event.kind == PanelEventKind::Spinner && event.value != 1;
  return (event.kind == PanelEventKind::EnterKey || down) && boundValue(c, row) <= *row.above + kBoundSlack;
}

template <class Record, class Change>
void settleNumber(PanelControls& c, const Binding<Record, Change>& row, const PanelEvent& event) {
  if (row.kind == BoundControl::Number && event.kind == PanelEventKind::EnterKey && row.formatsAfterStore)
    showBound(c, row, boundValue(c, row));
}

template const TextBinding* bindingFor(std::span<const TextBinding>, const PanelEvent&);
template const BarcodeBinding* bindingFor(std::span<const BarcodeBinding>, const PanelEvent&);
template const EanUpcBinding* bindingFor(std::span<const EanUpcBinding>, const PanelEvent&);
template const Code2DBinding* bindingFor(std::span<const Code2DBinding>, const PanelEvent&);
template const Code2DTextBinding* bindingFor(std::span<const Code2DTextBinding>, const PanelEvent&);
template const LabelPageBinding* bindingFor(std::span<const LabelPageBinding>, const PanelEvent&);
template const PictureBinding* bindingFor(std::span<const PictureBinding>, const PanelEvent&);
template void prepareStore(PanelControls&, const LabelPageBinding&, const PanelEvent&,
                           const render::DesignContext*);
template void prepareStore(PanelControls&, const PictureBinding&, const PanelEvent&,
                           const render::DesignContext*);
template BoundStore storeBinding(PanelControls&, const TextBinding&, const PanelEvent&,
                                 document::TextSettings*, std::string*);
template void prepareStore(PanelControls&, const BarcodeBinding&, const PanelEvent&,
                           const render::DesignContext*);
template void prepareStore(PanelControls&, const EanUpcBinding&, const PanelEvent&,
                           const render::DesignContext*);
template void prepareStore(PanelControls&, const Code2DBinding&, const PanelEvent&,
                           const render::DesignContext*);
template void prepareStore(PanelControls&, const Code2DTextBinding&, const PanelEvent&,
                           const render::DesignContext*);
template bool refusedByBound(const PanelControls&, const BarcodeBinding&, const PanelEvent&);
template bool refusedByBound(const PanelControls&, const EanUpcBinding&, const PanelEvent&);
template void settleNumber(PanelControls&, const BarcodeBinding&, const PanelEvent&);
template void settleNumber(PanelControls&, const EanUpcBinding&, const PanelEvent&);
template void settleBinding(PanelControls&, const TextBinding&, const PanelEvent&);

using ParagraphBinding = Binding<document::ParagraphSettings>;
template const ParagraphBinding* bindingFor(std::span<const ParagraphBinding>, const PanelEvent&);
template BoundStore storeBinding(PanelControls&, const ParagraphBinding&, const PanelEvent&,
                                 document::ParagraphSettings*, std::string*);

}  // namespace qb::editor
