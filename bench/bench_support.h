#pragma once
// What several benchmarks share: a stopwatch for one piece of work, a
// design canvas host of a fixed 1200 x 800 pixels that draws nowhere, and a
// design canvas of that size over a document.
#include <chrono>

#include "render/canvas/canvas_redraw.h"

namespace qb::bench {

// The wall time of one call of `work`, in milliseconds.
template <class F>
double milliseconds(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

class FixedCanvasHost : public render::CanvasViewHost {
 public:
  int canvasWidthPixels() const override { return 1200; }
  int canvasHeightPixels() const override { return 800; }
  int scrollPosition(bool vertical) const override { return bars[vertical]; }
  void setScrollPosition(bool vertical, int p) override { bars[vertical] = p; }
  void redrawCanvas() override {}
  void drawRulers() override {}
  void resizeWorkCanvases() override {}
  int bars[2] = {0, 0};
};

// The three canvases, the view and the master redraw over `document`, the
// label centred and the view scrolled to the bars' start.
struct FixedCanvas {
  explicit FixedCanvas(document::LabelDocument& document)
      : view(document, host), editor(document, view, {visible, work, backing}, settings) {
    view.centreLabelOnCanvas();
    view.updateScrollFactors();
    view.scrollToBars();
  }

  FixedCanvasHost host;
  render::CanvasSurface visible{1200, 800}, work{1200, 800}, backing{1200, 800};
  render::CanvasSettings settings;
  render::CanvasView view;
  render::CanvasEditor editor;
};

}  // namespace qb::bench
