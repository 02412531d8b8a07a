#pragma once
// Colours as the drawing model stores them: Windows RGB integers 0x00BBGGRR.

#include <QColor>
#include <cstdint>

namespace qb::platform::gdi {

using Rgb = uint32_t;

// "No colour" (transparent text background, no fill) as the model stores it.
inline constexpr Rgb kNoColor = 0xFF000000u;
// What a pixel read outside the bitmap answers.
inline constexpr Rgb kInvalidColor = 0xFFFFFFFFu;

// The system's button-face colour, which stands for "no colour" where a
// surface must be cleared to something.
inline constexpr Rgb kButtonFaceColor = 0x00F0F0F0u;

constexpr Rgb rgb(int red, int green, int blue) {
  return static_cast<Rgb>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Rgb color) { return static_cast<int>(color & 0xFF); }
constexpr int greenOf(Rgb color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int blueOf(Rgb color) { return static_cast<int>((color >> 16) & 0xFF); }

// Conversions to and from Qt; the high byte of an Rgb is never read as alpha.
inline QColor toQColor(Rgb color) { return QColor(redOf(color), greenOf(color), blueOf(color)); }
inline QRgb toQRgb(Rgb color) { return qRgb(redOf(color), greenOf(color), blueOf(color)); }
inline Rgb fromQRgb(QRgb color) { return rgb(qRed(color), qGreen(color), qBlue(color)); }
inline Rgb fromQColor(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

}  // namespace qb::platform::gdi
