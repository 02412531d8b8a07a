#include "render/text_line_layout.h"

#include "render/text_area.h"
#include "render/text_fit.h"

namespace qb::render {

namespace {

constexpr double kTolerance = 1e-7;

bool alongY(int rotation) { return rotation != 0 && rotation != 180; }

// The edge where the text ends follows its width from the first corner.
void followText(platform::gdi::Rect& box, const TextLineRequest& r, const TextLinePlacement& p) {
  if (alongY(r.rotation))
    box.bottom = p.place(p.y1 + r.width, true);
  else
    box.right = p.place(p.x1 + r.width, false);
}

// A fitted font is lower than the box: the edges across the text move in.
void moveAcrossInward(platform::gdi::Rect& box, const TextLineRequest& r, const TextLinePlacement& p) {
  const double o = *r.fitOffset;
  if (alongY(r.rotation)) {
    box.left = p.place(p.x1 + o, false);
    box.right = p.place(p.x2 - o, false);
  } else {
    box.top = p.place(p.y1 + o, true);
    box.bottom = p.place(p.y2 - o, true);
  }
}

void shiftAlong(platform::gdi::Rect& box, int rotation, std::int32_t shift) {
  if (alongY(rotation)) {
    box.top += shift;
    box.bottom += shift;
  } else {
    box.left += shift;
    box.right += shift;
  }
}

// A spread text covers the area when the area is the longer.
void coverArea(platform::gdi::Rect& box, const TextLineRequest& r, const TextLinePlacement& p) {
  const std::int32_t area = p.length(r.area);
  if (alongY(r.rotation)) {
    if (area - (box.bottom - box.top) > kTolerance) box.bottom = box.top + area;
  } else if (area - (box.right - box.left) > kTolerance) {
    box.right = box.left + area;
  }
}

}  // namespace

bool textNeedsFit(int widthLock, double width, double area) {
  return (widthLock == kFitShrinkSize || widthLock == kFitNarrow) && width - area > kTolerance;
}

TextLineBox layoutTextLine(const TextLineRequest& r, const TextLinePlacement& p) {
  TextLineBox out;
  platform::gdi::Rect& box = out.box;
  box = {p.place(p.x1, false), p.place(p.y1, true), p.place(p.x2, false), p.place(p.y2, true)};
  if (r.widthLock == kFitShrinkSize || r.widthLock == kFitNarrow) {
    if (r.fitOffset) moveAcrossInward(box, r, p);
    followText(box, r, p);
  } else if (r.widthLock == 0) {
    const bool keepsSpreadBox = r.alignment == kAreaDistributed && r.boxLength >= r.width && r.bytes >= 2;
    if (!keepsSpreadBox) followText(box, r, p);
  }
  const TextAreaPlacement inArea = placeTextInArea(r.alignment, r.area, r.width, r.characters, p.length);
  shiftAlong(box, r.rotation, inArea.shift);
  out.gap = inArea.gap;
  if (r.alignment == kAreaDistributed && r.characters >= 2) coverArea(box, r, p);
  return out;
}

}  // namespace qb::render
