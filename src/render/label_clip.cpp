/*
 * Limits drawing to a label's shape. The outline is brought into device units, turned into a
 * region bounded by the device's own area, and then set as the context's clip.
 */
#include "render/label_clip.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/pictures/dib.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// The device's pixels, so that a label far larger than its page costs no
// more than the page.
gdi::Rect deviceArea(const gdi::DeviceContext& dc) {
  // A bitmap's own size comes first, then the device's reported resolution; with neither, the area
  // is unbounded.
  if (const gdi::Dib* bitmap = dc.bitmap()) return {0, 0, bitmap->width(), bitmap->height()};
  const gdi::DeviceCaps& caps = dc.caps();
  if (caps.horzRes > 0 && caps.vertRes > 0) return {0, 0, caps.horzRes, caps.vertRes};
  return gdi::ClipRegion::kEverywhere;
}

// The top, right, bottom and left corners of the diamond in a box.
std::array<gdi::Point, 4> diamondVertices(const gdi::Rect& r) {
  // The difference is taken in double so that extreme edges cannot overflow. Edges 10 and 21 give
  // 15.5, truncated to 15.
  const int32_t xm = static_cast<int32_t>(std::trunc(r.left + (double(r.right) - r.left) / 2));
  const int32_t ym = static_cast<int32_t>(std::trunc(r.top + (double(r.bottom) - r.top) / 2));
  return {{{xm, r.top}, {r.right, ym}, {xm, r.bottom}, {r.left, ym}}};
}

}  // namespace

std::optional<gdi::ClipRegion> labelClipRegion(const gdi::DeviceContext& dc, const LabelOutline& outline,
                                               const LabelClipOptions& options) {
  // The switch's default branch therefore handles shape 0 alone.
  if (outline.shape < 0 || outline.shape > 3) return std::nullopt;
  gdi::Rect box = outline.box;
  gdi::Size corner{outline.corner, outline.corner};
  if (!options.deviceUnits) {
    // The box's corners are converted as positions, but the rounding size as lengths, so that the
    // mapping's origin does not enter it. An axis that runs backwards can make a length negative,
    // hence the absolute values.
    const gdi::Point a = dc.lpToDp({box.left, box.top}), b = dc.lpToDp({box.right, box.bottom});
    box = {a.x, a.y, b.x, b.y};
    corner = {std::abs(dc.mapping().lengthXToDevice(corner.cx)),
              std::abs(dc.mapping().lengthYToDevice(corner.cy))};
  }
  const gdi::Rect within = deviceArea(dc);
  switch (outline.shape) {
    case 1:
      return gdi::ClipRegion::ellipse(box, within);
    case 2:
      return gdi::ClipRegion::roundRect(box, corner, within);
    case 3: {
      const auto vertices = diamondVertices(box);
      return gdi::ClipRegion::polygon(vertices, within);
    }
    default:
      return gdi::ClipRegion::rectangle(box, within);
  }
}

bool clipToLabelOutline(gdi::DeviceContext& dc, const LabelOutline& outline,
                        const LabelClipOptions& options) {
  std::optional<gdi::ClipRegion> region = labelClipRegion(dc, outline, options);
  // For an unknown shape the context keeps the clip it had, and false tells the caller so.
  if (!region) return false;
  dc.setClipRegion(std::move(region));
  return true;
}

}  // namespace qb::render
