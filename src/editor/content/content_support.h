#pragma once
// What the content-mode handlers of every page share: the object they work
// on, how they read a number box, how they empty a combined-data list and
// the refresh that follows a stored change.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "document/label_document.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class CanvasEditor;
class PanelControls;

// The current object when it may be changed: nullptr for none or a hidden
// one; a locked one shows its values again and gives nullptr.
document::LayerEntry* changeableEntry(CanvasEditor& editor);
// The current object, whatever its state; nullptr for none.
document::LayerEntry* currentEntry(CanvasEditor& editor);

// The number a box holds, read as a decimal and truncated toward zero; 0
// when it holds none.
int boxNumber(const PanelControls& c, platform::ControlName box);

// True when the text is empty once its blanks are removed.
bool blankText(const QString& text);

// Empties the list; true when it held an element (a fresh record's blank
// placeholder does not count).
bool emptyCombinedList(document::CombinedElementList& list);
// The elements a user made, without the blank placeholder.
document::CombinedElementList madeCombinedElements(const document::CombinedElementList& list);

// The data-source choices asked for when the combo has none yet.
void ensureSourceChoices(CanvasEditor& editor, platform::ControlName sourceCombo);

// A data-source combo's choice: the chosen source's fields listed in the
// field combo, or, for "＠不连接" (item 0), the field combo emptied and
// enabled; true for "＠不连接".
bool showFieldsOfChosenSource(CanvasEditor& editor, platform::ControlName sourceCombo,
                              platform::ControlName fieldCombo);

// The source and field a field combo's choice names (GBK); nothing when no
// field is chosen.
struct FieldChoice {
  std::string sourceName;
  std::string fieldName;
  int position = 0;  // 0-based in the field combo
};
std::optional<FieldChoice> chosenField(const PanelControls& c, platform::ControlName sourceCombo,
                                       platform::ControlName fieldCombo);

// The members a field choice binds: a record's SourceBinding, or the
// picture's own three.
struct BindingMembers {
  std::string& sourceName;
  std::string& fieldName;
  std::int32_t& fieldNumber;
};
BindingMembers bindingMembers(document::SourceBinding& binding);
// What the field number becomes when no data source has the chosen name.
enum class MissingSource { NumberZero, NumberKept };
// The one store of a field choice on every page: the source's and the
// field's names, and the field's number among the source's chosen fields.
void storeFieldChoice(const document::LabelDocument& doc, const FieldChoice& field, BindingMembers to,
                      MissingSource missing = MissingSource::NumberZero);

// The redraw, the undo snapshot and the size readout, in that order.
void refreshAfterChange(CanvasEditor& editor);

}  // namespace qb::editor
