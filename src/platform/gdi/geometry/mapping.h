#pragma once
// Map modes: how logical coordinates become device pixels.

#include <cstdint>

#include "platform/gdi/geometry/geometry.h"

namespace qb::platform::gdi {

enum class MapMode : int {
  Text = 1,       // one logical unit = one pixel, y down
  LoMetric = 2,   // 0.1 mm, y up
  HiMetric = 3,   // 0.01 mm, y up
  LoEnglish = 4,  // 0.01 inch, y up
  HiEnglish = 5,  // 0.001 inch, y up
  Twips = 6,      // 1/1440 inch, y up
  Isotropic = 7,
  Anisotropic = 8,
};

// a × b / c in 64 bits, rounded half away from zero; -1 when c is 0 or the
// result does not fit 32 bits (the platform's MulDiv answers the same).
int32_t mulDiv(int32_t a, int32_t b, int32_t c);

// What a device reports of itself: its pixel size, its physical size in
// millimetres and its resolution.
struct DeviceCaps {
  int32_t horzRes = 0;     // pixels across
  int32_t vertRes = 0;     // pixels down
  int32_t horzSizeMm = 0;  // millimetres across
  int32_t vertSizeMm = 0;  // millimetres down
  int32_t logPixelsX = 96;
  int32_t logPixelsY = 96;
  int32_t bitsPixel = 32;
};

// The fixed reference screen that everything measured "on the screen" uses,
// so that results never depend on the display or on a headless run:
// 1920 × 1080 pixels at 96 dpi (508 × 286 mm).
DeviceCaps referenceScreen();

// Window/viewport mapping of one device context.
class Mapping {
 public:
  explicit Mapping(const DeviceCaps& caps = referenceScreen());

  MapMode mode() const { return mode_; }
  // Switches the mode; the fixed modes set both extents from the caps.
  // Returns the previous mode.
  MapMode setMode(MapMode mode);

  // Extents change only in the isotropic and anisotropic modes; a zero
  // extent is refused (false). The previous value goes to `previous`.
  bool setWindowExt(Size ext, Size* previous = nullptr);
  bool setViewportExt(Size ext, Size* previous = nullptr);
  Point setWindowOrg(Point org);
  Point setViewportOrg(Point org);
  Size windowExt() const { return windowExt_; }
  Size viewportExt() const { return viewportExt_; }
  Point windowOrg() const { return windowOrg_; }
  Point viewportOrg() const { return viewportOrg_; }

  Point lpToDp(Point p) const;
  Point dpToLp(Point p) const;
  // Lengths, as the difference of two converted points (sign kept).
  int32_t lengthXToDevice(int32_t v) const;
  int32_t lengthYToDevice(int32_t v) const;
  int32_t lengthXToLogical(int32_t v) const;
  int32_t lengthYToLogical(int32_t v) const;
  // Logical to device scale factors (device units per logical unit).
  double scaleX() const;
  double scaleY() const;

 private:
  void applyFixedExtents();
  void adjustIsotropic();
  // The reciprocals the conversions divide by, kept with the extents.
  void extentsChanged();

  DeviceCaps caps_;
  MapMode mode_ = MapMode::Text;
  Size windowExt_{1, 1};
  Size viewportExt_{1, 1};
  Point windowOrg_{};
  Point viewportOrg_{};
  // 1 / (2 |extent|) of the window and of the viewport, x and y.
  double windowDivisor_[2] = {0.5, 0.5};
  double viewportDivisor_[2] = {0.5, 0.5};
};

}  // namespace qb::platform::gdi
