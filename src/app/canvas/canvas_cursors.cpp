#include "app/canvas/canvas_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace qb::app {
namespace {

constexpr int kSide = 24;

// A two-colour cursor: `draw` paints the black lines; the mask is the
// picture widened by one pixel, so that a white rim shows on dark ground.
QCursor ownCursor(const std::function<void(QPainter&)>& draw, int hotX, int hotY) {
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  {
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    draw(p);
  }
  QPixmap rim(kSide, kSide);
  rim.fill(Qt::transparent);
  {
    QPainter p(&rim);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) p.drawPixmap(dx, dy, picture);
  }
  // White where the rim is, black where the lines are, nothing elsewhere.
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QImage rimImage = rim.toImage(), lines = picture.toImage();
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      if (qAlpha(lines.pixel(x, y)) > 0)
        image.setPixel(x, y, qRgba(0, 0, 0, 255));
      else if (qAlpha(rimImage.pixel(x, y)) > 0)
        image.setPixel(x, y, qRgba(255, 255, 255, 255));
    }
  return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

const QCursor& drawingCursor() {
  // A fine cross with an open centre, so that the point drawn stays visible.
  static const QCursor cursor = ownCursor(
      [](QPainter& p) {
        p.drawLine(12, 2, 12, 9);
        p.drawLine(12, 15, 12, 22);
        p.drawLine(2, 12, 9, 12);
        p.drawLine(15, 12, 22, 12);
        p.drawPoint(12, 12);
      },
      12, 12);
  return cursor;
}

const QCursor& zoomCursor() {
  // A magnifier whose lens centre is the hot spot.
  static const QCursor cursor = ownCursor(
      [](QPainter& p) {
        p.drawEllipse(1, 1, 10, 10);
        p.drawLine(4, 6, 8, 6);
        p.drawLine(6, 4, 6, 8);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(11, 11, 20, 20);
      },
      6, 6);
  return cursor;
}

// The line being dragged, with arrows across it: up and down for a
// horizontal guide, left and right for a vertical one.
QCursor guideCursor(bool vertical) {
  return ownCursor(
      [vertical](QPainter& p) {
        auto line = [&p, vertical](int x1, int y1, int x2, int y2) {
          if (vertical)
            p.drawLine(y1, x1, y2, x2);
          else
            p.drawLine(x1, y1, x2, y2);
        };
        line(2, 12, 22, 12);
        line(12, 2, 12, 22);
        line(9, 5, 12, 2);
        line(15, 5, 12, 2);
        line(9, 19, 12, 22);
        line(15, 19, 12, 22);
      },
      12, 12);
}

const QCursor& horizontalGuideCursor() {
  static const QCursor cursor = guideCursor(false);
  return cursor;
}

const QCursor& verticalGuideCursor() {
  static const QCursor cursor = guideCursor(true);
  return cursor;
}

Qt::CursorShape standardShape(int code) {
  switch (code) {
    case render::kCrossCursor:
      return Qt::CrossCursor;
    case render::kMoveCursor:
      return Qt::SizeAllCursor;
    case render::kSizeNeSwCursor:
      return Qt::SizeBDiagCursor;
    case render::kSizeNsCursor:
      return Qt::SizeVerCursor;
    case render::kSizeNwSeCursor:
      return Qt::SizeFDiagCursor;
    case render::kSizeWeCursor:
      return Qt::SizeHorCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

QCursor canvasCursor(int code, bool verticalGuide) {
  switch (code) {
    case render::kDrawingCursor:
      return drawingCursor();
    case render::kZoomCursor:
      return zoomCursor();
    case render::kGuideCursor:
      return verticalGuide ? verticalGuideCursor() : horizontalGuideCursor();
    default:
      return QCursor(standardShape(code));
  }
}

void setCanvasCursor(QWidget& canvas, int code, int guideOrientation, GuideCursorState& state) {
  if (code == render::kGuideCursor) {
    // Setting the guide cursor leaves the other orientation's state as it is.
    bool& on = guideOrientation == 0 ? state.horizontalOn : state.verticalOn;
    if (on) return;
    canvas.setCursor(canvasCursor(code, guideOrientation != 0));
    on = true;
    return;
  }
  state = GuideCursorState{};
  if (code == render::kDrawingCursor || code == render::kZoomCursor) {
    canvas.setCursor(canvasCursor(code, false));
    return;
  }
  const Qt::CursorShape shape = standardShape(code);
  if (canvas.cursor().shape() != shape) canvas.setCursor(shape);
}

}  // namespace qb::app
