#include "render/barcode/barcode_width_lock.h"

#include <cmath>

#include "render/barcode/output_units.h"

namespace qb::render {

namespace {

enum LockMode { kNoLock = 0, kLockMaximum = 1, kLockTotal = 2 };

bool alongX(int rotation) { return rotation == 0 || rotation == 180; }

// Cases in which nothing can move: no lock, no area, fixed data, or an
// alignment that keeps the start (the bitmap output still fixes its far end).
bool lockIsIdle(LockDevice device, const document::BarcodeSettings& s) {
  if (s.contentMode == 0 || std::fabs(s.areaWidth) <= 0.0000001f) return true;
  if (device == LockDevice::Bitmap || s.widthLock != kNoLock) return false;
  return (s.lockedAlignment == 0 && s.rotation == 0) || (s.lockedAlignment == 1 && s.rotation == 180);
}

float areaLength(LockDevice device, const OutputResolution& r, float areaWidth) {
  switch (device) {
    case LockDevice::Printer:
      return static_cast<float>(toPixelDriverDots(r, areaWidth));
    case LockDevice::Bitmap:
      return static_cast<float>(toOutputPixels(r, areaWidth));
    case LockDevice::Preview:
      break;
  }
  return areaWidth;
}

void writeBack(LockDevice device, const document::BarcodeSettings& s, float start, float width,
               SymbolBox& box) {
  const bool horizontal = alongX(s.rotation);
  (horizontal ? box.x1 : box.y1) = start;
  if (device == LockDevice::Bitmap) {
    if (horizontal)
      box.x2 = start + width;
    else
      box.y2 = start + width;
    return;
  }
  // The painters take the far end from the symbol itself; only the input
  // frame of the preview reads it, for the two start-fixed placements.
  if ((s.rotation == 90 && s.lockedAlignment == 0) || (s.rotation == 270 && s.lockedAlignment == 1))
    box.y2 = box.y1 + width;
}

}  // namespace

float alignedSymbolStart(int rotation, int alignment, float start, float area, float width) {
  const float spare = area - width;
  if (alignment == 2 && rotation % 90 == 0 && rotation >= 0 && rotation <= 270) return start + spare / 2;
  switch (rotation) {
    case 0:
    case 90:
      return alignment == 1 ? start + spare : start;
    case 180:
    case 270:
      return alignment == 0 ? start + spare : start;
    default:
      return start;
  }
}

float fitModuleToAreaWidth(const LinearSymbolRenderer& renderer, const OutputResolution& r, float areaWidth,
                           float storedRatio, float moduleMils) {
  const ElementWidths units{1.0f, storedRatio, storedRatio * 1.5f, storedRatio * 2.0f};
  const double count = renderer.symbolWidth(renderer.elements(), renderer.currentSymbology(), units);
  // A symbol of no modules at all (refused data) keeps its module width.
  if (count <= 0.0) return moduleMils;
  return snapModuleWidthToPrinterDots(r, static_cast<float>(moduleMilsForLength(areaWidth, count)));
}

float lockBarcodeWidthAndPosition(LinearSymbolRenderer& renderer, LockDevice device,
                                  const OutputResolution& r, const document::BarcodeSettings& s,
                                  LinearSymbolOptions& options, SymbolBox& box) {
  if (lockIsIdle(device, s)) return options.moduleMils;
  const float area = areaLength(device, r, s.areaWidth);
  renderer.measure(box, options);
  float width = renderer.totalWidth();
  if (s.widthLock == kLockTotal || (s.widthLock == kLockMaximum && width > area)) {
    options.moduleMils = fitModuleToAreaWidth(renderer, r, s.areaWidth, options.ratio, options.moduleMils);
    if (r.pixelDriver) {
      renderer.measure(box, options);
      width = renderer.totalWidth();
    } else {
      width = area;
    }
  }
  const float start =
      alignedSymbolStart(s.rotation, s.lockedAlignment, alongX(s.rotation) ? box.x1 : box.y1, area, width);
  writeBack(device, s, start, width, box);
  return options.moduleMils;
}

}  // namespace qb::render
