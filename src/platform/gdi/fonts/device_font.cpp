#include "platform/gdi/fonts/device_font.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/gdi/fonts/average_char_width.h"
#include "platform/gdi/fonts/font_aliases.h"
#include "platform/gdi/fonts/font_coverage.h"
#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/font_engines.h"
#include "platform/gdi/fonts/font_fallbacks.h"
#include "platform/gdi/fonts/font_thread.h"
#include "platform/gdi/fonts/thread_fonts.h"

namespace qb::platform::gdi {
namespace {

constexpr int kReferencePixels = 1000;
// Glyphs beyond this size are drawn at it: nothing larger fits a device,
// and the font engine would allocate without bound.
constexpr int kMaxPixelSize = 16384;
// Percent of the face's own width; the bounds of what a stretch may be.
constexpr double kOwnWidth = 100.0;
constexpr double kMinStretch = 1.0, kMaxStretch = 4000.0;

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

// The stretch in percent that gives `font` (a face's font at the em, drawn
// as `drawing` says) the average character width `width`; its own width
// when the request has none or one of no whole pixel.
int stretchFor(const FontRequest& request, const QFont& font, FaceDrawing drawing, double width) {
  if (request.width == 0 || width < 0.5) return QFont::AnyStretch;
  const double natural = averageCharWidthOf(font, drawing);
  if (natural <= 0) return QFont::AnyStretch;
  return static_cast<int>(std::clamp(std::round(kOwnWidth * width / natural), kMinStretch, kMaxStretch));
}

TextMetrics metricsOf(const QFont& font, const FontRequest& request, double averageCharWidth) {
  QFontMetrics fm(font, referenceDevice());
  TextMetrics m;
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.height = m.ascent + m.descent;
  const int em = font.pixelSize();
  m.internalLeading = m.height > em ? m.height - em : 0;
  m.externalLeading = fm.leading() > 0 ? fm.leading() : 0;
  m.aveCharWidth = static_cast<int32_t>(std::lround(averageCharWidth));
  m.maxCharWidth = fm.maxWidth();
  m.weight = request.weight <= 0 ? 400 : request.weight;
  m.italic = request.italic;
  m.underlined = request.underline;
  m.struckOut = request.strikeOut;
  m.pitchAndFamily = request.pitchAndFamily;
  m.charSet = request.charSet;
  return m;
}

DeviceFont::Lines linesOf(const QFont& font, int ascent) {
  const QFontMetrics fm(font, referenceDevice());
  DeviceFont::Lines lines;
  lines.thickness = std::max(1, fm.lineWidth());
  lines.underlineTop = ascent + fm.underlinePos() - lines.thickness / 2;
  lines.strikeOutTop = ascent - fm.strikeOutPos() - lines.thickness / 2;
  return lines;
}

quint32 glyphIn(const QRawFont& font, char32_t character) {
  if (!font.isValid()) return 0;
  const QString text = QString::fromUcs4(&character, 1);
  quint32 glyphs[2] = {0, 0};
  int count = 2;
  if (!font.glyphIndexesForChars(text.constData(), int(text.size()), glyphs, &count) || count < 1) return 0;
  return glyphs[0];
}

// The middle of a glyph's ink in device pixels from its origin, stretched
// by `scale`; 0 without ink.
int32_t inkMiddleOf(const QRawFont& raw, quint32 glyph, double scale) {
  if (!raw.isValid() || glyph == 0) return 0;
  const QRectF ink = raw.boundingRect(glyph);
  if (ink.isEmpty()) return 0;
  return static_cast<int32_t>(std::lround((ink.left() + ink.right()) / 2 * scale));
}

// How many further fonts one character tries before it keeps the box:
// fontconfig names them by what they hold, so the first has it nearly
// always.
constexpr int kFallbackTries = 8;

uint64_t nextSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}

}  // namespace

DeviceFont::DeviceFont(const FontRequest& request, int32_t height, double width)
    : request_(request), serial_(nextSerial()) {
  onFontThread([&](FontEngines& engines) { settle(engines, height, width); });
}

void DeviceFont::settle(FontEngines& engines, int32_t height, double width) {
  Face& primaryFace = faces_[indexOf(GlyphFace::Primary)];
  Face& fallbackFace = faces_[indexOf(GlyphFace::Fallback)];
  primaryFace.family = installedFamilyFor(request_.faceName);
  primaryDrawing_ = isStandIn(request_.faceName) ? FaceDrawing::ByStandIn : FaceDrawing::AsItself;
  QFont primary = styledFont(request_, primaryFace.family);
  pixelSize_ = emPixels(request_, primary, height);
  primary.setPixelSize(pixelSize_);
  const QString fallbackFamily = fallbackFamilyFor(request_.faceName);
  fallbackFace.family = fallbackFamily.isEmpty() ? primary.family() : fallbackFamily;
  families_ = familiesFor(request_.faceName);
  width_ = width;
  stretchFace(primaryFace, primary);
  QFont fallback = styledFont(request_, fallbackFace.family);
  fallback.setPixelSize(pixelSize_);
  stretchFace(fallbackFace, fallback);
  const ThreadFonts& fonts = threadFontsOf(*this);
  averageCharWidth_ = averageCharWidthOf(fonts.fontOf(GlyphFace::Primary), primaryDrawing_);
  metrics_ = metricsOf(fonts.fontOf(GlyphFace::Primary), request_, averageCharWidth_);
  lines_ = linesOf(fonts.fontOf(GlyphFace::Primary), metrics_.ascent);
  primaryFace.face =
      engines.faceOf(fonts.rawFontOf(GlyphFace::Primary), synthesisFor(fonts.rawFontOf(GlyphFace::Primary)));
  fallbackFace.face = engines.faceOf(fonts.rawFontOf(GlyphFace::Fallback),
                                     synthesisFor(fonts.rawFontOf(GlyphFace::Fallback)));
}

// The face draws what it has; the Chinese fallback what it lacks; the next
// installed font that has it what neither has. A character no font has
// keeps the face's empty box.
CharacterGlyph DeviceFont::findGlyph(FontEngines& engines, const ThreadFonts& fonts,
                                     char32_t character) const {
  CharacterGlyph found;
  bool drawn = false;
  for (size_t i = 0; i < faceCount_ && !drawn; ++i) {
    const auto face = static_cast<GlyphFace>(i);
    if (!faces_[i].face) continue;
    if (const quint32 glyph = glyphIn(fonts.rawFontOf(face), character); glyph != 0) {
      found.glyph = glyph;
      found.face = face;
      drawn = true;
    }
  }
  if (!drawn) {
    if (const std::optional<GlyphFace> added = addFaceFor(engines, character)) {
      found.face = *added;
      found.glyph = glyphIn(fonts.rawFontOf(*added), character);
    }
  }
  if (!faces_[indexOf(found.face)].face) return found;
  const QString text = QString::fromUcs4(&character, 1);
  found.advance = QFontMetrics(fonts.fontOf(found.face), referenceDevice()).horizontalAdvance(text);
  if (found.advance == 0 && joinsPrevious(character))
    found.markInkMiddle =
        inkMiddleOf(fonts.rawFontOf(found.face), found.glyph, horizontalScaleOf(found.face));
  return found;
}

void DeviceFont::stretchFace(Face& face, const QFont& font) const {
  const Face& primary = faces_[indexOf(GlyphFace::Primary)];
  if (&face != &primary && !drawsIdeographs(font)) {
    // A font of emoji or of another script has no cell a width could
    // mean: it is stretched as the face it stands in for.
    face.stretch = primary.stretch;
    face.horizontalScale = primary.horizontalScale;
    return;
  }
  face.stretch = stretchFor(request_, font, primaryDrawing_, width_);
  face.horizontalScale = face.stretch == QFont::AnyStretch ? 1.0 : face.stretch / kOwnWidth;
}

Synthesis DeviceFont::synthesisFor(const QRawFont& raw) const {
  return synthesisOf(raw, request_.weight <= 0 ? 400 : request_.weight, request_.italic != 0);
}

std::optional<GlyphFace> DeviceFont::addFaceFor(FontEngines& engines, char32_t character) const {
  return addFurtherFace(engines, character, [](const FontFace&) { return true; });
}

std::optional<GlyphFace> DeviceFont::addFurtherFace(
    FontEngines& engines, char32_t character, const std::function<bool(const FontFace&)>& accepts) const {
  if (faceCount_ >= kGlyphFaces || !faces_[indexOf(GlyphFace::Primary)].face) return std::nullopt;
  QStringList tried;
  for (size_t i = 0; i < faceCount_; ++i) tried.append(faces_[i].family);
  const int weight = request_.weight <= 0 ? 400 : request_.weight;
  for (int attempt = 0; attempt < kFallbackTries; ++attempt) {
    const QString family = fallbackFamilyForCharacter(familyOf(GlyphFace::Primary), weight,
                                                      request_.italic != 0, character, tried);
    if (family.isEmpty()) return std::nullopt;
    tried.append(family);
    // Qt's font of the family must draw it too (fontconfig may list a face
    // Qt's matching does not pick).
    QFont probe = styledFont(request_, family);
    probe.setPixelSize(pixelSize_);
    const QRawFont raw = QRawFont::fromFont(probe);
    if (!drawsFromAFont(raw) || glyphIn(raw, character) == 0) continue;
    std::shared_ptr<const FontFace> face = engines.faceOf(raw, synthesisFor(raw));
    if (!face || !accepts(*face)) continue;
    Face& slot = faces_[faceCount_];
    slot.family = family;
    stretchFace(slot, probe);
    slot.face = std::move(face);
    return static_cast<GlyphFace>(faceCount_++);
  }
  return std::nullopt;
}

std::optional<GlyphFace> DeviceFont::findWholeFace(FontEngines& engines, const QString& sequence) const {
  const auto whole = [&](const FontFace& face) { return faceSetsWhole(face, sequence); };
  for (size_t i = 0; i < faceCount_; ++i)
    if (faces_[i].face && whole(*faces_[i].face)) return static_cast<GlyphFace>(i);
  return addFurtherFace(engines, sequence.toUcs4().value(0), whole);
}

std::optional<GlyphFace> DeviceFont::wholeFaceOf(const QString& sequence) const {
  {
    const std::lock_guard<std::mutex> held(wholeFacesLock_);
    if (const auto known = wholeFaces_.constFind(sequence); known != wholeFaces_.constEnd()) return *known;
  }
  std::optional<GlyphFace> found;
  onFontThread([&](FontEngines& engines) { found = findWholeFace(engines, sequence); });
  const std::lock_guard<std::mutex> held(wholeFacesLock_);
  wholeFaces_.insert(sequence, found);
  return found;
}

const CharacterGlyph& DeviceFont::glyphOf(char32_t character) const {
  if (const CharacterGlyph* known = glyphs_.find(character)) return *known;
  lookUp(QString::fromUcs4(&character, 1));
  return *glyphs_.find(character);
}

void DeviceFont::lookUp(const QString& text) const {
  bool missing = false;
  forEachCharacter(text, [&](char32_t c, qsizetype, qsizetype) { missing = missing || !glyphs_.find(c); });
  if (missing) onFontThread([&](FontEngines& engines) { lookUpOnFontThread(engines, text); });
}

void DeviceFont::lookUpOnFontThread(FontEngines& engines, const QString& text) const {
  const ThreadFonts& fonts = threadFontsOf(*this);
  forEachCharacter(text, [&](char32_t c, qsizetype, qsizetype) {
    if (!glyphs_.find(c)) glyphs_.store(c, findGlyph(engines, fonts, c));
  });
}

QFont DeviceFont::font() const { return threadFontsOf(*this).merged; }

QFont DeviceFont::fontOf(GlyphFace face) const { return threadFontsOf(*this).fontOf(face); }

QRawFont DeviceFont::rawFontOf(GlyphFace face) const { return threadFontsOf(*this).rawFontOf(face); }

}  // namespace qb::platform::gdi
