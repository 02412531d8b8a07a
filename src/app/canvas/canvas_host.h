#pragma once
// What the design canvas and its event handlers ask of the window that
// holds them, beyond what every window asks of the frame: the visible
// canvas widget, the zoom and its read-outs and the rulers' cursor marks. The main window implements it; the
// canvas never needs to know its other controls.
#include "app/frame/frame_window.h"

namespace qb::app {

class CanvasWidget;
class DesignCanvas;

class CanvasHost : public FrameWindow {
 public:
  // 主画板组件, the canvas the label is drawn on.
  virtual CanvasWidget* canvas() const = 0;
  // The canvas's view and master redraw; made on first use.
  virtual DesignCanvas& designCanvas() = 0;
  virtual void zoomIn() = 0;
  virtual void zoomOut() = 0;
  virtual void updateZoomStatus(float zoom) = 0;
  virtual void hideCursorMarks() = 0;

 protected:
  ~CanvasHost() = default;
};

// A main window as the canvas's host: nullptr without one.
inline CanvasHost* canvasHostOf(FrameWindow* window) { return window ? &window->canvasHost() : nullptr; }

// The current main window as the canvas's host: nullptr while there is none.
inline CanvasHost* currentCanvasHost() { return canvasHostOf(currentFrameWindow()); }

}  // namespace qb::app
