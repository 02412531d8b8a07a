#include "data/ui/add_source.h"

#include "data/run/source_cache.h"

namespace qb::data {

using document::ObjectType;

document::DocPoint sourcePlace(std::int32_t sourcesBefore) {
  return {600.0f * static_cast<float>(sourcesBefore), -600.0f};
}

int addDataSourceObject(document::LabelDocument& document, const document::DataSourceDef& def,
                        const AddSourceHooks& hooks) {
  const ObjectType type = ObjectType::DataSource;
  document::LayerEntry entry;
  entry.name = document::makeUniqueObjectName(document.objectList, type, "", hooks.translate);
  if (hooks.nameAdded) hooks.nameAdded(entry.name);
  entry.object.setKind(type);
  entry.object.dataSource() = def;
  entry.object.points[0] = sourcePlace(countDataSourceObjects(document));
  document.objectList.push_back(std::move(entry));
  document.currentObject = static_cast<std::int32_t>(document.objectList.size());
  document.documentModified = 1;
  if (hooks.listsChanged) hooks.listsChanged();
  return document.currentObject;
}

}  // namespace qb::data
