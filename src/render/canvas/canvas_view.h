#pragma once
// The view state of the design canvas: the scrollable design area, where
// the label page sits in it (`rulerOrigin`), how far the view is scrolled
// and how much it is zoomed. Every change of zoom goes through here, so the
// rulers, the zoom readouts and the canvas all follow one value: the
// document's `zoomFactor`.

#include <functional>

#include "document/label_document.h"

namespace qb::render {

struct MmPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// What the view asks of the window that shows it.
class CanvasViewHost {
 public:
  virtual ~CanvasViewHost() = default;
  // The visible canvas in pixels.
  virtual int canvasWidthPixels() const = 0;
  virtual int canvasHeightPixels() const = 0;
  // Positions of the horizontal and vertical scroll bars, 0 to 32767.
  virtual int scrollPosition(bool vertical) const = 0;
  virtual void setScrollPosition(bool vertical, int position) = 0;
  virtual void redrawCanvas() = 0;
  virtual void drawRulers() = 0;
  virtual void resizeWorkCanvases() = 0;
};

inline constexpr int kScrollRange = 32767;

class CanvasView {
 public:
  CanvasView(document::LabelDocument& document, CanvasViewHost& host) : document_(document), host_(host) {}

  void setDesignSize(float width, float height);
  float designWidth() const { return designWidth_; }
  float designHeight() const { return designHeight_; }
  void setScrollOffsetFromPixels(float x, bool xGiven, float y, bool yGiven);
  void setScrollOffset(float x, float y) { scrollOffset_ = {x, y}; }
  MmPoint getScrollOffset() const { return scrollOffset_; }
  void updateScrollFactors();
  float getScrollFactorX() const { return scrollFactor_.x; }
  float getScrollFactorY() const { return scrollFactor_.y; }
  void setPaperSize(float width, float height);
  void resizeWorkCanvases() { host_.resizeWorkCanvases(); }
  void drawRulers() { host_.drawRulers(); }
  void centreLabelOnCanvas();
  // The visible canvas took another size than the label was placed for:
  // the label is placed for the new size, the bars keeping their positions
  // (a label centred stays centred). False when the size is the same.
  bool followCanvasSize();
  void scrollToBars();
  void zoomActualSize();
  void zoomToFit();
  void setZoom(float zoom);
  void zoomToRectangle(MmPoint corner1, MmPoint corner2);
  static void normaliseRectangle(float& x1, float& y1, float& x2, float& y2);
  // The scroll bar moved: the offset from both bars, rulers, redraw.
  void scrollBarsMoved();

  // Where the label page's top-left corner lies in the design area (mm).
  MmPoint rulerOrigin() const { return rulerOrigin_; }
  void setRulerOrigin(MmPoint origin) { rulerOrigin_ = origin; }
  // `rulerOrigin` + scroll offset, mm.
  MmPoint viewOffset() const;
  // The document origin on the canvas, canvas units.
  MmPoint canvasOrigin() const;
  // Screen pixels of the visible canvas to document units, and back.
  MmPoint pixelsToDocument(int x, int y) const;

  float zoom() const { return document_.zoomFactor; }
  // Told after every change of the zoom (rulers' readout, status bar).
  std::function<void(float zoom)> zoomChanged;

 private:
  bool open() const { return document_.documentOpen != 0; }
  void applyZoom(float zoom);
  void offsetFromBars();

  document::LabelDocument& document_;
  CanvasViewHost& host_;
  float designWidth_ = 0.0f;
  float designHeight_ = 0.0f;
  MmPoint scrollOffset_;
  MmPoint scrollFactor_;
  float paperWidth_ = 0.0f;
  float paperHeight_ = 0.0f;
  MmPoint rulerOrigin_;
  // Whether a label was placed on the canvas at all.
  bool placed_ = false;
};

// The largest zoom a zoom to a rectangle gives.
inline constexpr float kLargestZoom = 5.0f;

}  // namespace qb::render
