#pragma once
// Which font draws each character of one device font, with its glyph and
// advance: found once for the whole process and then read by every thread
// that measures or draws in that font. An entry is written once and never
// changed, so a reader needs no lock for the characters of the basic plane
// (all GBK holds); the rare characters beyond it sit behind a lock.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace qb::platform::gdi {

// Which of a device font's fonts draws a character: the face's own, the
// Chinese fallback of the interface language, or one of the further fonts
// found for characters neither has (GlyphFace(2) on, in the order found).
enum class GlyphFace : uint8_t { Primary, Fallback };
// The most fonts one device font draws with.
inline constexpr size_t kGlyphFaces = 16;
constexpr size_t indexOf(GlyphFace face) { return static_cast<size_t>(face); }

struct CharacterGlyph {
  // In the font that draws it; 0 (the empty box) only when no installed
  // font has the character.
  uint32_t glyph = 0;
  // Whole device pixels, as the font that draws the character gives it.
  int32_t advance = 0;
  GlyphFace face = GlyphFace::Primary;
  // Of a mark of no advance: the middle of its ink, whole device pixels
  // from its origin (negative for ink that hangs back, as Latin faces draw
  // their marks; positive for a face that leaves its marks to anchor
  // tables, as the Noto CJK faces do). 0 for any other character.
  int32_t markInkMiddle = 0;

  friend bool operator==(const CharacterGlyph&, const CharacterGlyph&) = default;
};

class GlyphTable {
 public:
  GlyphTable();
  ~GlyphTable();
  GlyphTable(const GlyphTable&) = delete;
  GlyphTable& operator=(const GlyphTable&) = delete;

  // The character's entry, or nullptr when it was not stored yet. The entry
  // stays where it is for the table's life.
  const CharacterGlyph* find(char32_t character) const;
  // Stores a character's entry; one stored before stays as it was.
  void store(char32_t character, const CharacterGlyph& glyph);

 private:
  static constexpr size_t kPageBits = 8;
  static constexpr size_t kPageSize = size_t{1} << kPageBits;
  static constexpr size_t kBasicPages = 0x10000 >> kPageBits;
  struct Entry {
    std::atomic<bool> stored{false};
    CharacterGlyph glyph;
  };
  using Page = std::array<Entry, kPageSize>;

  std::array<std::atomic<Page*>, kBasicPages> pages_{};
  std::mutex writing_;
  mutable std::mutex beyondLock_;
  std::unordered_map<char32_t, CharacterGlyph> beyond_;  // beyond the basic plane
};

}  // namespace qb::platform::gdi
