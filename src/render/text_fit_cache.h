#pragma once
// The fits of one run of drawings (a print run, the design canvas, a
// thumbnail): a text printed on every label is fitted to its box once. The
// key holds everything a fit depends on (the whole font with its style and
// angle, the installed face record, the incoming line height and extra
// spacing), so two objects that differ in any of them never share a result.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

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

struct TextFitKeyHash {
  size_t operator()(const TextFitKey& key) const;
};

// Pages drawn on several threads share their run's fits: finding and
// storing take the cache's lock, and a stored result stays where it is
// until the cache is cleared (between runs, when no page is drawn); threads
// that fitted the same text at once keep one of their equal fits. A run
// whose every label fits a text of its own (a data field) keeps the first
// kEntries and fits the others each time: memory stays flat. Each owner
// keeps its own cache (render/drawing_run.h).
class TextFitCache {
 public:
  static constexpr size_t kEntries = 4096;

  // The stored result of an equal key.
  const TextFitResult* find(const TextFitKey& key) const;
  void store(TextFitKey key, const TextFitResult& result);
  void clear();
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<TextFitKey, TextFitResult, TextFitKeyHash> entries_;
};

}  // namespace qb::render
