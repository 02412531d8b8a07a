#include "render/text_fit_cache.h"

namespace qb::render {

const TextFitResult* TextFitCache::find(const TextFitKey& key) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (const Entry& entry : entries_)
    if (entry.key == key) return &entry.result;
  return nullptr;
}

void TextFitCache::store(TextFitKey key, const TextFitResult& result) {
  const std::lock_guard<std::mutex> lock(mutex_);
  entries_.push_back({std::move(key), result});
}

void TextFitCache::clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

size_t TextFitCache::size() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}

TextFitCache& textFitCache() {
  static TextFitCache cache;
  return cache;
}

}  // namespace qb::render
