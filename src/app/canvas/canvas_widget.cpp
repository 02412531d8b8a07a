/*
 * Draws are made on an off-screen surface, and paintEvent shows the copy that showSurface last
 * took of it.
 */
#include "app/canvas/canvas_widget.h"

#include <QPainter>
#include <QResizeEvent>

#include "platform/ui/named_controls.h"

namespace qb::app {

CanvasWidget::CanvasWidget(platform::ControlName name, QWidget* parent) : QWidget(parent) {
  platform::named(this, name);
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer erases the background, so the picture has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  showSurface();
}

void CanvasWidget::showSurface() {
  shown_ = surface_.image();
  update();
}

void CanvasWidget::setBackground(std::uint32_t rgb) {
  surface_.setBackground(rgb);
  surface_.clear();
  showSurface();
}

void CanvasWidget::syncSurfaceSize() {
  // A side of 0 becomes 1: 0 × 300 gives a 1 × 300 surface.
  const QSize s = size().expandedTo(QSize(1, 1));
  if (s.width() == surface_.widthPixels() && s.height() == surface_.heightPixels()) return;
  surface_.resize(s.width(), s.height());
  showSurface();
}

void CanvasWidget::resizeEvent(QResizeEvent*) { syncSurfaceSize(); }

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, shown_);
}

}  // namespace qb::app
