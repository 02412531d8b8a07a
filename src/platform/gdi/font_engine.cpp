#include "platform/gdi/font_engine.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gdi/font_aliases.h"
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

QFont baseFont(const FontRequest& request) {
  QFont font(installedFamilyFor(request.faceName));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(false);
  int weight = request.weight <= 0 ? 400 : request.weight;
  font.setWeight(static_cast<QFont::Weight>(weight < 100 ? 100 : (weight > 900 ? 900 : weight)));
  font.setItalic(request.italic != 0);
  font.setUnderline(request.underline != 0);
  font.setStrikeOut(request.strikeOut != 0);
  return font;
}

}  // namespace

QPaintDevice* referenceDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    return image;
  }();
  return &device;
}

namespace {

// The device font of a request at a device height and width: the result
// depends on nothing else.
QFont makeDeviceFont(const FontRequest& request, int32_t height, int32_t width);

// The last device fonts made. Text is drawn and measured a character at a
// time in a few fonts, and a font made anew looks its glyphs up again each
// time; a kept one reuses what it found.
struct DeviceFontMemo {
  struct Entry {
    FontRequest request;
    int32_t height = 0;
    int32_t width = 0;
    QFont font;
  };
  static constexpr size_t kEntries = 8;
  std::vector<Entry> entries;
  size_t next = 0;

  const QFont& find(const FontRequest& request, int32_t height, int32_t width) {
    for (const Entry& e : entries)
      if (e.height == height && e.width == width && e.request == request) return e.font;
    Entry made{request, height, width, makeDeviceFont(request, height, width)};
    if (entries.size() < kEntries) return entries.emplace_back(std::move(made)).font;
    Entry& slot = entries[next];
    next = (next + 1) % kEntries;
    slot = std::move(made);
    return slot.font;
  }
};

}  // namespace

QFont deviceFont(const FontRequest& request, const Mapping& mapping) {
  requireGuiApplication();
  int32_t height =
      request.height == 0 ? kDefaultCellPixels : magnitude(mapping.lengthYToDevice(request.height));
  if (height < 1) height = 1;
  const int32_t width = request.width == 0 ? 0 : magnitude(mapping.lengthXToDevice(request.width));
  // Drawing runs on the UI thread only. Never destroyed: a font must not
  // outlive the application object, and the process ends with it.
  static DeviceFontMemo* memo = new DeviceFontMemo;
  return memo->find(request, height, width);
}

namespace {

QFont makeDeviceFont(const FontRequest& request, int32_t height, int32_t width) {
  QFont font = baseFont(request);
  int pixelSize = height;
  if (request.height >= 0) {
    // A positive height is the whole cell: find the em that gives it.
    QFont probe = font;
    probe.setPixelSize(kReferencePixels);
    QFontMetricsF metrics(probe, referenceDevice());
    double cell = metrics.ascent() + metrics.descent();
    // In floating point: a wild height from a file would overflow the
    // product; the em is bounded below anyway.
    if (cell > 0)
      pixelSize = static_cast<int>(
          std::min(std::round(double(height) * kReferencePixels / cell), double(kMaxPixelSize)));
  }
  font.setPixelSize(std::clamp(pixelSize, 1, kMaxPixelSize));
  if (request.width != 0) {
    double natural = QFontMetricsF(font, referenceDevice()).averageCharWidth();
    if (natural > 0 && width > 0) {
      const double stretch = std::clamp(std::round(100.0 * width / natural), 1.0, 4000.0);
      font.setStretch(static_cast<int>(stretch));
    }
  }
  return font;
}

}  // namespace

TextMetrics deviceMetrics(const QFont& font, const FontRequest& request) {
  QFontMetrics fm(font, referenceDevice());
  TextMetrics m;
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.height = m.ascent + m.descent;
  int em = font.pixelSize();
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

int32_t deviceTextWidth(const QFont& font, const QString& text, int32_t extraPerCharacter) {
  if (text.isEmpty()) return 0;
  // Whole-pixel advances per character, as the platform lays text out, so
  // that a text measures the sum of its characters.
  QFontMetrics fm(font, referenceDevice());
  int64_t width = 0;
  for (QChar c : text) width += fm.horizontalAdvance(c) + extraPerCharacter;
  return saturate(width);
}

void drawDeviceGlyphs(QPainter& painter, const QFont& font, const QString& text, int ascent, int extraPerCharacter) {
  painter.setFont(font);
  QFontMetrics fm(font, referenceDevice());
  int x = 0;
  for (QChar c : text) {
    painter.drawText(QPointF(x, ascent), QString(c));
    x += fm.horizontalAdvance(c) + extraPerCharacter;
  }
}

}  // namespace qb::platform::gdi
