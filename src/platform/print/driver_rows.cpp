#include "platform/print/driver_rows.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qb::platform::gdi {
namespace {

constexpr uint8_t kWhite = 255;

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

// One row of one bit a dot from a row of greys, `blackBit` for a black
// dot; bits past the row's last dot are white. The dither's cell follows
// the paper's row `y`, so that a band starts where the last one ended.
void packBits(const uint8_t* grey, int width, int y, bool blackBit, uint8_t* out, size_t perRow) {
  const auto& threshold = ditherThresholds()[static_cast<size_t>(y % 8)];
  std::fill(out, out + perRow, blackBit ? 0x00 : 0xFF);
  for (int x = 0; x < width; x += 8) {
    const int n = std::min(8, width - x);
    // Eight white or eight black dots at once: most of a label is either.
    if (n == 8) {
      uint64_t eight = 0;
      std::memcpy(&eight, grey + x, sizeof eight);
      if (eight == ~uint64_t{0}) continue;
      if (eight == 0) {
        out[x / 8] = blackBit ? 0xFF : 0x00;
        continue;
      }
    }
    uint8_t black = 0;
    for (int i = 0; i < n; ++i)
      if (grey[x + i] < threshold[static_cast<size_t>(i)]) black |= static_cast<uint8_t>(0x80 >> i);
    out[x / 8] = blackBit ? black : static_cast<uint8_t>(~black | (0xFF >> n));
  }
}

// One row in the queue's pixels from a row of the page's own (greys, or
// red, green, blue for a colour driver).
void packRow(const uint8_t* line, const CupsRasterFormat& f, int y, uint8_t* out) {
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  switch (f.pixels) {
    case CupsPixels::BlackBits:
    case CupsPixels::WhiteBits:
      packBits(line, f.width, y, f.pixels == CupsPixels::BlackBits, out, perRow);
      break;
    case CupsPixels::Grey:
      std::memcpy(out, line, std::min(perRow, static_cast<size_t>(f.width)));
      break;
    case CupsPixels::Black:
      for (int x = 0; x < f.width && static_cast<size_t>(x) < perRow; ++x)
        out[x] = static_cast<uint8_t>(255 - line[x]);
      break;
    case CupsPixels::Rgb:
      std::memcpy(out, line, std::min(perRow, static_cast<size_t>(f.width) * 3));
      break;
    case CupsPixels::Unsupported:
      break;
  }
}

// Bytes of one of the page's pixels in the line the queue's row is made of.
int lineBytesPerPixel(const CupsRasterFormat& f) { return f.pixels == CupsPixels::Rgb ? 3 : 1; }

// Copies the band's pixel (x, y) of the sheet into the line: grey as it
// is, or the 24-bit band's blue, green, red as red, green, blue.
void copyPixel(const Dib& band, const Rect& area, int32_t x, int32_t y, uint8_t* to) {
  const int32_t row = band.height() - 1 - (y - area.top);
  const uint8_t* from = band.bits() + static_cast<size_t>(row) * static_cast<size_t>(band.stride());
  if (band.bitsPerPixel() == 8) {
    *to = from[x - area.left];
    return;
  }
  const uint8_t* bgr = from + 3 * static_cast<size_t>(x - area.left);
  to[0] = bgr[2];
  to[1] = bgr[1];
  to[2] = bgr[0];
}

// The line of the queue's row `y`: the sheet's pixels where the sheet and
// the band reach, white elsewhere.
void fillLine(const Dib& band, const Rect& area, const SheetOnPaper& sheet, const CupsRasterFormat& f, int y,
              uint8_t* line) {
  const int bytes = lineBytesPerPixel(f);
  std::fill(line, line + static_cast<size_t>(f.width) * static_cast<size_t>(bytes), kWhite);
  const int32_t sy = y + f.top;
  if (!sheet.turned && band.bitsPerPixel() == 8) {
    // A row of the sheet as it is: one copy.
    const int32_t x1 = std::max(area.left, f.left), x2 = std::min(area.right, f.left + f.width);
    if (sy < area.top || sy >= area.bottom || x1 >= x2) return;
    const int32_t row = band.height() - 1 - (sy - area.top);
    std::memcpy(line + (x1 - f.left),
                band.bits() + static_cast<size_t>(row) * band.stride() + (x1 - area.left),
                static_cast<size_t>(x2 - x1));
    return;
  }
  for (int x = 0; x < f.width; ++x) {
    // The point of the (turned) sheet under the imageable area's dot.
    const int32_t px = x + f.left, py = y + f.top;
    const int32_t sx = sheet.turned ? sheet.width - 1 - py : px;
    const int32_t sheetY = sheet.turned ? px : py;
    if (sx < area.left || sx >= area.right || sheetY < area.top || sheetY >= area.bottom) continue;
    copyPixel(band, area, sx, sheetY, line + static_cast<size_t>(x) * static_cast<size_t>(bytes));
  }
}

}  // namespace

int driverPageDepth(const CupsRasterFormat& format) {
  return format.pixels == CupsPixels::Rgb ? 24 : kDepthGrey;
}

SheetOnPaper placeSheet(int32_t sheetWidth, int32_t sheetHeight, const CupsRasterFormat& f) {
  const bool sheetAcross = sheetWidth > sheetHeight, paperAcross = f.width > f.height;
  const bool square = sheetWidth == sheetHeight || f.width == f.height;
  return {sheetWidth, sheetHeight, sheetAcross != paperAcross && !square};
}

Rect sheetAreaOfRows(const SheetOnPaper& sheet, const CupsRasterFormat& f, int first, int count) {
  const Rect whole{0, 0, sheet.width, sheet.height};
  const int32_t top = first + f.top, bottom = first + count + f.top;
  const Rect shown = sheet.turned ? Rect{sheet.width - bottom, f.left, sheet.width - top, f.left + f.width}
                                  : Rect{f.left, top, f.left + f.width, bottom};
  return intersected(shown, whole);
}

void bandRows(const Dib& band, const Rect& area, const SheetOnPaper& sheet, const CupsRasterFormat& f,
              int first, int count, uint8_t* out) {
  if (f.width <= 0) return;
  std::vector<uint8_t> line(static_cast<size_t>(f.width) * static_cast<size_t>(lineBytesPerPixel(f)));
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  for (int i = 0; i < count; ++i) {
    fillLine(band, area, sheet, f, first + i, line.data());
    packRow(line.data(), f, first + i, out + perRow * static_cast<size_t>(i));
  }
}

std::vector<uint8_t> driverRows(const Dib& page, const SheetOnPaper& sheet, const CupsRasterFormat& format) {
  std::vector<uint8_t> rows(static_cast<size_t>(format.bytesPerRow) * static_cast<size_t>(format.height), 0);
  if (format.width <= 0 || format.height <= 0) return rows;
  bandRows(page, Rect{0, 0, page.width(), page.height()}, sheet, format, 0, format.height, rows.data());
  return rows;
}

std::vector<uint8_t> driverRows(const Dib& page, const CupsRasterFormat& format) {
  return driverRows(page, placeSheet(page.width(), page.height(), format), format);
}

}  // namespace qb::platform::gdi
