#include "platform/gdi/device_font.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/font_aliases.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/font_script.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/gui_application.h"

namespace qb::platform::gdi {
namespace {

// A request without a height asks for the default cell of 16 pixels.
constexpr int32_t kDefaultCellPixels = 16;
constexpr int kReferencePixels = 1000;
// Glyphs beyond this size are drawn at it: nothing larger fits a device,
// and the font engine would allocate without bound.
constexpr int kMaxPixelSize = 16384;
// Percent of the face's own width; the bounds of what a stretch may be.
constexpr double kOwnWidth = 100.0;
constexpr double kMinStretch = 1.0, kMaxStretch = 4000.0;

QFont styledFont(const FontRequest& request, const QString& family) {
  QFont font(family);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(false);
  const int weight = request.weight <= 0 ? 400 : request.weight;
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
  font.setItalic(request.italic != 0);
  font.setUnderline(request.underline != 0);
  font.setStrikeOut(request.strikeOut != 0);
  return font;
}

// The em of the face that gives `height`: a positive request height is the
// whole cell, a negative one the em itself.
int emPixels(const FontRequest& request, const QFont& face, int32_t height) {
  int pixelSize = height;
  if (request.height >= 0) {
    QFont probe = face;
    probe.setPixelSize(kReferencePixels);
    QFontMetricsF metrics(probe, referenceDevice());
    const double cell = metrics.ascent() + metrics.descent();
    // In floating point: a wild height from a file would overflow the
    // product; the em is bounded below anyway.
    if (cell > 0)
      pixelSize = static_cast<int>(
          std::min(std::round(double(height) * kReferencePixels / cell), double(kMaxPixelSize)));
  }
  return std::clamp(pixelSize, 1, kMaxPixelSize);
}

// The stretch in percent that gives the face the average character width
// `width`; the face's own width when the request has none.
int stretchFor(const FontRequest& request, const QFont& face, int32_t width) {
  if (request.width == 0 || width <= 0) return QFont::AnyStretch;
  const double natural = QFontMetricsF(face, referenceDevice()).averageCharWidth();
  if (natural <= 0) return QFont::AnyStretch;
  return static_cast<int>(std::clamp(std::round(kOwnWidth * width / natural), kMinStretch, kMaxStretch));
}

TextMetrics metricsOf(const QFont& font, const FontRequest& request) {
  QFontMetrics fm(font, referenceDevice());
  TextMetrics m;
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.height = m.ascent + m.descent;
  const int em = font.pixelSize();
  m.internalLeading = m.height > em ? m.height - em : 0;
  m.externalLeading = fm.leading() > 0 ? fm.leading() : 0;
  m.aveCharWidth = fm.averageCharWidth();
  m.maxCharWidth = fm.maxWidth();
  m.weight = request.weight <= 0 ? 400 : request.weight;
  m.italic = request.italic;
  m.underlined = request.underline;
  m.struckOut = request.strikeOut;
  m.pitchAndFamily = request.pitchAndFamily;
  m.charSet = request.charSet;
  return m;
}

quint32 glyphIn(const QRawFont& font, char32_t character) {
  if (!font.isValid()) return 0;
  const QString text = QString::fromUcs4(&character, 1);
  quint32 glyphs[2] = {0, 0};
  int count = 2;
  if (!font.glyphIndexesForChars(text.constData(), int(text.size()), glyphs, &count) || count < 1) return 0;
  return glyphs[0];
}

}  // namespace

DeviceFont::DeviceFont(const FontRequest& request, int32_t height, int32_t width) {
  primary_ = styledFont(request, installedFamilyFor(request.faceName));
  primary_.setPixelSize(emPixels(request, primary_, height));
  const QString fallbackFamily = fallbackFamilyFor(request.faceName);
  fallback_ = styledFont(request, fallbackFamily.isEmpty() ? primary_.family() : fallbackFamily);
  fallback_.setPixelSize(primary_.pixelSize());
  // The glyphs at the face's own width: a run scales them as the stretch
  // scales the drawn ones.
  primaryRaw_ = QRawFont::fromFont(primary_);
  fallbackRaw_ = QRawFont::fromFont(fallback_);
  const int stretch = stretchFor(request, primary_, width);
  if (stretch != QFont::AnyStretch) {
    primary_.setStretch(stretch);
    fallback_.setStretch(stretch);
    horizontalScale_ = stretch / kOwnWidth;
  }
  merged_ = primary_;
  merged_.setFamilies(familiesFor(request.faceName));
  metrics_ = metricsOf(primary_, request);
}

const CharacterGlyph& DeviceFont::glyphOf(char32_t character) const {
  auto it = glyphs_.find(character);
  if (it == glyphs_.end()) it = glyphs_.emplace(character, lookUp(character)).first;
  return it->second;
}

CharacterGlyph DeviceFont::lookUp(char32_t character) const {
  // The face draws what it has; the fallback what it lacks. A character
  // neither has keeps the face's empty box.
  CharacterGlyph found;
  found.glyph = glyphIn(primaryRaw_, character);
  if (found.glyph == 0) {
    if (const quint32 fallback = glyphIn(fallbackRaw_, character); fallback != 0) {
      found.glyph = fallback;
      found.face = GlyphFace::Fallback;
    }
  }
  const QString text = QString::fromUcs4(&character, 1);
  found.advance = QFontMetrics(fontOf(found.face), referenceDevice()).horizontalAdvance(text);
  return found;
}

namespace {

// The last device fonts made. Text is drawn and measured a character at a
// time in a few fonts; a kept font reuses the glyphs it found.
struct DeviceFontMemo {
  struct Entry {
    FontRequest request;
    int32_t height = 0;
    int32_t width = 0;
    std::shared_ptr<const DeviceFont> font;
  };
  static constexpr size_t kEntries = 8;
  std::vector<Entry> entries;
  size_t next = 0;
  uint64_t generation = 0;

  std::shared_ptr<const DeviceFont> find(const FontRequest& request, int32_t height, int32_t width) {
    // Fonts made for the other script fall back to the other fonts.
    if (generation != fallbackGeneration()) {
      entries.clear();
      next = 0;
      generation = fallbackGeneration();
    }
    for (const Entry& e : entries)
      if (e.height == height && e.width == width && e.request == request) return e.font;
    Entry made{request, height, width, std::make_shared<const DeviceFont>(request, height, width)};
    if (entries.size() < kEntries) return entries.emplace_back(std::move(made)).font;
    Entry& slot = entries[next];
    next = (next + 1) % kEntries;
    slot = std::move(made);
    return slot.font;
  }
};

// Each thread that draws keeps fonts of its own: a font's glyph look-ups
// and Qt's font engines belong to one thread. The UI thread's are never
// destroyed (a font must not outlive the application object, and the
// process ends with it); another thread's go with that thread.
DeviceFontMemo& memoOfThisThread() {
  static DeviceFontMemo* const uiMemo = new DeviceFontMemo;
  const QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() == app->thread()) return *uiMemo;
  thread_local DeviceFontMemo own;
  return own;
}

}  // namespace

std::shared_ptr<const DeviceFont> resolveDeviceFont(const FontRequest& request, const Mapping& mapping) {
  requireGuiApplication();
  int32_t height =
      request.height == 0 ? kDefaultCellPixels : magnitude(mapping.lengthYToDevice(request.height));
  if (height < 1) height = 1;
  const int32_t width = request.width == 0 ? 0 : magnitude(mapping.lengthXToDevice(request.width));
  return memoOfThisThread().find(request, height, width);
}

}  // namespace qb::platform::gdi
