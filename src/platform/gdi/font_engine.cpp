#include "platform/gdi/font_engine.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/font_aliases.h"
#include "platform/gdi/geometry.h"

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

void ensureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static int argc = 1;
  static char name[] = "quilbar";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

QFont deviceFont(const FontRequest& request, const Mapping& mapping) {
  ensureGuiApplication();
  QFont font = baseFont(request);
  int32_t height =
      request.height == 0 ? kDefaultCellPixels : magnitude(mapping.lengthYToDevice(request.height));
  if (height < 1) height = 1;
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
    int32_t width = magnitude(mapping.lengthXToDevice(request.width));
    double natural = QFontMetricsF(font, referenceDevice()).averageCharWidth();
    if (natural > 0 && width > 0) {
      const double stretch = std::clamp(std::round(100.0 * width / natural), 1.0, 4000.0);
      font.setStretch(static_cast<int>(stretch));
    }
  }
  return font;
}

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
