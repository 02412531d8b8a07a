#include "data/run/record_numbers.h"

#include "data/object_content.h"
#include "data/sources/kind_table.h"
#include "data/sources/range_rules.h"
#include "data/sources/source_lists.h"
#include "document/bound_source.h"

namespace qb::data {

std::string contentSourceName(const document::LabelDocument& document, int objectIndex) {
  if (objectIndex < 1 || objectIndex > static_cast<int>(document.objectList.size())) return {};
  const document::LabelObject& object = document.objectList[static_cast<std::size_t>(objectIndex - 1)].object;
  if (const std::string* name = document::boundSourceName(const_cast<document::LabelObject&>(object)))
    return *name;
  if (!isCombinedObject(object)) return {};
  for (const document::CombinedElement& element : *combinedList(object))
    if (element.kind == static_cast<std::int32_t>(document::CombinedElementKind::SourceField))
      return element.source.sourceName;
  return {};
}

std::int32_t sourceRecordNumber(const document::LabelDocument& document, int objectIndex,
                                std::int32_t record) {
  const std::string name = contentSourceName(document, objectIndex);
  if (name.empty() || record < 1) return 0;
  const int source = findDataSourceObject(document, name);
  if (source < 1) return record;
  const document::DataSourceDef& def =
      document.objectList[static_cast<std::size_t>(source - 1)].object.dataSource();
  const KindTraits* traits = kindTraits(def.kind);
  return traits ? record + rangeStartOffset(sourceRange(def), traits->queryForm) : record;
}

}  // namespace qb::data
