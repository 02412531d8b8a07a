#include "data/run/source_cache.h"

#include <algorithm>

#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data {

using document::LabelDocument;
using document::ObjectType;

SourceCacheEntry* SourceCache::find(std::string_view name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const SourceCacheEntry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : &*found;
}

std::string sourceFailureText(const std::string& sourceName, const std::string& why) {
  return text::translated(platform::gbk("数据源查询失败：")) + sourceName + "\r\n" + why;
}

void SourceCache::markUnreachable(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    for (SourceCacheEntry& entry : entries_)
      if (entry.name == name) entry.unreachable = true;
}

std::string connectFailureText(const KindTraits& traits, const db::DbConnection& connection) {
  std::string text = text::translated(platform::gbk(traits.stopMessage));
  if (!connection.missingLibrary().empty()) {
    text += "\r\n" + platform::utf8ToGbk(connection.missingLibrary());
  } else if (const std::string why = connection.lastErrorText(); !why.empty()) {
    // The engine's own words: a refused login, no server, an unknown database.
    text += "\r\n" + why;
  }
  return text;
}

void SourceCache::reportOnce(const std::string& text) {
  if (!shown_.insert(text).second) return;
  reported_.push_back(text);
  if (sink_) sink_(text);
}

void SourceCache::clear() {
  for (SourceCacheEntry& entry : entries_) {
    entry.recordset.close();
    entry.connection.close();
    entry.textTable.close();
    entry.edbFile.close();
  }
  entries_.clear();
  shown_.clear();
  reported_.clear();
}

SourceCache& runSourceCache() {
  static SourceCache cache;
  return cache;
}

std::int32_t countDataSourceObjects(const LabelDocument& document) {
  return static_cast<std::int32_t>(std::count_if(
      document.objectList.begin(), document.objectList.end(),
      [](const document::LayerEntry& entry) { return entry.object.objectType() == ObjectType::DataSource; }));
}

std::vector<SerialSeedFailure> openSourcesForRun(LabelDocument& document, SourceCache& cache,
                                                 const BarcodeRules& rules) {
  cache.clear();
  return addSourcesForRun(document, cache, rules);
}

std::vector<SerialSeedFailure> addSourcesForRun(LabelDocument& document, SourceCache& cache,
                                                const BarcodeRules& rules) {
  std::vector<SerialSeedFailure> failures;
  for (std::size_t i = 0; i < document.objectList.size(); ++i) {
    const document::LayerEntry& entry = document.objectList[i];
    if (entry.object.objectType() != ObjectType::DataSource) {
      auto seeded = seedSerialCounters(document, static_cast<int>(i + 1), rules);
      failures.insert(failures.end(), seeded.begin(), seeded.end());
      continue;
    }
    SourceCacheEntry& added = cache.entries().emplace_back();
    added.name = entry.name;
    const KindTraits* traits = kindTraits(entry.object.dataSource().kind);
    added.engine = traits ? traits->engine : SourceEngine::Database;
  }
  return failures;
}

void closeSourceCache(SourceCache& cache) { cache.clear(); }

}  // namespace qb::data
