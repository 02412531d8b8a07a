#include "platform/gdi/fonts/thread_fonts.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <array>

#include "platform/gdi/fonts/device_font.h"

namespace qb::platform::gdi {

QFont styledFont(const FontRequest& request, const QString& family) {
  QFont font(family);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(false);
  const int weight = request.weight <= 0 ? 400 : request.weight;
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
  font.setItalic(request.italic != 0);
  return font;
}

namespace {

QFont sizedFont(const DeviceFont& font, GlyphFace face) {
  QFont made = styledFont(font.request(), font.familyOf(face));
  made.setPixelSize(font.pixelSize());
  return made;
}

}  // namespace

const QFont& ThreadFonts::unstretchedOf(GlyphFace face) const {
  std::optional<QFont>& made = unstretched_[indexOf(face)];
  if (!made) made = sizedFont(*font_, face);
  return *made;
}

const QFont& ThreadFonts::fontOf(GlyphFace face) const {
  std::optional<QFont>& made = stretched_[indexOf(face)];
  if (!made) {
    made = unstretchedOf(face);
    if (font_->stretchOf(face) != QFont::AnyStretch) made->setStretch(font_->stretchOf(face));
  }
  return *made;
}

const QRawFont& ThreadFonts::rawFontOf(GlyphFace face) const {
  std::optional<QRawFont>& raw = raw_[indexOf(face)];
  if (!raw) raw = QRawFont::fromFont(unstretchedOf(face));
  return *raw;
}

namespace {

// The fonts a thread used last, by the serial of their device font. The
// entries stand in a fixed array, so that the fonts a caller was handed
// stay where they are while the thread asks for others (a vector that
// grows moves them): only the entry taken over by the sixteenth font asked
// for after it goes.
struct ThreadFontMemo {
  struct Entry {
    uint64_t serial = 0;
    ThreadFonts fonts;
  };
  static constexpr size_t kEntries = 16;
  std::array<Entry, kEntries> entries;
  size_t used = 0;
  size_t next = 0;
};

// Each thread that draws keeps fonts of its own: Qt's font engines belong
// to one thread. The UI thread's are never destroyed (a font must not
// outlive the application object, and the process ends with it); another
// thread's go with that thread.
ThreadFontMemo& memoOfThisThread() {
  static ThreadFontMemo* const uiMemo = new ThreadFontMemo;
  const QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() == app->thread()) return *uiMemo;
  thread_local ThreadFontMemo own;
  return own;
}

}  // namespace

const ThreadFonts& threadFontsOf(const DeviceFont& font) {
  ThreadFontMemo& memo = memoOfThisThread();
  for (size_t i = 0; i < memo.used; ++i)
    if (memo.entries[i].serial == font.serial()) return memo.entries[i].fonts;
  ThreadFonts fonts;
  fonts.font_ = &font;
  // The glyphs at the face's own width (the raw fonts): a run scales them
  // as the stretch scales the drawn ones.
  fonts.merged = fonts.fontOf(GlyphFace::Primary);
  fonts.merged.setFamilies(font.families());
  fonts.merged.setUnderline(font.request().underline != 0);
  fonts.merged.setStrikeOut(font.request().strikeOut != 0);
  ThreadFontMemo::Entry& slot = memo.entries[memo.next];
  memo.next = (memo.next + 1) % ThreadFontMemo::kEntries;
  memo.used = std::max(memo.used, memo.next == 0 ? ThreadFontMemo::kEntries : memo.next);
  slot = ThreadFontMemo::Entry{font.serial(), std::move(fonts)};
  return slot.fonts;
}

}  // namespace qb::platform::gdi
