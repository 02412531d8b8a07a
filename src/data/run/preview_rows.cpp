#include "data/run/preview_rows.h"

#include "data/run/field_fetch.h"
#include "data/sources/kind_table.h"

namespace qb::data {

bool refreshPreviewRows(document::LabelDocument& document) {
  bool changed = false;
  for (document::LayerEntry& entry : document.objectList) {
    if (entry.object.objectType() != document::ObjectType::DataSource) continue;
    document::DataSourceDef& def = entry.object.dataSource();
    const KindTraits* traits = kindTraits(def.kind);
    if (!traits || sourceFilePath(def, document.currentFilePath).empty()) continue;
    // A run of its own: the store is closed again when the entry goes.
    SourceCacheEntry source;
    source.name = entry.name;
    source.engine = traits->engine;
    std::optional<std::vector<std::string>> values =
        fetchRecordValues(def, source, 1, document.currentFilePath);
    if (!values || values->empty() || *values == def.sampleValues) continue;
    def.sampleValues = std::move(*values);
    changed = true;
  }
  return changed;
}

}  // namespace qb::data
