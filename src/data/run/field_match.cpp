#include "data/run/field_match.h"

#include <algorithm>
#include <map>

#include "data/combined_data.h"
#include "data/db/db_connection.h"
#include "data/db/source_browse.h"
#include "data/object_content.h"
#include "data/run/edb_source.h"
#include "data/sources/bound_members.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "data/sources/source_lists.h"
#include "data/sources/source_statements.h"
#include "document/object_names.h"
#include "platform/text.h"

namespace qb::data {

using document::DataSourceDef;
using document::DataSourceKind;
using document::LabelDocument;

namespace {

// The number of a field the source no longer holds: before the first field
// of every kind (and not a workbook's 0, which stops a run as a source that
// did not open), so that it reads no other field's value.
constexpr std::int32_t kNoField = -1;

// One binding that names a field: where its three values are kept.
struct FieldRef {
  int objectIndex = 0;  // 0: the quantity field
  std::string* sourceName = nullptr;
  std::string* fieldName = nullptr;
  std::int32_t* fieldNumber = nullptr;
};

bool isSourceElement(const document::CombinedElement& element) {
  return element.kind == static_cast<std::int32_t>(document::CombinedElementKind::SourceField);
}

// The bindings of object i (1-based): its own in data-source mode, or each
// data-source element of its combined data.
void addObjectRefs(document::LabelObject& object, int i, std::vector<FieldRef>& refs) {
  const BoundMembers bound = boundMembers(object);
  if (bound.mode && *bound.mode == bound.sourceMode) {
    refs.push_back({i, bound.sourceName, bound.fieldName, bound.fieldNumber});
    return;
  }
  if (!isCombinedObject(object)) return;
  for (document::CombinedElement& element : *combinedList(object))
    if (isSourceElement(element))
      refs.push_back({i, &element.source.sourceName, &element.source.fieldName, &element.source.fieldNumber});
}

std::vector<FieldRef> namedFieldRefs(LabelDocument& document) {
  std::vector<FieldRef> refs;
  for (std::size_t i = 0; i < document.objectList.size(); ++i)
    addObjectRefs(document.objectList[i].object, static_cast<int>(i + 1), refs);
  document::QuantitySettings& quantity = document.labelSettings.quantity;
  if (quantity.quantityFromField == 1)
    refs.push_back({0, &quantity.sourceName, &quantity.fieldName, &quantity.fieldNumber});
  return refs;
}

bool isServerKind(const KindTraits& traits, const DataSourceDef& def, std::string_view labelFilePath) {
  return traits.engine != SourceEngine::TextFile && sourceFilePath(def, labelFilePath).empty();
}

std::optional<std::vector<std::string>> databaseFieldNames(const DataSourceDef& def,
                                                           std::string_view labelFilePath) {
  db::DbConnection connection;
  if (!connection.open(def.kind, connectionText(def, labelFilePath))) return std::nullopt;
  const std::optional<std::string> statement = rowStatement(def, labelFilePath, connection.engineName());
  std::vector<std::string> names;
  if (statement) names = listFieldNames(connection, *statement);
  connection.close();
  if (names.empty()) return std::nullopt;
  return names;
}

// The column a field stands at now, numbered as the kind numbers its
// fields; nothing when the source no longer holds it.
std::optional<std::int32_t> columnOf(const std::vector<std::string>& names, const KindTraits& traits,
                                     const std::string& field) {
  const auto found = std::find(names.begin(), names.end(), field);
  if (found == names.end()) return std::nullopt;
  return static_cast<std::int32_t>(found - names.begin()) + traits.firstFieldNumber;
}

std::string joinedExcelNames(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) joined += (i ? kExcelFieldNameSeparator : "") + names[i];
  return joined;
}

// The definition's lists as the source holds them now: each chosen field
// at its column (kNoField when it is gone) and the width of a row from the
// current names.
void takeCurrentNames(DataSourceDef& def, const KindTraits& traits, const std::vector<std::string>& names) {
  if (document::IntList* numbers = sourceFieldNumbers(def);
      numbers && numbers->size() == def.fieldNames.size())
    for (std::size_t j = 0; j < def.fieldNames.size(); ++j)
      (*numbers)[j] = columnOf(names, traits, def.fieldNames[j]).value_or(kNoField);
  switch (static_cast<DataSourceKind>(def.kind)) {
    case DataSourceKind::Excel:
      def.excel.allFieldNames = joinedExcelNames(names);
      break;
    case DataSourceKind::Access:
      def.access.allFieldNames = names;
      break;
    case DataSourceKind::Oracle:
      def.oracle.columnCount = static_cast<std::int32_t>(names.size());
      break;
    default:
      break;
  }
}

struct ReadSource {
  const KindTraits* traits = nullptr;
  std::optional<std::vector<std::string>> names;
};

// Each source a binding names, read once.
ReadSource& readSource(LabelDocument& document, int index, std::map<int, ReadSource>& read,
                       const FieldMatchOptions& options) {
  const auto known = read.find(index);
  if (known != read.end()) return known->second;
  document::LayerEntry& entry = document.objectList[static_cast<std::size_t>(index - 1)];
  DataSourceDef& def = entry.object.dataSource();
  ReadSource source{kindTraits(def.kind), std::nullopt};
  const auto& skipped = options.skippedSources;
  if (source.traits && std::find(skipped.begin(), skipped.end(), entry.name) == skipped.end())
    source.names = currentFieldNames(def, document.currentFilePath, options.reachServers);
  if (source.names) takeCurrentNames(def, *source.traits, *source.names);
  return read.emplace(index, std::move(source)).first->second;
}

std::string objectNameOf(const LabelDocument& document, int objectIndex) {
  if (objectIndex < 1) return {};
  return document::objectDisplayName(document.objectList[static_cast<std::size_t>(objectIndex - 1)]);
}

std::string gbk(const char* utf8) { return platform::gbk(utf8); }

bool sameBinding(const LostField& lost, const std::string& sourceName, const std::string& fieldName) {
  return lost.sourceName == sourceName && lost.fieldName == fieldName;
}

bool isLost(const std::vector<LostField>& lost, int objectIndex, const std::string& sourceName,
            const std::string& fieldName) {
  return std::any_of(lost.begin(), lost.end(), [&](const LostField& l) {
    return l.objectIndex == objectIndex && sameBinding(l, sourceName, fieldName);
  });
}

void unbindObject(document::LabelObject& object, int i, const std::vector<LostField>& lost) {
  const BoundMembers bound = boundMembers(object);
  if (bound.mode && *bound.mode == bound.sourceMode) {
    if (!isLost(lost, i, *bound.sourceName, *bound.fieldName)) return;
    *bound.mode = bound.plainMode;
    bound.sourceName->clear();
    bound.fieldName->clear();
    return;
  }
  if (!isCombinedObject(object)) return;
  document::CombinedElementList& list = *combinedList(object);
  std::erase_if(list, [&](const document::CombinedElement& e) {
    return isSourceElement(e) && isLost(lost, i, e.source.sourceName, e.source.fieldName);
  });
}

}  // namespace

std::optional<std::vector<std::string>> currentFieldNames(const DataSourceDef& def,
                                                          std::string_view labelFilePath, bool reachServers) {
  const KindTraits* traits = kindTraits(def.kind);
  if (!traits || traits->engine == SourceEngine::TextFile) return std::nullopt;
  if (!reachServers && isServerKind(*traits, def, labelFilePath)) return std::nullopt;
  if (traits->engine == SourceEngine::Edb) return edbFieldNames(def, labelFilePath);
  return databaseFieldNames(def, labelFilePath);
}

std::vector<LostField> matchBoundFields(LabelDocument& document, const FieldMatchOptions& options) {
  std::vector<LostField> lost;
  std::map<int, ReadSource> read;
  for (const FieldRef& ref : namedFieldRefs(document)) {
    const int source = findDataSourceObject(document, *ref.sourceName);
    // A binding of an older label names no field: its number is all it has.
    if (source < 1 || ref.fieldName->empty()) continue;
    const ReadSource& current = readSource(document, source, read, options);
    if (!current.names) continue;
    if (const auto column = columnOf(*current.names, *current.traits, *ref.fieldName)) {
      *ref.fieldNumber = *column;
      continue;
    }
    // Whatever column took its place is no value of it.
    *ref.fieldNumber = kNoField;
    lost.push_back(
        {ref.objectIndex, objectNameOf(document, ref.objectIndex), *ref.sourceName, *ref.fieldName});
  }
  return lost;
}

std::string lostFieldsText(const std::vector<LostField>& lost) {
  std::string text = gbk("数据源中已没有以下对象连接的字段：");
  for (const LostField& l : lost) {
    const std::string what =
        l.objectIndex > 0 ? gbk("对象“") + l.objectName + gbk("”") : gbk("打印设置的打印数量");
    text += "\r\n" + what + gbk("：字段“") + l.fieldName + gbk("”（数据源“") + l.sourceName + gbk("”）");
  }
  return text;
}

std::string lostFieldsPrintNote() {
  return "\r\n" + gbk("请在数据源中恢复这些字段，或重新为这些对象选择字段后再打印！");
}

std::string lostFieldsQuestion() {
  return "\r\n\r\n" +
         gbk("是否断开这些对象与数据源的连接？选择“否”则保留连接，数据源中有了这些字段才能打印。");
}

void unbindLostFields(LabelDocument& document, const std::vector<LostField>& lost) {
  for (std::size_t i = 0; i < document.objectList.size(); ++i) {
    document::LabelObject& object = document.objectList[i].object;
    const bool wasCombined = isCombinedObject(object);
    unbindObject(object, static_cast<int>(i + 1), lost);
    if (wasCombined && combinedList(object)->empty())
      detachCombinedObjects(document, {static_cast<int>(i + 1)});
  }
  document::QuantitySettings& quantity = document.labelSettings.quantity;
  if (quantity.quantityFromField == 1 && isLost(lost, 0, quantity.sourceName, quantity.fieldName))
    quantity.quantityFromField = 0;
}

}  // namespace qb::data
