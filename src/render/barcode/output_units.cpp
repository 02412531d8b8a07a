#include "render/barcode/output_units.h"

#include "platform/numbers.h"

namespace qb::render {

using platform::roundHalfAway;
using platform::truncToInt;

OutputResolution& outputResolution() {
  static OutputResolution resolution;
  return resolution;
}

std::int32_t fromPixelDriverDots(float length) {
  const OutputResolution& r = outputResolution();
  if (!r.pixelDriver) return truncToInt(roundHalfAway(length, 0));
  const double dotsPerMm = r.pixelDriverDpi / 25.4;
  return truncToInt(roundHalfAway(length / dotsPerMm * 100.0, 0));
}

std::int32_t toPixelDriverDots(float length) {
  const OutputResolution& r = outputResolution();
  if (!r.pixelDriver) return truncToInt(roundHalfAway(length, 0));
  const double dotsPerMm = r.pixelDriverDpi / 25.4;
  return truncToInt(roundHalfAway(length / 100.0 * dotsPerMm, 0));
}

namespace {
float dotMils() { return static_cast<float>(1.0 / (outputResolution().pixelDriverDpi / 25.4) / 0.0254); }
}  // namespace

float snapModuleWidthToPrinterDots(float mils) {
  const OutputResolution& r = outputResolution();
  if (!r.pixelDriver || r.pixelDriverDpi <= 0) return mils;
  const float dot = dotMils();
  const double snapped = roundHalfAway(roundHalfAway(mils / dot, 0) * dot, 3);
  if (snapped < dot) return static_cast<float>(roundHalfAway(dot, 3));
  return static_cast<float>(snapped);
}

std::int32_t milsToPrinterDots(float mils) {
  const OutputResolution& r = outputResolution();
  return truncToInt(roundHalfAway(mils * r.pixelDriverDpi / 1000.0, 0));
}

}  // namespace qb::render
