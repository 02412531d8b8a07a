#pragma once
// The raster surface of every renderer: the base surface with the text,
// style and shape operations that the bitmap renderers call in the units of
// the label model (0.01 mm turned into output pixels), and the parameters of
// a barcode's human-readable text that the barcode operations fill.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/multi_colour_settings.h"
#include "render/curve_smoothing.h"
#include "render/raster_surface_base.h"

namespace qb::render {

// Parameters of the barcode being drawn that the text operations read.
struct BarcodeTextParameters {
  // Widths in pixels of elements of one to four width units.
  std::array<float, 4> elementWidths{};
  float letterSpacing = 0;  // pixels between characters
  Rgb humanReadableColor = 0;
  // The barcode's multicolour settings; null: the text in its one colour.
  const document::MultiColourSettings* multiColour = nullptr;
};

// The font attributes that setTextFont replaces; the others stay.
struct TextFontChange {
  std::optional<int32_t> size;  // points of the label
  std::optional<std::string> face;
  std::optional<int32_t> escapement;
  std::optional<int32_t> bold;
  std::optional<int32_t> italic;
  std::optional<int32_t> underline;
  std::optional<int32_t> strikeOut;
};

// Every drawing attribute: the given ones, defaults for the others.
struct DrawStyle {
  std::optional<int> penStyle;  // 1 solid
  std::optional<int> drawMode;  // 12 copy pen
  std::optional<double> penWidthMm;
  std::optional<Rgb> penColor;
  std::optional<bool> filled;  // read, but the fill is always solid
  std::optional<Rgb> fillColor;
  std::optional<Rgb> textColor;
  std::optional<Rgb> textBackColor;
  std::optional<FontSpec> font;
};

class RasterSurface : public RasterSurfaceBase {
 public:
  BarcodeTextParameters& barcodeText() { return barcodeText_; }
  const BarcodeTextParameters& barcodeText() const { return barcodeText_; }

  // The characters of a text spread from (x, y) so that a text of natural
  // width `natural` takes `available`, coloured by the multicolour settings
  // of the object being drawn from element `offset` + 1 on.
  void drawSpacedText(std::string_view text, int32_t available, int32_t natural, float x, float y,
                      int32_t escapement, int32_t offset);
  float elementStringWidth(std::string_view elements) const;
  void setTextFont(const TextFontChange& change);
  void applyDrawStyle(const DrawStyle& style);
  // A curve through smoothed control points (0.01 mm, offset added).
  void drawCurve(std::span<const CurvePoint> points, std::optional<double> roughness, int32_t xOffset,
                 int32_t yOffset);
  // Curve points (0.01 mm, offset added) as pixels at the surface's resolution.
  std::vector<int32_t> pointsToPixels(std::span<const CurvePoint> points, int32_t xOffset,
                                      int32_t yOffset) const;
  // Top, right, bottom and left corners of the diamond in the box.
  static std::vector<int32_t> diamondPoints(float x1, float y1, float x2, float y2);
  // The text character by character from the corner of the box that the
  // font's escapement calls for, each character in its multicolour colour.
  void drawTextLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::string_view text, float spacing,
                    float extraSpacing, const document::MultiColourSettings* multiColour);

 private:
  BarcodeTextParameters barcodeText_;
  // The em of the text setTextFont set last, in pixels (0: by the size).
  int32_t textEm_ = 0;
};

}  // namespace qb::render
