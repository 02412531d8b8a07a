#include "render/barcode/output_units.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace qb::render {

using platform::roundHalfAway;
using platform::truncToInt;

OutputResolution pixelDriverAtOutputDpi(const OutputResolution& r) { return {true, r.dpi, r.dpi}; }

OutputResolution withPixelDriverDpi(int dpi, const OutputResolution& base) {
  return {dpi > 0, dpi > 0 ? dpi : 0, base.dpi};
}

int toPixelsAtDpi(double hundredthsMm, int dpi) {
  return truncToInt(roundHalfAway(hundredthsMm / 100.0 * dpi / 25.4, 0));
}

int toOutputPixels(const OutputResolution& r, double hundredthsMm) {
  return toPixelsAtDpi(hundredthsMm, r.dpi);
}

namespace {

// The largest magnitude of a length these conversions give: a sum or a
// difference of a few such lengths (a box's corners, a mark around a
// corner) still fits the devices' integers, whatever the label holds.
constexpr double kLargestDrawnLength = 268435456.0;  // 2^28

// Whole units within ±kLargestDrawnLength, what is not a number as 0.
std::int32_t drawnLength(double length) {
  const double whole = roundHalfAway(length, 0);
  return truncToInt(std::isnan(whole) ? 0.0 : std::clamp(whole, -kLargestDrawnLength, kLargestDrawnLength));
}

}  // namespace

std::int32_t fromPixelDriverDots(const OutputResolution& r, float length) {
  if (!r.pixelDriver) return drawnLength(length);
  const double dotsPerMm = r.pixelDriverDpi / 25.4;
  return drawnLength(length / dotsPerMm * 100.0);
}

std::int32_t toPixelDriverDots(const OutputResolution& r, float length) {
  if (!r.pixelDriver) return drawnLength(length);
  const double dotsPerMm = r.pixelDriverDpi / 25.4;
  return drawnLength(length / 100.0 * dotsPerMm);
}

namespace {
float dotMils(const OutputResolution& r) {
  return static_cast<float>(1.0 / (r.pixelDriverDpi / 25.4) / 0.0254);
}
}  // namespace

float snapModuleWidthToPrinterDots(const OutputResolution& r, float mils) {
  if (!r.pixelDriver || r.pixelDriverDpi <= 0) return mils;
  const float dot = dotMils(r);
  const double snapped = roundHalfAway(roundHalfAway(mils / dot, 0) * dot, 3);
  if (snapped < dot) return static_cast<float>(roundHalfAway(dot, 3));
  return static_cast<float>(snapped);
}

double moduleMilsForLength(double length, double modules) {
  return roundHalfAway(length / modules / 2.54, 3);
}

std::int32_t milsToPrinterDots(const OutputResolution& r, float mils) {
  return truncToInt(roundHalfAway(mils * r.pixelDriverDpi / 1000.0, 0));
}

}  // namespace qb::render
