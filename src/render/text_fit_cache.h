#pragma once
// The fits of one run of drawings (a print run, the design canvas, a
// thumbnail): a text printed on every label is fitted to its box once. The
// key holds everything a fit depends on (the whole font with its style and
// angle, the installed face record, the incoming line height and extra
// spacing), so two objects that differ in any of them never share a result.

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "document/font_records.h"

namespace qb::render {

struct TextFitKey {
  document::FontSpec font;
  document::FontFaceDetails face;
  std::string text;             // GBK
  float boxWidth = 0;           // 0.01 mm
  float letterSpacing = 0;      // 0.01 mm
  float extraSpacing = 0;       // incoming, 0.01 mm
  std::int32_t lineHeight = 0;  // incoming, 0.01 mm
  int mode = 1;                 // 1 shrink the size, 2 narrow and spread

  bool operator==(const TextFitKey&) const = default;
};

struct TextFitResult {
  std::int32_t charWidth = 0;   // 0.01 mm
  std::int32_t lineHeight = 0;  // 0.01 mm
  std::int32_t offset = 0;      // 0.01 mm
  float extraSpacing = 0;       // 0.01 mm

  bool operator==(const TextFitResult&) const = default;
};

// Pages drawn on several threads share their run's fits: finding and
// storing take the cache's lock. The cache keeps the latest fits only (a
// job whose fitted text differs on every label would otherwise grow it,
// and every search, with each label); each owner keeps its own
// (render/drawing_run.h).
class TextFitCache {
 public:
  static constexpr std::size_t kKeptFits = 256;

  // The stored result of an equal key.
  std::optional<TextFitResult> find(const TextFitKey& key) const;
  // Keeps the result, unless an equal key is kept already.
  void store(TextFitKey key, const TextFitResult& result);
  void clear();
  size_t size() const;

 private:
  struct Entry {
    TextFitKey key;
    TextFitResult result;
  };
  const Entry* findLocked(const TextFitKey& key) const;

  mutable std::mutex mutex_;
  std::deque<Entry> entries_;  // the oldest first
};

}  // namespace qb::render
