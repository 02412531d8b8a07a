#pragma once
// The end of the data-source wizard: the new source placed beside the label
// and the objects bound to its fields as the user chose on the binding page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/label_document.h"

namespace qb::data {

// What the user chose for one listed object (the binding page's list).
struct BindingChoiceItem {
  std::string objectText;  // the object's name or display name
  std::int32_t choice;     // 0 or more: bind to that field number; -1 leave; -2 unbind
};

// One field of the source as the binding page lists it.
struct FieldItem {
  std::string name;
  std::int32_t number;
};

// Writes the choices into the objects, binding them to the source at
// `sourceIndex` (1-based). Types without a binding are left alone.
void bindObjectsToSource(document::LabelDocument& document, int sourceIndex,
                         const std::vector<BindingChoiceItem>& choices, const std::vector<FieldItem>& fields);

struct WizardFinish {
  bool editMode = false;  // the wizard edited an existing source, which then stays where it is
  std::vector<BindingChoiceItem> choices{};  // empty when the page had no object to bind
  std::vector<FieldItem> fields{};
  std::function<void()> listsChanged{};  // refills the pickers and the tree, redraws
  std::function<void()> takeSnapshot{};  // one undo step for the source and its bindings
  std::function<void()> closeWizard{};
  std::function<void()> showSelection{};  // the property panel of the current object
};

// Finishes the wizard for the source at currentObject: a new source that
// still lies at the origin goes to its place in the row of sources.
void finishSourceWizard(document::LabelDocument& document, const WizardFinish& finish);

// The last object whose name or display name is the text; 0 when none.
int findObjectIndexByName(const document::LabelDocument& document, const std::string& text);

}  // namespace qb::data
