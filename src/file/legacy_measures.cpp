/*
 * Works out lengths in 0.01 mm from pixels, fonts and object boxes by measuring through GDI in
 * HiMetric mode. A bar height starts from the box across the bars and loses the text band or guard
 * extension, then the bearer bars. The text part comes from the context's callback when it has one
 * and otherwise from a font selected into a 1 x 1 bitmap. Magnification indices resolve through
 * the shared width table, except 0, which asks the panel first.
 */
#include "file/legacy_measures.h"

#include <cmath>
#include <cstdlib>

#include "barcode/symbology_table.h"
#include "document/bearer_bar_modules.h"
#include "file/magnification_widths.h"
#include "platform/gdi/geometry/mapping.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::file {

using namespace qb::document;
namespace gdi = qb::platform::gdi;

namespace {

// What the painter measures in place of an empty data text.
constexpr const char* kSampleDigits = "12345678";
constexpr double kHundredthsMmPerPoint = 2540.0 / 72.0;
// One mil is 2.54 hundredths of a millimetre, so the factor counts two of them: one module of 10
// mils gives 50.8.
constexpr double kMilsToHundredthsMm = 5.08;  // wide bearer-bar measure per module and mil
constexpr double kNearZero = 1e-7;

gdi::Mapping canvasMapping() {
  gdi::Mapping mapping(gdi::referenceScreen());
  mapping.setMode(gdi::MapMode::HiMetric);
  return mapping;
}

bool carriesBearerBars(barcode::Symbology symbology) { return barcode::isItfFamily(symbology); }

}  // namespace

std::int32_t pixelsToCanvasUnits(std::int32_t pixels) { return canvasMapping().lengthXToLogical(pixels); }

float pixelsToMillimetres(std::int32_t pixels) {
  // The pixels are rounded to whole 0.01 mm units first, so the result has no finer steps than
  // that.
  return static_cast<float>(static_cast<double>(pixelsToCanvasUnits(pixels)) / 100.0);
}

float referenceTextHeight(const std::string& text, const FontSpec& font) {
  auto dib = gdi::Dib::create(1, 1);
  // With no bitmap to measure on the height is 0, and a bar height computed from it loses just the
  // text gap.
  if (!dib) return 0.0f;
  gdi::RasterDc dc(std::move(*dib));
  dc.setMapMode(gdi::MapMode::HiMetric);
  gdi::FontRequest request;
  // HiMetric makes the logical unit 0.01 mm, and a negative height asks GDI for the character
  // height instead of the cell height. A 10 point font gives 352.78, requested as -353.
  request.height = -static_cast<std::int32_t>(std::lround(font.size * kHundredthsMmPerPoint));
  request.weight = font.bold != 0 ? 700 : 400;
  request.italic = font.italic != 0 ? 1 : 0;
  request.underline = font.underline != 0 ? 1 : 0;
  request.strikeOut = font.strikeOut != 0 ? 1 : 0;
  request.faceName = font.face;
  dc.selectFont(request);
  return static_cast<float>(std::abs(dc.textExtent(text.empty() ? kSampleDigits : text).cy));
}

float legacyTextHeight(const ReadContext& context, const std::string& text, const FontSpec& font) {
  // The caller's text is never replaced by the sample: an empty data text
  // stays empty in the document.
  return context.textHeight ? context.textHeight(text, font) : referenceTextHeight(text, font);
}

float legacyBarHeight(const ReadContext& context, const LabelObject& object) {
  const BarcodeSettings& barcode = object.barcode();
  const DocPoint& a = object.points[0];
  const DocPoint& b = object.points[1];
  // At 0 and 180 degrees the bars run along y, at other rotations along x. The object must hold
  // its two corner points.
  const bool upright = barcode.rotation == 0 || barcode.rotation == 180;
  const double box = upright ? static_cast<double>(b.y) - a.y : static_cast<double>(b.x) - a.x;
  if (barcode.showText == 0) return static_cast<float>(box);
  const double text = legacyTextHeight(context, barcode.data, barcode.font);
  const double textBand = static_cast<double>(barcode.textGap) * 100.0 + text;
  double height = box - textBand;
  const double guard = barcode.options.eanUpc.guardExtension;
  // The larger of text band and guard extension comes off, not their sum. With a box of 2000 and a
  // band of 350, a guard of 400 leaves 1600, while a guard of 300 leaves 1650.
  if (qb::barcode::isEanUpc(barcode.symbology) && guard - textBand > kNearZero) height = box - guard;
  if (carriesBearerBars(barcode.symbology) && barcode.bearerBars.show != 0) {
    height -= document::bearerThicknessModules(barcode.bearerBars) *
              static_cast<double>(barcode.options.moduleWidth) * kMilsToHundredthsMm;
  }
  return height < -kNearZero ? 0.0f : static_cast<float>(height);
}

float moduleWidthForMagnification(const ReadContext& context, std::int32_t index) {
  // Without a panel (printing from the command line) the nominal 100 %
  // module stands in for the width the panel would show.
  if (index == 0) return context.panelModuleWidth ? context.panelModuleWidth() : magnificationWidths()[3];
  // The range test comes before the unsigned cast and the subscript. Index 4 reads entry 3, which
  // is 12.992, and index 14 the last entry.
  if (index < 1 || index > static_cast<std::int32_t>(kMagnificationCount)) return 0.0f;
  return magnificationWidths()[static_cast<std::size_t>(index - 1)];
}

}  // namespace qb::file
