#include "data/ui/wizard_finish.h"

#include <algorithm>
#include <cmath>

#include "data/run/source_cache.h"
#include "data/sources/bound_members.h"
#include "data/ui/add_source.h"
#include "document/object_names.h"

namespace qb::data {

namespace {

std::string fieldNameOf(const std::vector<FieldItem>& fields, std::int32_t number) {
  const auto found =
      std::find_if(fields.begin(), fields.end(), [&](const FieldItem& f) { return f.number == number; });
  return found == fields.end() ? std::string() : found->name;
}

}  // namespace

int findObjectIndexByName(const document::LabelDocument& document, const std::string& text) {
  int found = 0;
  for (std::size_t i = 0; i < document.objectList.size(); ++i) {
    const document::LayerEntry& entry = document.objectList[i];
    if (entry.name == text || document::objectDisplayName(entry) == text) found = static_cast<int>(i + 1);
  }
  return found;
}

void bindObjectsToSource(document::LabelDocument& document, int sourceIndex,
                         const std::vector<BindingChoiceItem>& choices,
                         const std::vector<FieldItem>& fields) {
  if (sourceIndex < 1 || sourceIndex > static_cast<int>(document.objectList.size())) return;
  const std::string sourceName = document.objectList[static_cast<std::size_t>(sourceIndex - 1)].name;
  for (const BindingChoiceItem& item : choices) {
    const int index = findObjectIndexByName(document, item.objectText);
    if (index < 1 || (item.choice < 0 && item.choice != -2)) continue;
    const BoundMembers target = boundMembers(document.objectList[static_cast<std::size_t>(index - 1)].object);
    if (!target.mode) continue;
    const bool bind = item.choice >= 0;
    *target.mode = bind ? target.sourceMode : target.plainMode;
    *target.sourceName = bind ? sourceName : std::string();
    *target.fieldName = bind ? fieldNameOf(fields, item.choice) : std::string();
    *target.fieldNumber = bind ? item.choice : 0;
  }
}

void finishSourceWizard(document::LabelDocument& document, const WizardFinish& finish) {
  const int index = document.currentObject;
  if (index >= 1 && index <= static_cast<int>(document.objectList.size()) && !finish.editMode) {
    document::DocPoint& first = document.objectList[static_cast<std::size_t>(index - 1)].object.points[0];
    if (std::fabs(first.x) <= 1e-7f && std::fabs(first.y) <= 1e-7f)
      first = sourcePlace(countDataSourceObjects(document) - 1);
  }
  bindObjectsToSource(document, index, finish.choices, finish.fields);
  if (finish.listsChanged) finish.listsChanged();
  if (finish.takeSnapshot) finish.takeSnapshot();
  if (finish.closeWizard) finish.closeWizard();
  if (finish.showSelection) finish.showSelection();
}

}  // namespace qb::data
