/*
 * Decides which handle or part of the current object lies under the pointer. Pixels become canvas
 * units, and the marked box, or a captioned code's outer box, supplies the places to compare with.
 * A line is tested on its body and then its ends; other objects are tested on eight frame handles,
 * then the centre, then the interior, and the first match wins. Handles are compared in canvas
 * units, while line bodies and ellipses are tested in document units.
 */
#include "editor/geometry/handle_finding.h"

#include <cmath>

#include "editor/geometry/hit_tests.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

using document::ObjectType;
using platform::truncToInt;
using namespace render;

constexpr double kTolerance = 1e-7;

// A distance equal to the reach still counts as a hit; the tolerance absorbs rounding.
bool within(double distance, double reach) { return std::fabs(distance) - reach <= kTolerance; }
// Differences within the tolerance are neither greater nor less, so a line that is flat but for
// rounding is treated as horizontal.
bool greater(double a, double b) { return a - b > kTolerance; }
bool less(double a, double b) { return a - b < -kTolerance; }

bool near(double mx, double my, double px, double py) {
  return within(mx - px, kHandleReach) && within(my - py, kHandleReach);
}

// The end handles of a line take their codes from its direction.
int lineEndHandle(const DragBox& b, double mx, double my, int& grabbedLineEnd) {
  const bool firstNear = near(mx, my, b.x1, b.y1);
  // When both ends are in reach, as on a very short line, the first one wins.
  const bool secondNear = !firstNear && near(mx, my, b.x2, b.y2);
  if (!firstNear && !secondNear) return kNoHandle;
  int first = kLeftHandle, second = kRightHandle;  // horizontal
  // The codes follow the slope, not where the end lies: on a line from (900, 900) to (100, 100)
  // the first end still gets kTopLeftHandle. grabbedLineEnd tells the ends apart.
  if ((greater(b.x2, b.x1) && greater(b.y2, b.y1)) || (less(b.x2, b.x1) && less(b.y2, b.y1))) {
    first = kTopLeftHandle;
    second = kBottomRightHandle;
  } else if ((less(b.x2, b.x1) && greater(b.y2, b.y1)) || (greater(b.x2, b.x1) && less(b.y2, b.y1))) {
    first = kTopRightHandle;
    second = kBottomLeftHandle;
  } else if (std::fabs(b.x2 - b.x1) <= kTolerance) {
    first = kTopHandle;
    second = kBottomHandle;
  }
  grabbedLineEnd = firstNear ? 1 : 0;
  return firstNear ? first : second;
}

}  // namespace

int findHandleAt(const HandleQuery& q, std::int32_t x, std::int32_t y, int& grabbedLineEnd) {
  return findHandleAtCanvasPoint(q, pixelsToCanvasX(x), pixelsToCanvasY(y), grabbedLineEnd);
}

int findHandleAtCanvasPoint(const HandleQuery& q, std::int32_t canvasX, std::int32_t canvasY,
                            int& grabbedLineEnd) {
  const document::LabelDocument& doc = q.document;
  const int current = doc.currentObject;
  if (current < 1 || current > int(doc.objectList.size())) return kNoHandle;
  const document::LabelObject& o = doc.objectList[size_t(current - 1)].object;
  const double mx = canvasX, my = canvasY;
  DragBox b;
  if (o.objectType() == ObjectType::Code2D && o.code2d().textSettings.show != 0 &&
      o.code2d().outerBox.size() >= 2) {
    // The outer box already includes the origin shift, so the zoom alone brings it to canvas
    // units.
    const float z = q.view.zoom;
    b = {o.code2d().outerBox[0].x * z, o.code2d().outerBox[0].y * z, o.code2d().outerBox[1].x * z,
         o.code2d().outerBox[1].y * z};
  } else if (q.markedBox) {
    b = *q.markedBox;
  } else {
    return kNoHandle;  // no marks drawn yet
  }
  const IntPoint p{truncToInt(canvasToDocumentX(q.view, mx)), truncToInt(canvasToDocumentY(q.view, my))};

  if (o.objectType() == ObjectType::Line) {
    if (distanceToSegment(p.x, p.y, o.points[0], o.points[1]) < kLineBodyReach) return kLineBody;
    return lineEndHandle(b, mx, my, grabbedLineEnd);
  }

  // From here the box is read as top-left to bottom-right; lines, whose ends may run either way,
  // have already returned.
  const int left = truncToInt(b.x1 - kHandleFrameMargin), top = truncToInt(b.y1 - kHandleFrameMargin);
  const int width = truncToInt((b.x2 + kHandleFrameMargin) - (b.x1 - kHandleFrameMargin));
  const int height = truncToInt((b.y2 + kHandleFrameMargin) - (b.y1 - kHandleFrameMargin));
  const int w2 = width / 2, h2 = height / 2;
  // Row n belongs to handle code n + 1, so the rows must keep this order. Where a small frame
  // brings handles together, the lowest code wins.
  const int handles[8][2] = {{left, top},
                             {left + w2, top},
                             {left + width, top},
                             {left, top + h2},
                             {left, top + height},
                             {left + width, top + h2},
                             {left + width, top + height},
                             {left + w2, top + height}};
  for (int code = 1; code <= 8; ++code)
    if (near(mx, my, handles[code - 1][0], handles[code - 1][1])) return code;
  // The centre has to be tested before the interior, which would otherwise claim the point.
  const double cx = b.x1 + (double(b.x2) - b.x1) / 2, cy = b.y1 + (double(b.y2) - b.y1) / 2;
  if (within(mx - cx, kCentreReach) && within(my - cy, kCentreReach)) return kCentreHandle;
  const bool inFrame = mx - left >= -kTolerance && mx - (left + width) <= kTolerance &&
                       my - top >= -kTolerance && my - (top + height) <= kTolerance;
  if (o.objectType() != ObjectType::Circle) return inFrame ? kInsideObject : kNoHandle;
  // A circle is judged by the ellipse test on its stored corners, and the frame result is not
  // used.
  return hitTestEllipse(p.x, p.y, o.points[0], o.points[1]) < kHitLimit ? kInsideObject : kNoHandle;
}

}  // namespace qb::editor
