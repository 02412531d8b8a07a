/*
 * Converts points and lengths between logical and device coordinates through a window and a
 * viewport, each an origin plus an extent per axis. Both directions share one rounding routine and
 * differ only in which side supplies the numerator and which the denominator. The map mode decides
 * who owns the extents: fixed modes derive them from the device caps, the other two take them from
 * the caller. Conversions also read cached reciprocals of the extents, so a change of extents must
 * be followed by extentsChanged() before the next conversion.
 */
#include "platform/gdi/geometry/mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qb::platform::gdi {

// Works on magnitudes and puts the sign back last, because integer division truncates toward zero.
// mulDiv(286, 1000, 254) computes (286000 + 127) / 254 = 1126. The failure value -1 is also an
// ordinary result, as of mulDiv(-1, 1, 1), so it cannot be told apart.
int32_t mulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t product = static_cast<int64_t>(a) * b;
  bool negative = (product < 0) != (c < 0);
  int64_t num = std::llabs(product);
  int64_t den = std::llabs(static_cast<int64_t>(c));
  int64_t q = (num + den / 2) / den;  // half away from zero
  if (negative) q = -q;
  if (q > std::numeric_limits<int32_t>::max() || q < std::numeric_limits<int32_t>::min()) return -1;
  return static_cast<int32_t>(q);
}

DeviceCaps referenceScreen() {
  DeviceCaps caps;
  // 1920 pixels at 96 dpi are 20 inches, exactly 508 mm; 1080 are 11.25 inches, 285.75 mm, held as
  // 286. Physical map modes therefore scale y very slightly differently from x.
  caps.horzRes = 1920;
  caps.vertRes = 1080;
  caps.horzSizeMm = 508;
  caps.vertSizeMm = 286;
  caps.logPixelsX = 96;
  caps.logPixelsY = 96;
  caps.bitsPixel = 32;
  return caps;
}

Mapping::Mapping(const DeviceCaps& caps) : caps_(caps) {}

void Mapping::extentsChanged() {
  // A zero extent stores 0 instead of dividing by zero; mapCoordinate returns before using the
  // divisor in that case.
  auto divisor = [](int32_t extent) { return extent == 0 ? 0.0 : 1.0 / (2.0 * std::fabs(double(extent))); };
  windowDivisor_[0] = divisor(windowExt_.cx);
  windowDivisor_[1] = divisor(windowExt_.cy);
  viewportDivisor_[0] = divisor(viewportExt_.cx);
  viewportDivisor_[1] = divisor(viewportExt_.cy);
}

MapMode Mapping::setMode(MapMode mode) {
  MapMode previous = mode_;
  // Stored before the helpers run, since both of them read mode_. A switch between isotropic and
  // anisotropic runs neither helper and keeps the extents.
  mode_ = mode;
  if (mode != MapMode::Isotropic && mode != MapMode::Anisotropic) {
    applyFixedExtents();
  } else if (previous != MapMode::Isotropic && previous != MapMode::Anisotropic &&
             mode == MapMode::Isotropic) {
    // Entering isotropic mode from a fixed mode keeps the old extents but
    // makes the scales equal.
    adjustIsotropic();
  }
  extentsChanged();
  return previous;
}

void Mapping::applyFixedExtents() {
  const int32_t w = caps_.horzSizeMm, h = caps_.vertSizeMm;
  // 254 is an inch in tenths of a millimetre, so `per` is ten times the units per inch. For
  // LoEnglish, 508 mm gives 508 × 1000 / 254 = 2000 units, or 20 inches of 100.
  auto english = [](int32_t mm, int32_t per) { return mulDiv(mm, per, 254); };
  // The negative height makes y grow upwards in the physical modes.
  viewportExt_ = {caps_.horzRes, -caps_.vertRes};
  switch (mode_) {
    case MapMode::LoMetric:
      windowExt_ = {w * 10, h * 10};
      break;
    case MapMode::HiMetric:
      windowExt_ = {w * 100, h * 100};
      break;
    case MapMode::LoEnglish:
      windowExt_ = {english(w, 1000), english(h, 1000)};
      break;
    case MapMode::HiEnglish:
      windowExt_ = {english(w, 10000), english(h, 10000)};
      break;
    case MapMode::Twips:
      windowExt_ = {english(w, 14400), english(h, 14400)};
      break;
    // Text lands here and replaces the viewport set above too, so that y runs down again at one
    // pixel per unit.
    default:
      windowExt_ = {1, 1};
      viewportExt_ = {1, 1};
      break;
  }
}

// Shrinks the viewport on the axis with the larger scale and leaves the window alone, keeping the
// viewport's signs and so its axis directions. Window 100 × 100 with viewport 200 × 50 has scales
// 2 and 0.5, so the viewport becomes 50 × 50.
void Mapping::adjustIsotropic() {
  if (mode_ != MapMode::Isotropic) return;
  double sx = std::fabs(static_cast<double>(viewportExt_.cx) / windowExt_.cx);
  double sy = std::fabs(static_cast<double>(viewportExt_.cy) / windowExt_.cy);
  if (sx < sy) {
    int32_t cy = mulDiv(magnitude(windowExt_.cy), magnitude(viewportExt_.cx), magnitude(windowExt_.cx));
    viewportExt_.cy = viewportExt_.cy < 0 ? -cy : cy;
  } else if (sy < sx) {
    int32_t cx = mulDiv(magnitude(windowExt_.cx), magnitude(viewportExt_.cy), magnitude(windowExt_.cy));
    viewportExt_.cx = viewportExt_.cx < 0 ? -cx : cx;
  }
}

// In isotropic mode the adjusted viewport replaces the requested one, so the order of the two
// setters matters. Starting from 1 × 1 extents, window 2 × 1 and then viewport 200 × 100 keeps 200
// × 100; the reverse order first cuts the viewport to 100 × 100 and ends at 100 × 50.
bool Mapping::setWindowExt(Size ext, Size* previous) {
  if (previous) *previous = windowExt_;
  if (mode_ != MapMode::Isotropic && mode_ != MapMode::Anisotropic) return true;
  if (ext.cx == 0 || ext.cy == 0) return false;
  windowExt_ = ext;
  adjustIsotropic();
  extentsChanged();
  return true;
}

bool Mapping::setViewportExt(Size ext, Size* previous) {
  if (previous) *previous = viewportExt_;
  if (mode_ != MapMode::Isotropic && mode_ != MapMode::Anisotropic) return true;
  if (ext.cx == 0 || ext.cy == 0) return false;
  viewportExt_ = ext;
  adjustIsotropic();
  extentsChanged();
  return true;
}

Point Mapping::setWindowOrg(Point org) {
  Point previous = windowOrg_;
  windowOrg_ = org;
  return previous;
}

Point Mapping::setViewportOrg(Point org) {
  Point previous = viewportOrg_;
  viewportOrg_ = org;
  return previous;
}

namespace {

// (2a + b) / (2b) rounded down, for 0 <= a < 2^31 and 0 < b < 2^31, from
// the reciprocal 1 / (2b): the product is within a unit of the quotient,
// and the step after it makes it exact.
int64_t halvesAwayQuotient(int64_t a, int64_t b, double divisor) {
  // Adding b before dividing by 2b is the rounding half: a = 5, b = 2 gives 12 / 4 = 3 for 2.5.
  const int64_t n = 2 * a + b, d = 2 * b;
  auto r = static_cast<int64_t>(static_cast<double>(n) * divisor);
  if (r * d > n)
    --r;
  else if ((r + 1) * d <= n)
    ++r;
  return r;
}

// (v - from) × num / den + to in 64 bits, halves away from zero, saturated
// to 32 bits so that coordinates at the ends of the range stay defined;
// `divisor` is 1 / (2 |den|).
int32_t mapCoordinate(int32_t v, int32_t from, int32_t num, int32_t den, double divisor, int32_t to) {
  if (den == 0) return to;
  // Coordinates of a page or a label: whole numbers give the same result
  // as the long double path below, where both are exact, without its cost.
  constexpr int64_t kExact = int64_t{1} << 31;
  const int64_t difference = int64_t{v} - from;
  // Both factors are at most 2^31 in size, so the product fits 64 bits. A difference out of range
  // becomes kExact, which fails the next test and selects the long double path.
  const int64_t q = difference > -kExact && difference < kExact ? difference * num : kExact;
  if (q > -kExact && q < kExact) {
    const int64_t a = q < 0 ? -q : q, b = den < 0 ? -int64_t{den} : den;
    // Equal extents map one to one, as most printed pages in printer dots do.
    const int64_t r = num == den || num == -den ? (difference < 0 ? -difference : difference)
                                                : halvesAwayQuotient(a, b, divisor);
    // The quotient was taken of magnitudes, so the sign returns here, before the origin is added.
    // LoMetric y = 100 on the reference screen is 100 × -1080 / 2860, about -37.8, hence -38.
    const int64_t result = ((q < 0) != (den < 0) ? -r : r) + to;
    return static_cast<int32_t>(std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  }
  const long double scaled = static_cast<long double>(int64_t{v} - from) * num / den;
  const long double rounded = scaled < 0 ? -std::floor(-scaled + 0.5L) : std::floor(scaled + 0.5L);
  const long double result = rounded + to;
  // Compared before the cast, because converting an out-of-range floating value to an integer is
  // undefined.
  if (result > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (result < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(result);
}

}  // namespace

Point Mapping::lpToDp(Point p) const {
  return {
      mapCoordinate(p.x, windowOrg_.x, viewportExt_.cx, windowExt_.cx, windowDivisor_[0], viewportOrg_.x),
      mapCoordinate(p.y, windowOrg_.y, viewportExt_.cy, windowExt_.cy, windowDivisor_[1], viewportOrg_.y)};
}

// Rounding means a round trip need not return its start: with LoMetric on the reference screen,
// logical x = 1 is 0.38 pixel, maps to 0 and comes back as 0.
Point Mapping::dpToLp(Point p) const {
  return {
      mapCoordinate(p.x, viewportOrg_.x, windowExt_.cx, viewportExt_.cx, viewportDivisor_[0], windowOrg_.x),
      mapCoordinate(p.y, viewportOrg_.y, windowExt_.cy, viewportExt_.cy, viewportDivisor_[1], windowOrg_.y)};
}

namespace {
int32_t difference(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} - b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
}  // namespace

// Both ends are rounded separately, so the origin can shift a length by a unit. With window extent
// 2 and viewport extent 1, length 2 is 1 at window origin 0, but at origin 1 its ends round to 1
// and -1 and give 2.
int32_t Mapping::lengthXToDevice(int32_t v) const { return difference(lpToDp({v, 0}).x, lpToDp({0, 0}).x); }
int32_t Mapping::lengthYToDevice(int32_t v) const { return difference(lpToDp({0, v}).y, lpToDp({0, 0}).y); }
int32_t Mapping::lengthXToLogical(int32_t v) const { return difference(dpToLp({v, 0}).x, dpToLp({0, 0}).x); }
int32_t Mapping::lengthYToLogical(int32_t v) const { return difference(dpToLp({0, v}).y, dpToLp({0, 0}).y); }

// Unrounded and signed: the y scale is negative where the viewport height is.
double Mapping::scaleX() const { return static_cast<double>(viewportExt_.cx) / windowExt_.cx; }
double Mapping::scaleY() const { return static_cast<double>(viewportExt_.cy) / windowExt_.cy; }

}  // namespace qb::platform::gdi
