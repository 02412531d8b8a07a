#include "barcode_ui/windows/dialog_pictures.h"

#include <QFont>
#include <QPainter>

namespace qb::barcode_ui {
namespace {

// Bar widths of a made-up symbol, in pixels, bars and spaces alternating.
constexpr int kPattern[] = {1, 1, 2, 1, 1, 2, 3, 1, 1, 1, 2, 2, 1, 1, 3, 1, 1, 2, 1, 1, 2, 1, 1};

void drawBars(QPainter& p, int left, int top, int height, int right, const QColor& colour) {
  int x = left;
  bool bar = true;
  for (int i = 0; x < right; i = (i + 1) % int(std::size(kPattern))) {
    const int w = kPattern[i];
    if (bar) p.fillRect(x, top, std::min(w, right - x), height, colour);
    x += w;
    bar = !bar;
  }
}

void drawDigits(QPainter& p, QRect place, const char* digits, const QColor& colour) {
  QFont font = p.font();
  font.setPixelSize(place.height());
  p.setFont(font);
  p.setPen(colour);
  p.drawText(place, Qt::AlignCenter, QString::fromLatin1(digits));
}

QPixmap blank(int width, int height) {
  QPixmap picture(width, height);
  picture.fill(Qt::white);
  return picture;
}

}  // namespace

QPixmap bearerBarPicture(int kind) {
  QPixmap picture = blank(64, 48);
  QPainter p(&picture);
  const bool around = kind == 1 || kind == 3;
  const bool frame = kind == 0 || kind == 1;
  // The bearer bars: 3 px thick, the bars 4 px inside them.
  const int outerBottom = around ? 45 : 35;
  drawBars(p, 13, 8, around ? 22 : 24, 51, Qt::black);
  drawDigits(p, QRect(8, around ? 31 : 37, 48, 10), "123456", Qt::black);
  p.fillRect(4, 2, 56, 3, Qt::black);
  p.fillRect(4, outerBottom - 2, 56, 3, Qt::black);
  if (frame) {
    p.fillRect(4, 2, 3, outerBottom - 2, Qt::black);
    p.fillRect(57, 2, 3, outerBottom - 2, Qt::black);
  }
  return picture;
}

QPixmap addOnStylePicture(int style) {
  QPixmap picture = blank(64, 64);
  QPainter p(&picture);
  const QColor red(255, 0, 0);
  // The main symbol: guard bars reaching below its bars, its digits under them.
  drawBars(p, 4, 12, 36, 40, Qt::black);
  for (int x : {4, 6, 21, 23, 38}) p.fillRect(x, 12, 1, 44, Qt::black);
  drawDigits(p, QRect(4, 50, 36, 10), "123456", Qt::black);
  // The add-on after its gap.
  if (style == 2) {
    drawBars(p, 45, 12, 36, 60, red);
    drawDigits(p, QRect(44, 50, 18, 10), "12", red);
  } else {
    drawDigits(p, QRect(44, 12, 18, 10), "12", red);
    drawBars(p, 45, 24, style == 0 ? 24 : 32, 60, red);
  }
  return picture;
}

QPixmap alignmentPicture(int alignment) {
  QPixmap picture = blank(24, 16);
  QPainter p(&picture);
  p.setPen(Qt::gray);
  p.drawRect(0, 0, 23, 15);
  const int left = alignment == 0 ? 2 : alignment == 1 ? 10 : 6;
  drawBars(p, left, 3, 10, left + 12, Qt::black);
  return picture;
}

}  // namespace qb::barcode_ui
