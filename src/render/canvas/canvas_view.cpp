#include "render/canvas/canvas_view.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "render/canvas/canvas_units.h"

namespace qb::render {

namespace {

using platform::roundHalfAway;
using platform::truncToInt;

constexpr double kEpsilon = 1e-7;

bool sane(double v) { return std::isfinite(v) && v > 0.0; }

}  // namespace

void CanvasView::setDesignSize(float width, float height) {
  designWidth_ = width;
  designHeight_ = height;
}

void CanvasView::setScrollOffsetFromPixels(float x, bool xGiven, float y, bool yGiven) {
  const double z = zoom();
  // Without a zoom there is no offset to compute: the last one stays.
  if (!sane(z)) return;
  if (xGiven && std::isfinite(x))
    scrollOffset_.x = static_cast<float>(
        roundHalfAway(convertCanvasUnits(truncToInt(x / z), CanvasConversion::PixelsToLogicalX) / 100.0, 2));
  if (yGiven && std::isfinite(y))
    scrollOffset_.y = static_cast<float>(
        roundHalfAway(convertCanvasUnits(truncToInt(y / z), CanvasConversion::PixelsToLogicalY) / 100.0, 2));
}

void CanvasView::updateScrollFactors() {
  const double z = zoom();
  // The factor turns bar steps into pixels of the design area beyond the
  // visible canvas. When the area does not exceed the canvas there is
  // nothing to scroll: the last sane factor stays, and a first one maps the
  // whole bar onto a single pixel.
  const auto factor = [](double steps, double excess, float previous) {
    if (excess > 0.0) return static_cast<float>(steps / excess);
    return previous > 0.0f ? previous : static_cast<float>(steps);
  };
  const int w = convertCanvasUnits(truncToInt(designWidth_ * z * 100.0), CanvasConversion::LogicalToPixelsX);
  const int h = convertCanvasUnits(truncToInt(designHeight_ * z * 100.0), CanvasConversion::LogicalToPixelsY);
  scrollFactor_.x = factor(kScrollRange, double(w) - host_.canvasWidthPixels(), scrollFactor_.x);
  scrollFactor_.y = factor(kScrollRange, double(h) - host_.canvasHeightPixels(), scrollFactor_.y);
}

void CanvasView::setPaperSize(float width, float height) {
  paperWidth_ = width;
  paperHeight_ = height;
  resizeWorkCanvases();
}

void CanvasView::centreLabelOnCanvas() {
  designWidth_ = static_cast<float>(host_.canvasWidthPixels());
  designHeight_ = static_cast<float>(host_.canvasHeightPixels());
  placed_ = true;
  rulerOrigin_.x = static_cast<float>(truncToInt(designWidth_ - document_.labelPage.width) / 2);
  rulerOrigin_.y = static_cast<float>(truncToInt(designHeight_ - document_.labelPage.height) / 2);
}

bool CanvasView::followCanvasSize() {
  // Before the first label is placed there is nothing to follow: its
  // placement comes with it.
  if (!placed_) return false;
  if (designWidth_ == static_cast<float>(host_.canvasWidthPixels()) &&
      designHeight_ == static_cast<float>(host_.canvasHeightPixels()))
    return false;
  centreLabelOnCanvas();
  updateScrollFactors();
  offsetFromBars();
  return true;
}

void CanvasView::offsetFromBars() {
  const float fx = scrollFactor_.x, fy = scrollFactor_.y;
  if (!sane(fx) || !sane(fy)) return;
  const double x = roundHalfAway(-host_.scrollPosition(false) / double(fx), 0);
  const double y = roundHalfAway(-host_.scrollPosition(true) / double(fy), 0);
  setScrollOffsetFromPixels(static_cast<float>(x), true, static_cast<float>(y), true);
}

void CanvasView::scrollToBars() {
  if (!open()) return;
  const int middle = static_cast<int>(roundHalfAway(kScrollRange / 2.0, 0));
  host_.setScrollPosition(false, middle);
  host_.setScrollPosition(true, middle);
  // The shift in whole pixels, as every zoom takes it from the bars: a label
  // opened, zoomed in and zoomed out again stands where it stood.
  offsetFromBars();
  host_.drawRulers();
  host_.redrawCanvas();
}

void CanvasView::scrollBarsMoved() {
  offsetFromBars();
  host_.drawRulers();
  if (open()) host_.redrawCanvas();
}

void CanvasView::applyZoom(float zoom) {
  document_.zoomFactor = zoom;
  if (zoomChanged) zoomChanged(zoom);
}

void CanvasView::zoomActualSize() {
  if (!open()) return;
  applyZoom(1.0f);
  updateScrollFactors();
  scrollToBars();
}

void CanvasView::zoomToFit() {
  if (!open()) return;
  const double w = document_.labelPage.width * 100.0, h = document_.labelPage.height * 100.0;
  const double rw = convertCanvasUnits(host_.canvasWidthPixels(), CanvasConversion::PixelsToLogicalX) / w;
  const double rh = convertCanvasUnits(host_.canvasHeightPixels(), CanvasConversion::PixelsToLogicalY) / h;
  const double ratio = rw - rh >= -kEpsilon ? rh : rw;
  const double zoom = roundHalfAway(ratio * 0.9, 2);
  // A label or a window without size has no fitting zoom: the view stays.
  if (!sane(zoom)) return;
  applyZoom(static_cast<float>(zoom));
  updateScrollFactors();
  scrollToBars();
}

void CanvasView::setZoom(float zoom) {
  if (!sane(zoom)) return;
  applyZoom(zoom);
  updateScrollFactors();
  offsetFromBars();
  host_.drawRulers();
  if (open()) host_.redrawCanvas();
}

void CanvasView::normaliseRectangle(float& x1, float& y1, float& x2, float& y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
}

void CanvasView::zoomToRectangle(MmPoint c1, MmPoint c2) {
  if (!open()) return;
  normaliseRectangle(c1.x, c1.y, c2.x, c2.y);
  const double dx = c2.x - c1.x, dy = c2.y - c1.y;
  const double cw = host_.canvasWidthPixels(), ch = host_.canvasHeightPixels();
  const double f = std::abs(dx) - std::abs(dy) > kEpsilon ? roundHalfAway(cw / std::abs(dx), 2)
                                                          : roundHalfAway(ch / std::abs(dy), 2);
  // A rectangle without size, or a window without one, zooms nowhere.
  if (!sane(f) || !sane(scrollFactor_.x) || !sane(scrollFactor_.y)) return;
  double zoom = document_.zoomFactor * f;
  if (zoom - kLargestZoom > kEpsilon) zoom = kLargestZoom;
  const double sx = (cw - dx) / 2 - c1.x, sy = (ch - dy) / 2 - c1.y;
  const int mx = truncToInt(convertCanvasUnits(truncToInt(sx), CanvasConversion::PixelsToLogicalX) * f /
                            scrollFactor_.x);
  const int my = truncToInt(convertCanvasUnits(truncToInt(sy), CanvasConversion::PixelsToLogicalY) * f /
                            scrollFactor_.y);
  // A bar moved toward 0 scrolls the content right or down.
  host_.setScrollPosition(false, std::clamp(host_.scrollPosition(false) - mx, 0, kScrollRange));
  host_.setScrollPosition(true, std::clamp(host_.scrollPosition(true) - my, 0, kScrollRange));
  applyZoom(static_cast<float>(zoom));
  updateScrollFactors();
  offsetFromBars();
  host_.drawRulers();
  host_.redrawCanvas();
}

MmPoint CanvasView::viewOffset() const {
  return {static_cast<float>(double(rulerOrigin_.x) + scrollOffset_.x),
          static_cast<float>(double(rulerOrigin_.y) + scrollOffset_.y)};
}

MmPoint CanvasView::canvasOrigin() const {
  const MmPoint o = viewOffset();
  const double z = zoom();
  return {static_cast<float>(double(o.x) * z * 100.0), static_cast<float>(double(o.y) * z * 100.0)};
}

MmPoint CanvasView::pixelsToDocument(int x, int y) const {
  const double z = sane(zoom()) ? zoom() : 1.0;
  const MmPoint o = viewOffset();
  return {static_cast<float>(convertCanvasUnits(x, CanvasConversion::PixelsToLogicalX) / z - o.x * 100.0),
          static_cast<float>(convertCanvasUnits(y, CanvasConversion::PixelsToLogicalY) / z - o.y * 100.0)};
}

}  // namespace qb::render
