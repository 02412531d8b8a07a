#include "render/text_fit_cache.h"

namespace qb::render {

const TextFitCache::Entry* TextFitCache::findLocked(const TextFitKey& key) const {
  // The latest first: a label's texts are mostly those of the one before.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
    if (entry->key == key) return &*entry;
  return nullptr;
}

std::optional<TextFitResult> TextFitCache::find(const TextFitKey& key) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (const Entry* entry = findLocked(key)) return entry->result;
  return std::nullopt;
}

void TextFitCache::store(TextFitKey key, const TextFitResult& result) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Threads that fitted the same text at once keep one of their equal fits.
  if (findLocked(key) != nullptr) return;
  if (entries_.size() >= kKeptFits) entries_.pop_front();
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

}  // namespace qb::render
