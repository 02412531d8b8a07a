/*
 * Parses MaxiCode rows into 0 and 1 values and paints them as a hexagon grid with the bullseye on
 * top. All lengths derive from the hexagon width w, so one parameter scales the whole picture.
 * Malformed rows are reported through gtest expectations, which do not stop the drawing.
 */
#include "support/maxicode_image.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <sstream>

namespace qb::test {

std::vector<std::vector<int>> maxiCodeValues(const barcode::ModuleRunRows& rows) {
  std::vector<std::vector<int>> values;
  for (const std::string& row : rows) {
    std::vector<int> line;
    std::stringstream items(row);
    std::string item;
    while (std::getline(items, item, ',')) {
      EXPECT_TRUE(item == "0" || item == "1") << row;
      // Text other than "1" is stored as 0 after the failed expectation, so parsing carries on.
      line.push_back(item == "1");
    }
    EXPECT_EQ(line.size(), 30u) << row;
    values.push_back(line);
  }
  return values;
}

QImage renderMaxiCode(const barcode::ModuleRunRows& rows, double w) {
  // Touching hexagons in staggered rows lie one and a half times h apart, and 1.5 * w / sqrt(3)
  // equals w * sqrt(3) / 2.
  const double rowPitch = w * std::sqrt(3.0) / 2.0;
  const double h = w / std::sqrt(3.0);  // half the point-to-point height
  const double quiet = 2 * w;
  // The extra half module makes room for the shifted odd rows. At w = 12 the width is 366 + 48 =
  // 414 pixels.
  QImage image(static_cast<int>(30.5 * w + 2 * quiet), static_cast<int>(33 * rowPitch + 2 * quiet),
               QImage::Format_Grayscale8);
  image.fill(255);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  std::vector<std::vector<int>> values = maxiCodeValues(rows);
  for (size_t r = 0; r < values.size(); ++r) {
    for (size_t c = 0; c < values[r].size(); ++c) {
      if (!values[r][c]) continue;
      double cx = quiet + w / 2 + static_cast<double>(c) * w + (r % 2 ? w / 2 : 0);
      double cy = quiet + h + static_cast<double>(r) * rowPitch;
      QPolygonF hexagon;
      hexagon << QPointF(cx, cy - h) << QPointF(cx + w / 2, cy - h / 2) << QPointF(cx + w / 2, cy + h / 2)
              << QPointF(cx, cy + h) << QPointF(cx - w / 2, cy + h / 2) << QPointF(cx - w / 2, cy - h / 2);
      painter.drawPolygon(hexagon);
    }
  }
  // The bullseye: three dark rings centred on the place of row 16, column 14.
  const QPointF centre(quiet + 14.5 * w, quiet + h + 16 * rowPitch);
  // Without this the black brush would fill the circles into discs.
  painter.setBrush(Qt::NoBrush);
  QPen pen(Qt::black);
  pen.setWidthF(w * 0.8);
  painter.setPen(pen);
  // The pen is 0.8 w wide, so the rings cover 0.56 to 1.36, 2.16 to 2.96 and 3.76 to 4.56 w, with
  // light gaps of 0.8 w between them.
  for (double radius : {0.96, 2.56, 4.16}) painter.drawEllipse(centre, radius * w, radius * w);
  return image;
}

}  // namespace qb::test
