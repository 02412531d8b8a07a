#pragma once
// A design canvas without a window: three canvases, a view with a fake
// host (canvas size, scroll bars) and the master redraw, all over a
// document of the rig's own; and a label holding an object of every type.

#include <memory>
#include <vector>

#include "document/label_document.h"
#include "render/canvas/canvas_redraw.h"

namespace qb::render::test {

class FakeViewHost : public CanvasViewHost {
 public:
  int width = 800, height = 600;
  int bars[2] = {0, 0};
  int redraws = 0, rulerDraws = 0;
  CanvasEditor* editor = nullptr;

  int canvasWidthPixels() const override { return width; }
  int canvasHeightPixels() const override { return height; }
  int scrollPosition(bool vertical) const override { return bars[vertical ? 1 : 0]; }
  void setScrollPosition(bool vertical, int position) override { bars[vertical ? 1 : 0] = position; }
  void redrawCanvas() override {
    ++redraws;
    if (editor) editor->redrawCanvas();
  }
  void drawRulers() override { ++rulerDraws; }
  void resizeWorkCanvases() override {}
};

// Holds a copy of `document` (open, zoom 1) and builds a canvas of the host's size on it, the label centred
// and the view scrolled to the middle of the design area (one redraw).
class CanvasRig {
 public:
  explicit CanvasRig(const document::LabelDocument& document, int width = 800, int height = 600);

  document::LabelDocument& document() { return document_; }
  // Zoom, scroll bars in the middle, one redraw.
  void show(float zoom);
  // The label page's corners on the canvas, pixels.
  QRect labelPixels() const;

  FakeViewHost host;
  CanvasSurface visible, work, backing;
  CanvasSettings settings;
  std::unique_ptr<CanvasView> view;
  std::unique_ptr<CanvasEditor> editor;

 private:
  document::LabelDocument document_;
};

// A 100 x 70 mm label with one object of every type, in array order: line,
// ellipse, rectangle, gradient box, diamond, paragraph, picture, Code 128
// barcode, data source, text, table, curve, polygon, QR Code.
document::LabelDocument everyObjectLabel();

// Object boxes of the label's codes (0.01 mm).
inline constexpr float kCode128Box[4] = {500, 4400, 6000, 6400};
inline constexpr float kQrBox[4] = {7000, 4000, 9500, 6500};

}  // namespace qb::render::test
