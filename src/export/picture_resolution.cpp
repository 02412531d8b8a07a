/*
 * Turns a narrow module width in mils into pixels per module and a module size in 0.01 mm; the
 * ratio of the two gives the dpi.
 */
#include "export/picture_resolution.h"

#include <algorithm>
#include <cmath>

#include "export/export_checks.h"

namespace qb::exporting {

namespace {

constexpr double kTargetDpi = 300.0;
constexpr double kMostDpi = 1200.0;
constexpr int kFewestPixelsPerModule = 2;
constexpr double kDefaultModuleMils = 10.0;
constexpr double kUnitsPerMil = 2.54;  // 0.01 mm
constexpr double kUnitsPerInch = 2540.0;
constexpr double kMilsPerInch = 1000.0;

}  // namespace

int PictureResolution::dotsPerInch() const {
  return static_cast<int>(std::lround(pixelsPerUnit() * kUnitsPerInch));
}

PictureResolution pictureResolutionForModule(double mils) {
  // The negated test sends NaN to the default too.
  if (!(mils > 0.0)) mils = kDefaultModuleMils;
  PictureResolution r;
  r.moduleUnits = mils * kUnitsPerMil;
  r.pixelsPerModule =
      std::max(kFewestPixelsPerModule, static_cast<int>(std::lround(mils * kTargetDpi / kMilsPerInch)));
  // At 5 mil, 1.5 rounds to 2 pixels, which is 400 dpi. At 1 mil the two-pixel floor would mean
  // 2000 dpi, so 1.2 pixels are kept.
  r.pixelsPerModule = std::min(r.pixelsPerModule, mils * kMostDpi / kMilsPerInch);
  return r;
}

PictureResolution pictureResolutionOf(const document::LabelObject& object) {
  return pictureResolutionForModule(isLinearBarcode(object) ? object.barcode().options.moduleWidth
                                                            : object.code2d().moduleSize);
}

}  // namespace qb::exporting
