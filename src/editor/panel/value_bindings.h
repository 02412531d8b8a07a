#pragma once
// A panel page as a view of its record: the page's binding table names its
// value controls, the record member each edits and the kind of control, and
// from the table alone follow the fill (members into controls) and the
// store (controls into members). Shared by the object pages and by the
// tools, which keep what the page shows as the defaults of the next object.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

enum class BoundControl {
  Number,      // an edit box showing the member with `decimals`; Enter and its spinner store
  Check,       // a check box: on is 1, off 0; a click stores
  ComboIndex,  // a combo's current index; a choice stores
  ComboItem,   // a combo shown at the index `read` gives, storing its chosen item's value
  Colour,      // a colour well; a new colour stores
  // A text box showing the member's text: Enter stores, and leaving the box
  // stores a changed text unless the box is locked (not enabled).
  Text,
  // A group of radio buttons (`radios`, the row's control the first), each
  // standing for a value: the one of the member's value is checked, and a
  // click of one stores the value of the one checked.
  Radios,
  // A combo shown at the first item whose value is the member's (left as it
  // is when no item has it), storing its chosen item's value.
  ComboValue,
  // One checkable button (`button`) of a toolbar: pressed is 1, not 0; a
  // press of it stores.
  ToolbarButton,
};

// One radio button of a Radios row and the value it stands for.
struct BoundRadio {
  platform::ControlName control;
  int value;
};

// What shows a stored change besides its undo step.
enum BindingEffect : unsigned {
  kNoEffect = 0,
  kRedraw = 1,            // the canvas drawn again
  kSizeReadout = 2,       // the size readout of the status bar
  kGlobalFontCombos = 4,  // the global font toolbar's combos
  kPositionReadout = 8,   // the position readout of the status bar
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
  // An Enter shows a Number formatted after the store.
  bool formatsAfterStore = false;
  // A Number's bound from below: while its box holds a value not above it,
  // an Enter stores nothing and the spinner does not step down.
  std::optional<double> above = std::nullopt;
  // A Number's least value: one below it is taken as it, and shown so.
  std::optional<double> least = std::nullopt;
  // A Radios row's buttons.
  std::span<const BoundRadio> radios = {};
  // A ToolbarButton row's button, by position from 0.
  int button = 0;
  // What the member's value sets in the page's other controls (what they
  // offer, what they list), once the row's control shows it or stores it.
  void (*follow)(PanelControls&, double value) = nullptr;
};

// The radio a page checks for a stored rotation: 0, 90 and 180 degrees as
// they are, any other as 270.
inline double shownRotation(int degrees) {
  return degrees == 0 || degrees == 90 || degrees == 180 ? degrees : 270;
}

// The text a Text row's box holds, in the label's encoding.
template <class Record, class Change>
std::string boundText(const PanelControls& c, const Binding<Record, Change>& row) {
  return toGbk(c.text(row.control));
}

// The value the row's control holds (what a store would write).
template <class Record, class Change>
double boundValue(const PanelControls& c, const Binding<Record, Change>& row) {
  switch (row.kind) {
    case BoundControl::Number:
      return numberOf(c.text(row.control));
    case BoundControl::Check:
      return c.checked(row.control) ? 1 : 0;
    case BoundControl::ComboIndex:
      return c.currentIndex(row.control);
    case BoundControl::ComboItem:
      return selectedItemValue(c, row.control);
    case BoundControl::Colour:
      return c.colour(row.control);
    case BoundControl::Radios:
      for (const BoundRadio& radio : row.radios)
        if (c.checked(radio.control)) return radio.value;
      break;
    case BoundControl::ComboValue:
      return selectedItemValue(c, row.control);
    case BoundControl::ToolbarButton:
      return c.buttonChecked(row.control, row.button) ? 1 : 0;
    case BoundControl::Text:
      break;  // a text, not a number: see boundText
  }
  return 0;
}

// The row's control shows `value` as `read` gives it.
template <class Record, class Change>
void showBound(PanelControls& c, const Binding<Record, Change>& row, double value) {
  switch (row.kind) {
    case BoundControl::Number:
      c.setText(row.control, fixedText(value, row.decimals));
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
    case BoundControl::Radios:
      for (const BoundRadio& radio : row.radios) c.setChecked(radio.control, false);
      for (const BoundRadio& radio : row.radios)
        if (radio.value == int(value)) c.setChecked(radio.control, true);
      break;
    case BoundControl::ComboValue:
      selectFirstItemByValue(c, row.control, int(value));
      break;
    case BoundControl::ToolbarButton:
      c.setButtonChecked(row.control, row.button, value != 0);
      break;
    case BoundControl::Text:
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
  showBound(c, row, row.read(record));
  if (row.follow) row.follow(c, row.read(record));
}

// A store's value shown in the controls that follow the row, before the
// change is applied (whose rules may read them).
template <class Record, class Change>
void followBound(PanelControls& c, const Binding<Record, Change>& row) {
  if (row.follow) row.follow(c, boundValue(c, row));
}

// Whether `control` is the row's control (one of its radios for a Radios row).
template <class Record, class Change>
bool boundTo(const Binding<Record, Change>& row, platform::ControlName control) {
  if (row.control == control) return true;
  for (const BoundRadio& radio : row.radios)
    if (radio.control == control) return true;
  return false;
}

// The row's control into its member of `record` (or of the change).
template <class Record, class Change>
void storeMember(const PanelControls& c, const Binding<Record, Change>& row, Change& record) {
  if (row.kind == BoundControl::Text)
    row.writeText(record, boundText(c, row));
  else
    row.write(record, boundValue(c, row));
}

// A Number row's box stepped by its spinner, up when `direction` is 1.
template <class Record, class Change>
void stepBound(PanelControls& c, const Binding<Record, Change>& row, int direction) {
  c.setText(row.control,
            fixedText(boundValue(c, row) + (direction == 1 ? row.step : -row.step), row.decimals));
}

// Every row's control shows its member of `record`.
template <class Record, class Change>
void fillBindings(PanelControls& c, std::span<const Binding<Record, Change>> rows, const Record& record) {
  for (const Binding<Record, Change>& row : rows) showMember(c, row, record);
}

// Every row's control into its member of `record`, in the table's order.
template <class Record>
void storeBindings(const PanelControls& c, std::span<const Binding<Record>> rows, Record& record) {
  for (const Binding<Record>& row : rows) storeMember(c, row, record);
}

}  // namespace qb::editor
