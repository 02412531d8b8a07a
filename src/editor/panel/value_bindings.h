#pragma once
// A panel page as a view of its record: the page's binding table names its
// value controls, the record member each edits and the kind of control, and
// from the table alone follow the fill (members into controls) and the
// store (controls into members). Shared by the object pages and by the
// tools, which keep what the page shows as the defaults of the next object.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "document/colours.h"
#include "editor/panel/font_size_combo.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_names.h"

namespace qb::render {
class DesignContext;
}

namespace qb::editor {

enum class BoundControl {
  Number,      // an edit box showing the member with `decimals`; Enter and its spinner store
  Check,       // a check box: on is 1, off 0; a click stores
  ComboIndex,  // a combo's current index; a choice stores
  ComboItem,   // a combo shown at the index `read` gives, storing its chosen item's value
  Colour,      // a colour well; a new colour stores
  // A group of radio buttons (`radios`): the member is the position of the
  // one that is on (-1 none); a click of one stores.
  Radio,
  // A colour well that a check box (`colourSwitch`) turns on: with the well
  // off the member holds no colour, and a black chosen is kept apart from
  // it. A click of the switch or a new colour stores.
  SwitchedColour,
  // A text box showing the member's text: Enter stores, and leaving the box
  // stores a changed text unless the box is locked (not enabled).
  Text,
  // A combo shown at the first item whose value is the member's (left as it
  // is when no item has it), storing its chosen item's value.
  ComboValue,
  // One checkable button (`button`) of a toolbar: pressed is 1, not 0; a
  // press of it stores.
  ToolbarButton,
  // A combo of font faces showing the first face that begins with the
  // member's text (letter case ignored), else the first that begins with
  // "Arial"; a choice stores the chosen face's text. Read and written as a
  // Text row is.
  FontFace,
  // A font-size combo shown at the last item whose value is the member's
  // (else the number in its box); Enter or a choice stores the size it
  // reads (font_size_combo.h), shown as read first.
  FontSize,
  // A combo of numbers shown at the first item whose text begins with the
  // member as a plain number (none chosen when no item does); a choice
  // stores the chosen item's number.
  ComboNumber,
};

// What shows a stored change besides its undo step.
enum BindingEffect : unsigned {
  kNoEffect = 0,
  kRedraw = 1,            // the canvas drawn again
  kSizeReadout = 2,       // the size readout of the status bar
  kGlobalFontCombos = 4,  // the global font toolbar's combos
  kPositionReadout = 8,   // the position readout of the status bar
  kToolbarFontSize = 16,  // the toolbar's size combo shows a stored size
};

// `Change` is what a store writes into: the record itself, or a partial
// change record of the page whose own rules then apply it to the record.
template <class Record, class Change = Record>
struct Binding {
  platform::ControlName control;
  const char* member;  // the record member, as the code names it
  BoundControl kind;
  // The member as the control shows it, and the control's value into the
  // member (a check's 0 or 1, a combo's index or item value, a colour, a
  // number). A row may read members stored by the rows before it.
  double (*read)(const Record&) = nullptr;
  void (*write)(Change&, double) = nullptr;
  unsigned effects = kRedraw;
  int decimals = 2;   // a Number's places
  double step = 0.1;  // a Number's spinner step
  // A store of the value the member holds takes no undo step.
  bool unchangedIsNoChange = false;
  // A click that arrives while control events are held back stores nothing.
  bool quietWhileSuppressed = false;
  // A Text row's member in the label's encoding and a typed text into it,
  // in place of `read` and `write`.
  std::string (*readText)(const Record&) = nullptr;
  void (*writeText)(Change&, const std::string&) = nullptr;
  // Why the member cannot hold a typed text (the message to show), or none.
  std::optional<std::string> (*refusal)(const Record&, const std::string&) = nullptr;
  // An Enter shows a Number formatted before the store, which takes the
  // number as shown (rounded to `decimals`).
  bool formatsBeforeStore = false;
  // A Number's bounds: a number typed or stepped beyond one is the bound.
  double minimum = -std::numeric_limits<double>::infinity();
  double maximum = std::numeric_limits<double>::infinity();
  // A Number whose box is read as its leading whole number ("2.7" is 2).
  bool wholeNumber = false;
  // A Radio row's buttons, by the position the member holds; `control` is
  // the first of them.
  std::span<const platform::ControlName> radios = {};
  // A SwitchedColour row's check box; `control` is its colour well.
  platform::ControlName colourSwitch = {};
  // An Enter shows a Number formatted after the store.
  bool formatsAfterStore = false;
  // A Number's bound from below: while its box holds a value not above it,
  // an Enter stores nothing and the spinner does not step down.
  std::optional<double> above = std::nullopt;
  // A ToolbarButton row's button, by position from 0.
  int button = 0;
  // What the member's value sets in the page's other controls (what they
  // offer, what they list), once the row's control shows it or stores it.
  void (*follow)(PanelControls&, double value) = nullptr;
  // What a stored text sets outside the page (the toolbar's font combo),
  // once the change is applied.
  void (*showStored)(PanelControls&, const QString& text) = nullptr;
  // What an event of the row's control sets in the page's other controls
  // before its value is read and stored; never on a fill.
  void (*beforeStore)(PanelControls&) = nullptr;
  // A Number whose spinner and Enter follow the driver the design is made
  // for: the box's text after a step from the number it shows (`direction`
  // −1 down), and after an Enter; none leaves the box as it is.
  std::optional<QString> (*stepByDesign)(const render::DesignContext&, double shown, int direction) = nullptr;
  std::optional<QString> (*enterByDesign)(const render::DesignContext&, double typed) = nullptr;
  // The page's own rules answer the control's events (a symbology chosen
  // shapes the whole page; typed data meets the symbology's entry checks):
  // the row is the road of the fill and of the tools' defaults, and no
  // event of its control stores through it.
  bool eventsByPage = false;
};

// A Number's `decimals` for a box that shows its number as a plain number
// (no places added, none cut but the seventh digit's).
inline constexpr int kPlainNumber = -1;

// The face a font face combo falls back to when it lists none beginning
// with the member's.
inline constexpr const char* kFallbackFace = "Arial";

// The position of the radio a page checks for a stored rotation among its
// 0°, 90°, 180° and 270° radios: any other rotation is shown as 270°.
inline double rotationPosition(int degrees) {
  return degrees == 0 ? 0 : degrees == 90 ? 1 : degrees == 180 ? 2 : 3;
}
// The rotation a page's radio at `position` stands for: with none of them
// on (a page not yet shown) it is 270°, as a stored rotation of no radio is.
inline int rotationAt(double position) { return position >= 0 && position < 3 ? int(position) * 90 : 270; }

// The colour a switched colour well holds for black, which is kept apart
// from "no colour".
inline constexpr std::int32_t kSwitchedBlack = 0x01000000;

// Whether `control` is one of the row's controls.
template <class Record, class Change>
bool bindsControl(const Binding<Record, Change>& row, platform::ControlName control) {
  if (row.kind == BoundControl::Radio)
    return std::find(row.radios.begin(), row.radios.end(), control) != row.radios.end();
  return control == row.control || (row.kind == BoundControl::SwitchedColour && control == row.colourSwitch);
}

// The text of a combo's chosen item; empty with none chosen.
inline QString chosenItemText(const PanelControls& c, platform::ControlName combo) {
  const int index = c.currentIndex(combo);
  return index >= 0 ? c.itemText(combo, index) : QString();
}

// A text row's member as its control shows it.
inline bool holdsText(BoundControl kind) {
  return kind == BoundControl::Text || kind == BoundControl::FontFace;
}

// The text a Text row's box holds or a FontFace row's combo has chosen.
template <class Record, class Change>
QString controlText(const PanelControls& c, const Binding<Record, Change>& row) {
  return row.kind == BoundControl::FontFace ? chosenItemText(c, row.control) : c.text(row.control);
}

// The same in the label's encoding.
template <class Record, class Change>
std::string boundText(const PanelControls& c, const Binding<Record, Change>& row) {
  return toGbk(controlText(c, row));
}

// The number a Number row's box holds as typed, before its bounds.
template <class Record, class Change>
double typedNumber(const PanelControls& c, const Binding<Record, Change>& row) {
  const QString text = c.text(row.control);
  return row.wholeNumber ? double(wholeNumberOf(text)) : numberOf(text);
}

// The value the row's control holds (what a store would write).
template <class Record, class Change>
double boundValue(const PanelControls& c, const Binding<Record, Change>& row) {
  switch (row.kind) {
    case BoundControl::Number:
      return std::clamp(typedNumber(c, row), row.minimum, row.maximum);
    case BoundControl::Check:
      return c.checked(row.control) ? 1 : 0;
    case BoundControl::ComboIndex:
      return c.currentIndex(row.control);
    case BoundControl::ComboItem:
      return selectedItemValue(c, row.control);
    case BoundControl::Colour:
      return c.colour(row.control);
    case BoundControl::Radio:
      for (size_t i = 0; i < row.radios.size(); ++i)
        if (c.checked(row.radios[i])) return double(i);
      return -1;
    case BoundControl::SwitchedColour:
      return c.enabled(row.control) ? c.colour(row.control) : document::kNoColour;
    case BoundControl::ComboValue:
      return selectedItemValue(c, row.control);
    case BoundControl::ToolbarButton:
      return c.buttonChecked(row.control, row.button) ? 1 : 0;
    case BoundControl::FontSize:
      return fontSizeShown(c, row.control);
    case BoundControl::ComboNumber:
      return numberOf(chosenItemText(c, row.control));
    case BoundControl::Text:
    case BoundControl::FontFace:
      break;  // a text, not a number: see boundText
  }
  return 0;
}

// The row's control shows `value` as `read` gives it.
template <class Record, class Change>
void showBound(PanelControls& c, const Binding<Record, Change>& row, double value) {
  switch (row.kind) {
    case BoundControl::Number:
      c.setText(row.control,
                row.decimals == kPlainNumber ? plainNumber(value) : fixedText(value, row.decimals));
      break;
    case BoundControl::Check:
      c.setChecked(row.control, value != 0);
      break;
    case BoundControl::ComboIndex:
    case BoundControl::ComboItem:
      c.setCurrentIndex(row.control, int(value));
      break;
    case BoundControl::Colour:
      c.setColour(row.control, std::int32_t(value));
      break;
    case BoundControl::Radio:
      for (platform::ControlName radio : row.radios) c.setChecked(radio, false);
      if (value >= 0 && value < double(row.radios.size())) c.setChecked(row.radios[size_t(value)], true);
      break;
    case BoundControl::SwitchedColour: {
      const bool on = std::int32_t(value) != document::kNoColour;
      c.setChecked(row.colourSwitch, on);
      c.setEnabled(row.control, on);
      if (on) c.setColour(row.control, std::int32_t(value));
      break;
    }
    case BoundControl::ComboValue:
      selectFirstItemByValue(c, row.control, int(value));
      break;
    case BoundControl::ToolbarButton:
      c.setButtonChecked(row.control, row.button, value != 0);
      break;
    case BoundControl::FontSize:
      selectComboItemByValue(c, row.control, int(value));
      break;
    case BoundControl::ComboNumber:
      selectComboItemByPrefix(c, row.control, plainNumber(value));
      break;
    case BoundControl::Text:
    case BoundControl::FontFace:
      break;  // shown from its text: see showMember
  }
}

// The row's control shows its member of `record`, and the controls that
// follow it what the member's value sets in them.
template <class Record, class Change>
void showMember(PanelControls& c, const Binding<Record, Change>& row, const Record& record) {
  if (row.kind == BoundControl::Text) {
    c.setText(row.control, fromGbk(row.readText(record)));
    return;
  }
  if (row.kind == BoundControl::FontFace) {
    int index = findItemByPrefix(c, row.control, fromGbk(row.readText(record)));
    if (index < 0) index = findItemByPrefix(c, row.control, QString::fromLatin1(kFallbackFace));
    c.setCurrentIndex(row.control, index);
    return;
  }
  showBound(c, row, row.read(record));
  if (row.follow) row.follow(c, row.read(record));
}

// A store's value shown in the controls that follow the row, before the
// change is applied (whose rules may read them).
template <class Record, class Change>
void followBound(PanelControls& c, const Binding<Record, Change>& row) {
  if (row.follow) row.follow(c, boundValue(c, row));
}

// The row's control into its member of `record` (or of the change).
template <class Record, class Change>
void storeMember(const PanelControls& c, const Binding<Record, Change>& row, Change& record) {
  if (holdsText(row.kind))
    row.writeText(record, boundText(c, row));
  else
    row.write(record, boundValue(c, row));
}

// After a store has been applied: what the stored value sets outside the page.
template <class Record, class Change>
void showStoredOutside(PanelControls& c, const Binding<Record, Change>& row) {
  if (row.showStored) row.showStored(c, controlText(c, row));
  if ((row.effects & kToolbarFontSize) && c.has(main_window::全局字号组合框))
    selectComboItemByValue(c, main_window::全局字号组合框, int(boundValue(c, row)));
}

// A Number row's box stepped by its spinner, up when `direction` is 1.
template <class Record, class Change>
void stepBound(PanelControls& c, const Binding<Record, Change>& row, int direction) {
  const double stepped = typedNumber(c, row) + (direction == 1 ? row.step : -row.step);
  c.setText(row.control, fixedText(std::clamp(stepped, row.minimum, row.maximum), row.decimals));
}

// Every row's control shows its member of `record`.
template <class Record, class Change>
void fillBindings(PanelControls& c, std::span<const Binding<Record, Change>> rows, const Record& record) {
  for (const Binding<Record, Change>& row : rows) showMember(c, row, record);
}

// Every row's control into its member of `record` (or of the change), in
// the table's order.
template <class Record, class Change>
void storeBindings(const PanelControls& c, std::span<const Binding<Record, Change>> rows, Change& record) {
  for (const Binding<Record, Change>& row : rows) storeMember(c, row, record);
}

}  // namespace qb::editor
