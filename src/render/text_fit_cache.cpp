#include "render/text_fit_cache.h"

namespace qb::render {

const TextFitResult* TextFitCache::find(const TextFitKey& key) const {
  for (const Entry& entry : entries_)
    if (entry.key == key) return &entry.result;
  return nullptr;
}

void TextFitCache::store(TextFitKey key, const TextFitResult& result) {
  entries_.push_back({std::move(key), result});
}

TextFitCache& textFitCache() {
  static TextFitCache cache;
  return cache;
}

}  // namespace qb::render
