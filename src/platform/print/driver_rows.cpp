#include "platform/print/driver_rows.h"

#include <QImage>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstring>

namespace qb::platform::gdi {
namespace {

// The page as an upright image, sharing nothing with the bitmap (its rows
// run bottom-up).
QImage uprightImage(const Dib& page) {
  const QImage::Format format = page.bitsPerPixel() == 8 ? QImage::Format_Grayscale8 : QImage::Format_BGR888;
  const QImage bottomUp(page.bits(), page.width(), page.height(), page.stride(), format);
  return bottomUp.mirrored(false, true);
}

// A page across the paper's length (landscape) turned onto the paper, a
// quarter turn counter-clockwise, as CUPS turns such a page of a PDF: its
// top edge along the paper's left edge.
QImage onThePaper(const QImage& sheet, const CupsRasterFormat& f) {
  const bool sheetAcross = sheet.width() > sheet.height(), paperAcross = f.width > f.height;
  if (sheetAcross == paperAcross || sheet.width() == sheet.height() || f.width == f.height) return sheet;
  return sheet.transformed(QTransform().rotate(-90));
}

// The imageable area of the sheet, white where the sheet does not reach it.
QImage imageableArea(const QImage& sheet, const CupsRasterFormat& f) {
  if (f.left == 0 && f.top == 0 && sheet.width() == f.width && sheet.height() == f.height) return sheet;
  QImage area(f.width, f.height, sheet.format());
  area.fill(Qt::white);
  const int bytesPerPixel = sheet.depth() / 8;
  const int x0 = std::max(0, f.left), x1 = std::min(sheet.width(), f.left + f.width);
  for (int y = std::max(0, f.top); y < std::min(sheet.height(), f.top + f.height) && x0 < x1; ++y)
    std::memcpy(area.scanLine(y - f.top) + (x0 - f.left) * bytesPerPixel,
                sheet.constScanLine(y) + x0 * bytesPerPixel, static_cast<size_t>((x1 - x0) * bytesPerPixel));
  return area;
}

// The thresholds of an 8 x 8 ordered dither (Bayer's matrix), between 1
// and 254: a grey below its cell's threshold is a black dot, so that 0
// is always black and 255 always white.
const std::array<std::array<uint8_t, 8>, 8>& ditherThresholds() {
  static const auto thresholds = [] {
    std::array<std::array<uint8_t, 8>, 8> t{};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // The matrix's rank: the bits of x ^ y and y interleaved, reversed.
        int rank = 0;
        for (int bit = 0; bit < 3; ++bit)
          rank |= (((y >> bit) & 1) << (5 - 2 * bit)) | ((((x ^ y) >> bit) & 1) << (4 - 2 * bit));
        t[static_cast<size_t>(y)][static_cast<size_t>(x)] = static_cast<uint8_t>(rank * 4 + 2);
      }
    return t;
  }();
  return thresholds;
}

// One bit a dot, `blackBit` for a black dot; bits past the row's last dot
// are white.
void packBits(const QImage& grey, const CupsRasterFormat& f, bool blackBit, std::vector<uint8_t>& rows) {
  const auto& thresholds = ditherThresholds();
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  for (int y = 0; y < f.height; ++y) {
    const uchar* in = grey.constScanLine(y);
    const auto& threshold = thresholds[static_cast<size_t>(y % 8)];
    uint8_t* out = rows.data() + perRow * static_cast<size_t>(y);
    std::fill(out, out + perRow, blackBit ? 0x00 : 0xFF);
    for (int x = 0; x < f.width; x += 8) {
      const int n = std::min(8, f.width - x);
      // Eight white or eight black dots at once: most of a label is either.
      if (n == 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, in + x, sizeof eight);
        if (eight == ~uint64_t{0}) continue;
        if (eight == 0) {
          out[x / 8] = blackBit ? 0xFF : 0x00;
          continue;
        }
      }
      uint8_t black = 0;
      for (int i = 0; i < n; ++i)
        if (in[x + i] < threshold[static_cast<size_t>(i)]) black |= static_cast<uint8_t>(0x80 >> i);
      out[x / 8] = blackBit ? black : static_cast<uint8_t>(~black | (0xFF >> n));
    }
  }
}

// Eight bits a dot, as grey (255 white) or as black (255 black).
void greyRows(const QImage& grey, const CupsRasterFormat& f, bool black, std::vector<uint8_t>& rows) {
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  for (int y = 0; y < f.height; ++y) {
    const uchar* in = grey.constScanLine(y);
    uint8_t* out = rows.data() + perRow * static_cast<size_t>(y);
    if (black)
      for (int x = 0; x < f.width; ++x) out[x] = static_cast<uint8_t>(255 - in[x]);
    else
      std::memcpy(out, in, static_cast<size_t>(f.width));
  }
}

void rgbRows(const QImage& area, const CupsRasterFormat& f, std::vector<uint8_t>& rows) {
  const QImage rgb = area.convertToFormat(QImage::Format_RGB888);
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  const size_t used = std::min(perRow, static_cast<size_t>(f.width) * 3);
  for (int y = 0; y < f.height; ++y)
    std::memcpy(rows.data() + perRow * static_cast<size_t>(y), rgb.constScanLine(y), used);
}

}  // namespace

int driverPageDepth(const CupsRasterFormat& format) {
  return format.pixels == CupsPixels::Rgb ? 24 : kDepthGrey;
}

std::vector<uint8_t> driverRows(const Dib& page, const CupsRasterFormat& format) {
  std::vector<uint8_t> rows(static_cast<size_t>(format.bytesPerRow) * static_cast<size_t>(format.height), 0);
  if (format.width <= 0 || format.height <= 0) return rows;
  QImage area = imageableArea(onThePaper(uprightImage(page), format), format);
  const bool colour = format.pixels == CupsPixels::Rgb;
  if (!colour && area.format() != QImage::Format_Grayscale8)
    area = area.convertToFormat(QImage::Format_Grayscale8);
  switch (format.pixels) {
    case CupsPixels::BlackBits:
      packBits(area, format, true, rows);
      break;
    case CupsPixels::WhiteBits:
      packBits(area, format, false, rows);
      break;
    case CupsPixels::Grey:
      greyRows(area, format, false, rows);
      break;
    case CupsPixels::Black:
      greyRows(area, format, true, rows);
      break;
    case CupsPixels::Rgb:
      rgbRows(area, format, rows);
      break;
    case CupsPixels::Unsupported:
      break;
  }
  return rows;
}

}  // namespace qb::platform::gdi
