/*
 * Keeps the canvas's picture in an image as large as the widget, so that a paint event only copies
 * it to the screen.
 */
#include "app/canvas_widget.h"

#include <QPainter>
#include <QResizeEvent>

#include "app/colour_picker.h"

namespace qb::app {

CanvasWidget::CanvasWidget(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::setBackground(std::uint32_t rgb) {
  background_ = rgb;
  image_.fill(toQColor(rgb));
  update();
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  // At least 1 by 1, because a painter cannot work on an empty image.
  QImage grown(event->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  grown.fill(toQColor(background_));
  QPainter painter(&grown);
  painter.drawImage(0, 0, image_);
  image_ = grown;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace qb::app
