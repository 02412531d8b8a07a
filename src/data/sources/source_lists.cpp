#include "data/sources/source_lists.h"

#include <algorithm>
#include <optional>

#include "data/object_content.h"
#include "data/sources/bound_members.h"
#include "data/sources/kind_table.h"
#include "document/object_names.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data {

using document::LabelDocument;
using document::ObjectType;

int findDataSourceObject(const LabelDocument& document, std::string_view name) {
  for (std::size_t i = 0; i < document.objectList.size(); ++i) {
    const document::LayerEntry& entry = document.objectList[i];
    if (entry.name == name && entry.object.dataSource().kind != 0) return static_cast<int>(i + 1);
  }
  return -1;
}

std::int32_t sourceFieldNumber(const LabelDocument& document, int sourceIndex, int position) {
  if (sourceIndex < 1 || sourceIndex > static_cast<int>(document.objectList.size())) return 0;
  const document::DataSourceDef& def =
      document.objectList[static_cast<std::size_t>(sourceIndex - 1)].object.dataSource();
  if (def.kind == static_cast<std::int32_t>(document::DataSourceKind::TextFile)) return position;
  const document::IntList* numbers = sourceFieldNumbers(def);
  if (!numbers || position < 1 || position > static_cast<int>(numbers->size())) return 0;
  return (*numbers)[static_cast<std::size_t>(position - 1)];
}

namespace {

// The field number of a chosen field of a source, by the field's name;
// nothing when the source does not choose it.
std::optional<std::int32_t> chosenFieldNumber(const LabelDocument& document, int source,
                                              const std::string& fieldName) {
  const auto& names =
      document.objectList[static_cast<std::size_t>(source - 1)].object.dataSource().fieldNames;
  const auto field = std::find(names.begin(), names.end(), fieldName);
  if (field == names.end()) return std::nullopt;
  return sourceFieldNumber(document, source, static_cast<int>(field - names.begin()) + 1);
}

void repairOne(LabelDocument& document, BoundMembers bound) {
  if (!bound.mode || *bound.mode != bound.sourceMode) return;
  const int source = findDataSourceObject(document, *bound.sourceName);
  if (source > 0) {
    // A label of an older version stored no field name: its number is all
    // the binding has, and it keeps it.
    if (bound.fieldName->empty()) return;
    if (const auto number = chosenFieldNumber(document, source, *bound.fieldName)) {
      *bound.fieldNumber = *number;
      return;
    }
  }
  *bound.mode = bound.plainMode;
  bound.sourceName->clear();
  bound.fieldName->clear();
}

// A data-source element of combined data reads its chosen field where the
// source's definition puts it now; an element whose field the definition
// does not choose is left to the print, which asks the source itself.
void repairElements(LabelDocument& document, document::LabelObject& object) {
  if (!isCombinedObject(object)) return;
  for (document::CombinedElement& element : *combinedList(object)) {
    if (element.kind != static_cast<std::int32_t>(document::CombinedElementKind::SourceField)) continue;
    const int source = findDataSourceObject(document, element.source.sourceName);
    if (source < 1 || element.source.fieldName.empty()) continue;
    if (const auto number = chosenFieldNumber(document, source, element.source.fieldName))
      element.source.fieldNumber = *number;
  }
}

bool isSource(const document::LayerEntry& entry) {
  return entry.object.objectType() == ObjectType::DataSource;
}

std::string tr(const char* utf8) { return text::translated(platform::gbk(utf8)); }

}  // namespace

void repairSourceBindings(LabelDocument& document) {
  for (document::LayerEntry& entry : document.objectList) {
    repairOne(document, boundMembers(entry.object));
    repairElements(document, entry.object);
  }
}

std::vector<PickerItem> sourcePickerItems(const LabelDocument& document) {
  std::vector<PickerItem> items = {{tr("＠不连接"), 0}};
  for (std::size_t i = 0; i < document.objectList.size(); ++i)
    if (isSource(document.objectList[i]))
      items.push_back({document.objectList[i].name, static_cast<std::int32_t>(i + 1)});
  return items;
}

SourceTree buildSourceTree(const LabelDocument& document) {
  SourceTree tree;
  tree.nodes.push_back({tr("全部数据源"), 0, 0, -1});
  for (std::size_t i = 0; i < document.objectList.size(); ++i) {
    const document::LayerEntry& entry = document.objectList[i];
    if (!isSource(entry)) continue;
    const auto position = static_cast<std::int32_t>(i + 1);
    const int sourceNode = static_cast<int>(tree.nodes.size());
    if (position == document.currentObject) tree.currentItem = sourceNode;
    const document::DataSourceDef& def = entry.object.dataSource();
    tree.nodes.push_back({document::objectDisplayName(entry), 2, position, 0});
    tree.nodes.push_back(
        {tr("类型: ") + text::translated(kindDisplayName(def.kind)), 1, position, sourceNode});
    tree.nodes.push_back({tr("记录数: ") + std::to_string(def.recordCount), 1, position, sourceNode});
    tree.nodes.push_back({tr("字段数: ") + std::to_string(def.fieldNames.size()), 1, position, sourceNode});
  }
  return tree;
}

}  // namespace qb::data
