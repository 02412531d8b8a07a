/*
 * Each drawing call opens its own QPainter on the shared image, translates the fill, brush and pen
 * state left by the setters into Qt terms, and paints at once. The setters must therefore run
 * before the shape they are meant for.
 */
#include "support/painter_canvas.h"

#include <QPolygon>
#include <algorithm>

namespace qb::test {
namespace {

// Red sits in the low byte: 0x000000FF becomes QColor(255, 0, 0).
QColor fromWin(barcode::WinColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

PainterCanvas::PainterCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

void PainterCanvas::fillRectangle(int x1, int y1, int x2, int y2) {
  QPainter painter(&image_);
  // Turned symbols pass their corners swapped, and QRect includes both corner points: x from 106
  // to 100 fills 100 to 105.
  painter.fillRect(
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)),
      fromWin(fill_));
}

void PainterCanvas::drawEllipse(int x1, int y1, int x2, int y2) {
  QPainter painter(&image_);
  if (penStyle_ == barcode::PenStyle::None || penWidth_ == 0)
    painter.setPen(Qt::NoPen);
  else
    painter.setPen(QPen(fromWin(penColor_), penWidth_));
  if (brush_ == barcode::BrushStyle::Hollow)
    painter.setBrush(Qt::NoBrush);
  else
    painter.setBrush(fromWin(fill_));
  painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void PainterCanvas::fillPolygon(const std::vector<barcode::CanvasPoint>& points) {
  QPainter painter(&image_);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fromWin(fill_));
  QPolygon polygon;
  for (const barcode::CanvasPoint& p : points) polygon << QPoint(p.x, p.y);
  painter.drawPolygon(polygon);
}

}  // namespace qb::test
