#include "platform/gdi/fonts/glyph_table.h"

namespace qb::platform::gdi {

GlyphTable::GlyphTable() = default;

GlyphTable::~GlyphTable() {
  for (std::atomic<Page*>& page : pages_) delete page.load(std::memory_order_relaxed);
}

const CharacterGlyph* GlyphTable::find(char32_t character) const {
  if (character < 0x10000) {
    // The entry's fields are written before its flag is set (release), and
    // read after it is seen set (acquire).
    const Page* page = pages_[character >> kPageBits].load(std::memory_order_acquire);
    if (page == nullptr) return nullptr;
    const Entry& entry = (*page)[character & (kPageSize - 1)];
    return entry.stored.load(std::memory_order_acquire) ? &entry.glyph : nullptr;
  }
  const std::lock_guard<std::mutex> lock(beyondLock_);
  const auto it = beyond_.find(character);
  return it == beyond_.end() ? nullptr : &it->second;
}

void GlyphTable::store(char32_t character, const CharacterGlyph& glyph) {
  const std::lock_guard<std::mutex> writing(writing_);
  if (character >= 0x10000) {
    const std::lock_guard<std::mutex> lock(beyondLock_);
    beyond_.emplace(character, glyph);
    return;
  }
  std::atomic<Page*>& slot = pages_[character >> kPageBits];
  Page* page = slot.load(std::memory_order_relaxed);
  if (page == nullptr) {
    page = new Page;
    slot.store(page, std::memory_order_release);
  }
  Entry& entry = (*page)[character & (kPageSize - 1)];
  if (entry.stored.load(std::memory_order_relaxed)) return;
  entry.glyph = glyph;
  entry.stored.store(true, std::memory_order_release);
}

}  // namespace qb::platform::gdi
