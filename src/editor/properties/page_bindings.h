#pragma once
// The property panel's pages as views of their records: each page's binding
// table names its value controls, the record member each edits and the kind
// of control, and from the table alone follow the fill (member into
// control), the store (control into member) and the events a store answers.
// A value has one road in and one road out.
#include <cstdint>
#include <span>

#include "document/text_settings.h"
#include "editor/panel/panel_controls.h"
#include "editor/properties/panel_events.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

enum class BoundControl {
  Number,      // an edit box showing the member with `decimals`; Enter and its spinner store
  Check,       // a check box: on is 1, off 0; a click stores
  ComboIndex,  // a combo's current index; a choice stores
  Colour,      // a colour well; a new colour stores
};

// What shows a stored change besides its undo step.
enum BindingEffect : unsigned {
  kNoEffect = 0,
  kRedraw = 1,       // the canvas drawn again
  kSizeReadout = 2,  // the size readout of the status bar
};

template <class Record>
struct Binding {
  platform::ControlName control;
  const char* member;  // the record member, as the code names it
  BoundControl kind;
  // The member as the control shows it, and the control's value into the
  // member (a check's 0 or 1, a combo's index, a colour, a number).
  double (*read)(const Record&);
  void (*write)(Record&, double);
  unsigned effects = kRedraw;
  int decimals = 2;   // a Number's places
  double step = 0.1;  // a Number's spinner step
  // A store of the value the member holds takes no undo step.
  bool unchangedIsNoChange = false;
  // A click that arrives while control events are held back stores nothing.
  bool quietWhileSuppressed = false;
};

using TextBinding = Binding<document::TextSettings>;

// The text page's value controls.
std::span<const TextBinding> textPageBindings();

// The row of the table that answers `event`: the row of its control, for
// the event its kind stores on; null for any other event.
template <class Record>
const Binding<Record>* bindingFor(std::span<const Binding<Record>> rows, const PanelEvent& event);

// The value the row's control holds (what a store would write).
template <class Record>
double boundValue(const PanelControls& controls, const Binding<Record>& row);

// Every row's control shows its member of `record`.
template <class Record>
void fillBindings(PanelControls& controls, std::span<const Binding<Record>> rows, const Record& record);

// What the store of `event` to `row` did.
enum class BoundStore { Stored, Unchanged, Ignored };

// The store of a row's event: a spinner's step first, then the control's
// value into `record`.
template <class Record>
BoundStore storeBinding(PanelControls& controls, const Binding<Record>& row, const PanelEvent& event,
                        Record* record);
// After a store has been shown: an Enter shows the value formatted again.
template <class Record>
void settleBinding(PanelControls& controls, const Binding<Record>& row, const PanelEvent& event);

}  // namespace qb::editor
