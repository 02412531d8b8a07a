#include "data/ui/binding_page.h"

#include "data/sources/bound_members.h"
#include "data/sources/source_lists.h"
#include "document/object_names.h"

namespace qb::data {

using document::LabelDocument;
using document::ObjectType;

namespace {

constexpr std::int32_t kLeaveAlone = -1;
constexpr std::int32_t kUnbind = -2;

const document::LayerEntry* entryAt(const LabelDocument& document, int index) {
  if (index < 1 || index > static_cast<int>(document.objectList.size())) return nullptr;
  return &document.objectList[static_cast<std::size_t>(index - 1)];
}

bool bindable(ObjectType type) {
  for (ObjectType t : {ObjectType::Barcode, ObjectType::Code2D, ObjectType::Paragraph, ObjectType::Text,
                       ObjectType::Picture})
    if (type == t) return true;
  return false;
}

// The binding of an object read without changing it.
struct BindingView {
  std::int32_t mode = 0;
  std::string sourceName;
  std::int32_t fieldNumber = 0;
};

BindingView bindingOf(const document::LabelObject& object) {
  document::LabelObject copy = object;
  const BoundMembers bound = boundMembers(copy);
  if (!bound.mode) return {};
  return {*bound.mode, *bound.sourceName, *bound.fieldNumber};
}

std::int32_t initialChoice(const document::LabelObject& object, const std::string& sourceName) {
  const BindingView binding = bindingOf(object);
  if (binding.sourceName == sourceName) return binding.fieldNumber;
  if (object.objectType() == ObjectType::Picture) return binding.mode >= 3 ? kLeaveAlone : kUnbind;
  return binding.mode != 0 ? kLeaveAlone : kUnbind;
}

}  // namespace

std::vector<FieldItem> bindingPageFields(const LabelDocument& document, int sourceIndex) {
  std::vector<FieldItem> fields;
  const document::LayerEntry* source = entryAt(document, sourceIndex);
  if (!source) return fields;
  const auto& names = source->object.dataSource().fieldNames;
  for (std::size_t i = 0; i < names.size(); ++i)
    fields.push_back({names[i], sourceFieldNumber(document, sourceIndex, static_cast<int>(i + 1))});
  return fields;
}

std::vector<BindingChoiceItem> bindingPageObjects(const LabelDocument& document, int sourceIndex) {
  std::vector<BindingChoiceItem> items;
  const document::LayerEntry* source = entryAt(document, sourceIndex);
  if (!source) return items;
  for (const document::LayerEntry& entry : document.objectList) {
    if (!bindable(entry.object.objectType()) || !entry.lockPassword.empty()) continue;
    items.push_back({document::objectDisplayName(entry), initialChoice(entry.object, source->name)});
  }
  return items;
}

std::string objectPreviewText(const LabelDocument& document, int index) {
  const document::LayerEntry* entry = entryAt(document, index);
  if (!entry) return {};
  const document::LabelObject& o = entry->object;
  switch (o.objectType()) {
    case ObjectType::Barcode:
      return o.barcode().data;
    case ObjectType::Code2D:
      return o.code2d().data;
    case ObjectType::Paragraph:
      return o.paragraph().text;
    case ObjectType::Text:
      return o.text().text;
    case ObjectType::Picture:
      return o.picture().path;
    default:
      return {};
  }
}

std::int32_t choiceWithoutField(const LabelDocument& document, const std::string& objectText,
                                int sourceIndex) {
  const document::LayerEntry* source = entryAt(document, sourceIndex);
  const document::LayerEntry* entry = entryAt(document, findObjectIndexByName(document, objectText));
  if (!entry) return kUnbind;
  const std::string bound = bindingOf(entry->object).sourceName;
  const bool otherSource = !bound.empty() && (!source || bound != source->name);
  return otherSource ? kLeaveAlone : kUnbind;
}

}  // namespace qb::data
