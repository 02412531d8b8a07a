#include "data/field_choice.h"

namespace qb::data {

namespace {

using document::DataSourceDef;
using document::DataSourceKind;

const document::IntList* fieldNumbersOf(const DataSourceDef& def) {
  switch (static_cast<DataSourceKind>(def.kind)) {
    case DataSourceKind::Excel:
      return &def.excel.fieldNumbers;
    case DataSourceKind::Access:
      return &def.access.fieldNumbers;
    case DataSourceKind::MySql:
      return &def.mySql.fieldNumbers;
    case DataSourceKind::SqlServer:
      return &def.sqlServer.fieldNumbers;
    case DataSourceKind::Edb:
      return &def.edb.fieldNumbers;
    case DataSourceKind::Dbf:
      return &def.dbf.fieldNumbers;
    case DataSourceKind::Oracle:
      return &def.oracle.fieldNumbers;
    case DataSourceKind::Sqlite:
      return &def.sqlite.fieldNumbers;
    case DataSourceKind::Db2:
      return &def.db2.fieldNumbers;
    case DataSourceKind::Custom:
      return &def.custom.fieldNumbers;
    default:
      return nullptr;
  }
}

}  // namespace

int findDataSourceObject(const document::LabelDocument& doc, const std::string& name) {
  for (size_t i = 0; i < doc.objectList.size(); ++i)
    if (doc.objectList[i].name == name && doc.objectList[i].object.dataSource.kind != 0)
      return static_cast<int>(i) + 1;
  return -1;
}

int fieldNumberForChoice(const document::LabelDocument& doc, const std::string& sourceName, int choice) {
  int index = findDataSourceObject(doc, sourceName);
  if (index < 0 || choice < 0) return 0;
  const DataSourceDef& def = doc.objectList[index - 1].object.dataSource;
  if (def.kind == static_cast<std::int32_t>(DataSourceKind::TextFile)) return choice + 1;
  const document::IntList* numbers = fieldNumbersOf(def);
  if (!numbers || choice >= static_cast<int>(numbers->size())) return 0;
  return (*numbers)[choice];
}

std::vector<std::string> chosenFieldNames(const document::LabelDocument& doc, const std::string& objectName) {
  for (const document::LayerEntry& entry : doc.objectList)
    if (entry.name == objectName) return entry.object.dataSource.fieldNames;
  return {};
}

}  // namespace qb::data
