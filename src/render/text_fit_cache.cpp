#include "render/text_fit_cache.h"

#include <bit>
#include <functional>

namespace qb::render {
namespace {

void mix(size_t& seed, size_t value) { seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2); }

// Equal floats hash alike (0 and -0 too).
size_t hashOf(float v) { return v == 0 ? 0 : std::bit_cast<uint32_t>(v); }

}  // namespace

size_t TextFitKeyHash::operator()(const TextFitKey& key) const {
  size_t seed = std::hash<std::string>()(key.text);
  mix(seed, std::hash<std::string>()(key.font.face));
  mix(seed, std::hash<std::string>()(key.face.faceName));
  for (const int32_t v : {key.font.escapement, key.font.bold, key.font.italic, key.font.strikeOut,
                          key.font.underline, key.font.size, key.lineHeight, int32_t{key.mode}})
    mix(seed, static_cast<size_t>(static_cast<uint32_t>(v)));
  for (const uint8_t v : {key.face.charSet, key.face.outPrecision, key.face.clipPrecision, key.face.quality,
                          key.face.pitchAndFamily})
    mix(seed, v);
  for (const float v : {key.boxWidth, key.letterSpacing, key.extraSpacing}) mix(seed, hashOf(v));
  return seed;
}

const TextFitResult* TextFitCache::find(const TextFitKey& key) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

void TextFitCache::store(TextFitKey key, const TextFitResult& result) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (entries_.size() < kEntries) entries_.emplace(std::move(key), result);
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
