#pragma once
// The events a page's binding table answers (see value_bindings.h for the
// table, its fill and its store), and the text page's table: a value has
// one road in and one road out.
#include <span>

#include "document/text_settings.h"
#include "editor/panel/value_bindings.h"
#include "editor/properties/panel_events.h"

namespace qb::editor {

using TextBinding = Binding<document::TextSettings>;

// The text page's value controls.
std::span<const TextBinding> textPageBindings();
// The row of the text page's content box (内容).
const TextBinding& textContentBinding();

// The row of the table that answers `event`: the row of its control, for
// the event its kind stores on; null for any other event.
template <class Record, class Change>
const Binding<Record, Change>* bindingFor(std::span<const Binding<Record, Change>> rows,
                                          const PanelEvent& event);

// What the row's control does before its event stores: what the row sets
// before a store first, then a spinner steps its box, a font size is shown
// as read, an Enter formats a number that is stored as shown, a radio
// clicked is the one on, a colour switch turns its well on or off, and a
// black chosen is kept apart from none. A box that steps by the design
// steps and snaps by `design`, and is left as it is without one.
template <class Record, class Change>
void prepareStore(PanelControls& controls, const Binding<Record, Change>& row, const PanelEvent& event,
                  const render::DesignContext* design = nullptr);

// What the store of `event` to `row` did.
enum class BoundStore { Stored, Unchanged, Ignored, Refused };

// The store of a row's event: a spinner's step first, then the control's
// value into `record`. A text the row refuses is not stored, and `refused`
// (when given) receives the message that says why.
template <class Record>
BoundStore storeBinding(PanelControls& controls, const Binding<Record>& row, const PanelEvent& event,
                        Record* record, std::string* refused = nullptr);
// After a store has been shown: an Enter shows a number formatted again.
template <class Record>
void settleBinding(PanelControls& controls, const Binding<Record>& row, const PanelEvent& event);

// Whether a Number row's bound from below refuses `event`: nothing is to be
// stored, and the box keeps its text.
template <class Record, class Change>
bool refusedByBound(const PanelControls& controls, const Binding<Record, Change>& row,
                    const PanelEvent& event);
// After a page stored a Number row's Enter: the number formatted, when the row asks.
template <class Record, class Change>
void settleNumber(PanelControls& controls, const Binding<Record, Change>& row, const PanelEvent& event);

}  // namespace qb::editor
