/*
 * Computes the frame's banner position and background picture as plain values, holding no state
 * between calls. gradientImage turns the mode into a Direction, measures each pixel's distance
 * from the starting edge or corner, and lets colourAt blend the two neighbouring colours for that
 * distance.
 */
#include "installer/frame_look.h"

#include <QColor>
#include <algorithm>
#include <vector>

#include "installer/data_file.h"

namespace qb::installer {

namespace {

constexpr int kGridColumns = 3;
constexpr int kLastCode = 8;

struct Direction {
  bool diagonal;
  bool fromRight;   // the first colour lies at the right edge
  bool fromBottom;  // ... at the bottom edge
  bool vertical;    // straight directions only
};

std::optional<Direction> directionOf(int mode) {
  switch (mode) {
    case 0:
      return Direction{false, false, false, true};
    case 1:
      return Direction{false, false, false, false};
    case 2:
      return Direction{true, false, false, false};
    case 3:
      return Direction{true, true, false, false};
    case 4:
      return Direction{false, false, true, true};
    case 5:
      return Direction{false, true, false, false};
    case 6:
      return Direction{true, true, true, false};
    case 7:
      return Direction{true, false, true, false};
    default:
      return std::nullopt;
  }
}

// The colour at `t` of `span`, the colours spaced evenly; past the span the
// last colour fills the rest.
QRgb colourAt(const std::vector<QColor>& colours, double t, double span) {
  // A side of one pixel gives a span of 0; leaving here avoids dividing by it. Needs at least two
  // colours, which gradientImage makes sure of.
  if (span <= 0 || t >= span) return colours.back().rgb();
  // With three colours, t = 25 and span = 100, f is 0.5: i is 0 and w is 0.5, halfway between the
  // first and second colours.
  double f = std::max(0.0, t / span) * double(colours.size() - 1);
  auto i = std::min<std::size_t>(std::size_t(f), colours.size() - 2);
  double w = f - double(i);
  const QColor& a = colours[i];
  const QColor& b = colours[i + 1];
  auto mix = [w](int x, int y) { return int(x + (y - x) * w + 0.5); };
  return qRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

QImage pictureFromBlock(const std::string& bytes) {
  if (bytes.empty()) return {};
  return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Code 5 is column 2, row 1: a 200x100 banner in an 800x600 client goes to (600, 250), at the
// right edge and centred vertically.
std::optional<QPoint> bannerPlace(int code, QSize client, QSize banner) {
  if (code < 0) return std::nullopt;
  code = std::min(code, kLastCode);
  const int column = code % kGridColumns;
  const int row = code / kGridColumns;
  auto along = [](int place, int room, int size) {
    return place == 0 ? 0 : place == 1 ? (room - size) / 2 : room - size;
  };
  return QPoint(along(column, client.width(), banner.width()), along(row, client.height(), banner.height()));
}

QImage gradientImage(int mode, const std::array<std::uint32_t, 3>& given, QSize size) {
  auto direction = directionOf(mode);
  std::vector<QColor> colours;
  for (auto c : given)
    if (c != kNoColour) colours.push_back(platform::gdi::toQColor(c));
  if (!direction || colours.size() < 2 || size.isEmpty()) return {};
  QImage image(size, QImage::Format_RGB32);
  const int w = size.width();
  const int h = size.height();
  // A diagonal runs over twice the shorter side, so in a 200x100 image the last colour is reached
  // at dx + dy = 199 and fills everything beyond.
  const double span = direction->diagonal ? 2.0 * std::min(w, h) : direction->vertical ? h : w;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int dy = direction->fromBottom ? h - 1 - y : y;
    for (int x = 0; x < w; ++x) {
      const int dx = direction->fromRight ? w - 1 - x : x;
      double t = direction->diagonal ? dx + dy : direction->vertical ? dy : dx;
      line[x] = colourAt(colours, t, span - 1);
    }
  }
  return image;
}

}  // namespace qb::installer
