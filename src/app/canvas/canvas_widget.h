#pragma once
// A canvas control of the main window: an off-screen picture that its
// widget paints as it was last shown, so that drawings made on it stay
// exactly as drawn until the next copy. What is drawn on it belongs to the
// canvas view.
#include <QImage>
#include <QWidget>

#include "platform/ui/control_names.h"
#include "render/canvas/canvas_surface.h"

namespace qb::app {

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  CanvasWidget(platform::ControlName name, QWidget* parent);
  // The picture drawn on; it has the widget's size in pixels.
  render::CanvasSurface& surface() { return surface_; }
  // What the widget shows: the picture as it was at the last showSurface.
  const QImage& image() const { return shown_; }
  void showSurface();
  // The picture takes the widget's size (a hidden widget gets its resize
  // only when shown).
  void syncSurfaceSize();
  void setBackground(std::uint32_t rgb);
  std::uint32_t background() const { return surface_.background(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  render::CanvasSurface surface_;
  QImage shown_;
};

}  // namespace qb::app
