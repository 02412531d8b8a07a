/*
 * Turns a position in a list of enabled fields into the reader's field number, through the
 * source's number list except for text files, and finds field names by object name.
 */
#include "data/field_choice.h"

#include "data/sources/kind_table.h"
#include "data/sources/source_lists.h"

namespace qb::data {

using document::DataSourceDef;
using document::DataSourceKind;

int fieldNumberForChoice(const document::LabelDocument& doc, const std::string& sourceName, int choice) {
  int index = findDataSourceObject(doc, sourceName);
  if (index < 0 || choice < 0) return 0;
  const DataSourceDef& def = doc.objectList[index - 1].object.dataSource();
  if (def.kind == static_cast<std::int32_t>(DataSourceKind::TextFile)) return choice + 1;
  const document::IntList* numbers = sourceFieldNumbers(def);
  // With the numbers {2, 5}, choice 1 gives 5 and choice 2, past the end, gives 0.
  if (!numbers || choice >= static_cast<int>(numbers->size())) return 0;
  return (*numbers)[choice];
}

std::vector<std::string> chosenFieldNames(const document::LabelDocument& doc, const std::string& objectName) {
  for (const document::LayerEntry& entry : doc.objectList)
    if (entry.name == objectName) return entry.object.dataSource().fieldNames;
  return {};
}

}  // namespace qb::data
