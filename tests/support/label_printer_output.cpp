#include "support/label_printer_output.h"

#include <cups/raster.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace qb::test {
namespace {

constexpr uchar kBlack = 0;
constexpr uchar kWhite = 255;

// Rows of packed dots (most significant bit first, 1 black), made into a
// label image `width` dots wide.
QImage labelOfRows(const std::vector<std::vector<uchar>>& rows, int width) {
  QImage image(std::max(width, 1), std::max(static_cast<int>(rows.size()), 1), QImage::Format_Grayscale8);
  image.fill(kWhite);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    uchar* line = image.scanLine(y);
    const std::vector<uchar>& row = rows[static_cast<size_t>(y)];
    for (int x = 0; x < width && x / 8 < static_cast<int>(row.size()); ++x)
      if (row[static_cast<size_t>(x / 8)] & (0x80 >> (x % 8))) line[x] = kBlack;
  }
  return image;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The number after `key` at `at`, or nothing.
std::optional<long> numberAfter(const std::string& bytes, size_t at, const std::string& key) {
  if (bytes.compare(at, key.size(), key) != 0) return std::nullopt;
  char* end = nullptr;
  const char* start = bytes.c_str() + at + key.size();
  const long value = std::strtol(start, &end, 10);
  if (end == start) return std::nullopt;
  return value;
}

// ZPL: ~DGname,total,bytesPerRow, then the rows as hex digits; G..Y repeat
// the next digit 1..19 times, g..z 20..400 times (counts add), "," fills
// the rest of the row with 0, "!" with F, ":" repeats the row before.
struct ZplGraphic {
  std::vector<std::vector<uchar>> rows;
  size_t end = 0;
  std::string error;
};

ZplGraphic readZplGraphic(const std::string& bytes, size_t at) {
  ZplGraphic g;
  size_t p = bytes.find(',', at);
  const long total = p == std::string::npos ? 0 : std::strtol(bytes.c_str() + p + 1, nullptr, 10);
  p = p == std::string::npos ? p : bytes.find(',', p + 1);
  const long perRow = p == std::string::npos ? 0 : std::strtol(bytes.c_str() + p + 1, nullptr, 10);
  p = p == std::string::npos ? p : bytes.find(',', p + 1);
  if (p == std::string::npos || total <= 0 || perRow <= 0 || total % perRow != 0) {
    g.error = "a ~DG graphic without its sizes";
    return g;
  }
  const size_t digitsPerRow = static_cast<size_t>(perRow) * 2;
  const size_t rowCount = static_cast<size_t>(total / perRow);
  std::string row, previous(digitsPerRow, '0');
  auto finishRow = [&](char fill) {
    row.resize(digitsPerRow, fill);
    std::vector<uchar> packed(static_cast<size_t>(perRow));
    for (size_t i = 0; i < packed.size(); ++i)
      packed[i] = static_cast<uchar>(hexValue(row[2 * i]) << 4 | hexValue(row[2 * i + 1]));
    g.rows.push_back(std::move(packed));
    previous = row;
    row.clear();
  };
  int count = 0;
  for (++p; p < bytes.size() && g.rows.size() < rowCount; ++p) {
    const char c = bytes[p];
    if (c == '^' || c == '~') break;
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (c >= 'G' && c <= 'Y') {
      count += c - 'F';
    } else if (c >= 'g' && c <= 'z') {
      count += (c - 'f') * 20;
    } else if (c == ',') {
      finishRow('0');
    } else if (c == '!') {
      finishRow('F');
    } else if (c == ':') {
      row = previous;
      finishRow('0');
    } else if (hexValue(c) >= 0) {
      row.append(static_cast<size_t>(std::max(count, 1)), static_cast<char>(std::toupper(c)));
      count = 0;
      if (row.size() >= digitsPerRow) finishRow('0');
    } else {
      g.error = std::string("a ~DG graphic with the character '") + c + "'";
      return g;
    }
  }
  if (g.rows.size() != rowCount) g.error = "a ~DG graphic that ends early";
  g.end = p;
  return g;
}

PrintedDots readZpl(const std::string& bytes) {
  PrintedDots out{LabelLanguage::Zpl, {}, {}};
  for (size_t at = bytes.find("~DG"); at != std::string::npos; at = bytes.find("~DG", at + 1)) {
    ZplGraphic g = readZplGraphic(bytes, at);
    if (!g.error.empty()) {
      out.error = g.error;
      return out;
    }
    // The label's print width follows the graphic.
    int width = static_cast<int>(g.rows.empty() ? 0 : g.rows.front().size() * 8);
    const size_t pw = bytes.find("^PW", g.end);
    if (pw != std::string::npos)
      if (const auto value = numberAfter(bytes, pw, "^PW")) width = static_cast<int>(*value);
    out.labels.push_back(labelOfRows(g.rows, width));
    at = g.end;
  }
  if (out.labels.empty()) out.error = "no ~DG graphic";
  return out;
}

// The text up to the end of the line at `p` (without "\r\n"); p moves past it.
std::string lineAt(const std::string& bytes, size_t& p) {
  const size_t end = bytes.find('\n', p);
  std::string line = bytes.substr(p, end == std::string::npos ? std::string::npos : end - p);
  p = end == std::string::npos ? bytes.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Rows of one label by row number, packed as the driver sent them.
struct RowLabel {
  std::vector<std::vector<uchar>> rows;
  int width = 0;
  void put(long y, std::vector<uchar> row) {
    if (y < 0 || y > 100000) return;
    if (rows.size() <= static_cast<size_t>(y)) rows.resize(static_cast<size_t>(y) + 1);
    rows[static_cast<size_t>(y)] = std::move(row);
  }
};

// EPL2 page mode: "N" starts a label, "q<width>", rows "GW0,<y>,<bytes>,1"
// followed by the bytes (inverted: 0 is black), "P1" prints it.
PrintedDots readEpl(const std::string& bytes) {
  PrintedDots out{LabelLanguage::Epl, {}, {}};
  std::optional<RowLabel> label;
  for (size_t p = 0; p < bytes.size();) {
    const size_t start = p;
    const std::string line = lineAt(bytes, p);
    if (line == "N") {
      label.emplace();
    } else if (label && line.size() > 1 && line[0] == 'q') {
      label->width = std::atoi(line.c_str() + 1);
    } else if (label && line.rfind("GW", 0) == 0) {
      long x = 0, y = 0, perRow = 0, rows = 0;
      if (std::sscanf(line.c_str(), "GW%ld,%ld,%ld,%ld", &x, &y, &perRow, &rows) != 4 || perRow <= 0 ||
          rows != 1) {
        out.error = "a GW row without its sizes";
        return out;
      }
      p = bytes.find('\n', start) + 1;
      if (p + static_cast<size_t>(perRow) > bytes.size()) {
        out.error = "a GW row that ends early";
        return out;
      }
      std::vector<uchar> row(bytes.begin() + static_cast<ptrdiff_t>(p),
                             bytes.begin() + static_cast<ptrdiff_t>(p + static_cast<size_t>(perRow)));
      for (uchar& b : row) b = static_cast<uchar>(~b);
      label->put(y, std::move(row));
      p += static_cast<size_t>(perRow) + 1;
    } else if (label && line == "P1") {
      out.labels.push_back(labelOfRows(label->rows, label->width));
      label.reset();
    }
  }
  if (out.labels.empty()) out.error = "no EPL label";
  return out;
}

// CPCL: "! 0 <dpi> <dpi> <height> <copies>" starts a label,
// "PAGE-WIDTH <w>", rows "CG <bytes> 1 0 <y> " followed by the bytes,
// "PRINT" prints it.
PrintedDots readCpcl(const std::string& bytes) {
  PrintedDots out{LabelLanguage::Cpcl, {}, {}};
  std::optional<RowLabel> label;
  for (size_t p = 0; p < bytes.size();) {
    if (label && bytes.compare(p, 3, "CG ") == 0) {
      long perRow = 0, rows = 0, x = 0, y = 0;
      // The row's bytes start after the fifth blank: "CG <bytes> 1 0 <y> ".
      size_t row = p;
      for (int blanks = 0; blanks < 5 && row != std::string::npos; ++blanks) row = bytes.find(' ', row + 1);
      if (row == std::string::npos ||
          std::sscanf(bytes.c_str() + p, "CG %ld %ld %ld %ld", &perRow, &rows, &x, &y) != 4 || perRow <= 0 ||
          rows != 1 || row + 1 + static_cast<size_t>(perRow) > bytes.size()) {
        out.error = "a CG row without its sizes";
        return out;
      }
      ++row;
      label->put(
          y, std::vector<uchar>(bytes.begin() + static_cast<ptrdiff_t>(row),
                                bytes.begin() + static_cast<ptrdiff_t>(row + static_cast<size_t>(perRow))));
      p = row + static_cast<size_t>(perRow);
      lineAt(bytes, p);
      continue;
    }
    const std::string line = lineAt(bytes, p);
    if (line.rfind("! 0 ", 0) == 0) {
      label.emplace();
    } else if (label && line.rfind("PAGE-WIDTH ", 0) == 0) {
      label->width = std::atoi(line.c_str() + 11);
    } else if (label && line == "PRINT") {
      out.labels.push_back(labelOfRows(label->rows, label->width));
      label.reset();
    }
  }
  if (out.labels.empty()) out.error = "no CPCL label";
  return out;
}

// DYMO (rastertolabel's DYMO_3x0): ESC D n the bytes of a row, SYN and a
// row (1 black), ESC f 1 n n blank rows, ESC E the label's end; the other
// ESC commands (reset, length, density, roll) carry no dots.
PrintedDots readDymo(const std::string& bytes) {
  PrintedDots out{LabelLanguage::Dymo, {}, {}};
  std::vector<std::vector<uchar>> rows;
  size_t perRow = 0;
  auto byteAt = [&](size_t at) { return at < bytes.size() ? static_cast<uchar>(bytes[at]) : uchar{0}; };
  for (size_t p = 0; p < bytes.size();) {
    const uchar c = byteAt(p);
    if (c == 0x16 && perRow > 0 && p + 1 + perRow <= bytes.size()) {
      rows.emplace_back(bytes.begin() + static_cast<ptrdiff_t>(p + 1),
                        bytes.begin() + static_cast<ptrdiff_t>(p + 1 + perRow));
      p += 1 + perRow;
      continue;
    }
    if (c != 0x1b) {
      out.error = "a byte outside a DYMO command";
      return out;
    }
    const uchar command = byteAt(p + 1);
    if (command == 'D') {
      perRow = byteAt(p + 2);
      p += 3;
    } else if (command == 'f' && byteAt(p + 2) == 1) {
      rows.resize(rows.size() + byteAt(p + 3), std::vector<uchar>(perRow, 0));
      p += 4;
    } else if (command == 'L') {
      out.pageLength = byteAt(p + 2) << 8 | byteAt(p + 3);
      p += 4;
    } else if (command == 'q') {
      p += 3;
    } else if (command == 'E') {
      out.labels.push_back(labelOfRows(rows, static_cast<int>(perRow * 8)));
      rows.clear();
      p += 2;
    } else {
      p += command == 0x1b ? 1 : 2;  // ESC ESC … (the printer's sync), ESC @, density
    }
  }
  if (out.labels.empty()) out.error = "no DYMO label";
  return out;
}

// The bytes, read by libcups as a raster stream.
struct MemoryStream {
  const std::string& bytes;
  size_t at = 0;
};

ssize_t readMemory(void* context, unsigned char* buffer, size_t length) {
  auto& stream = *static_cast<MemoryStream*>(context);
  const size_t n = std::min(length, stream.bytes.size() - stream.at);
  std::memcpy(buffer, stream.bytes.data() + stream.at, n);
  stream.at += n;
  return static_cast<ssize_t>(n);
}

// One row of a raster page as greys: one-bit black or white dots, eight-bit
// black or grey, or the green of RGB.
void rasterRow(const cups_page_header2_t& h, const std::vector<uchar>& row, uchar* grey) {
  const bool black = h.cupsColorSpace == CUPS_CSPACE_K;
  for (unsigned x = 0; x < h.cupsWidth; ++x) {
    if (h.cupsBitsPerPixel == 1) {
      const bool set = row[x / 8] & (0x80 >> (x % 8));
      grey[x] = set == black ? kBlack : kWhite;
    } else if (h.cupsBitsPerPixel == 8) {
      grey[x] = black ? static_cast<uchar>(255 - row[x]) : row[x];
    } else {
      grey[x] = row[x * (h.cupsBitsPerPixel / 8) + 1];
    }
  }
}

// PWG raster (RaS2) and Apple raster (UNIRAST): every page an image.
PrintedDots readRaster(const std::string& bytes, LabelLanguage language) {
  PrintedDots out{language, {}, {}};
  MemoryStream stream{bytes};
  cups_raster_t* raster = cupsRasterOpenIO(readMemory, &stream, CUPS_RASTER_READ);
  cups_page_header2_t h{};
  while (raster != nullptr && cupsRasterReadHeader2(raster, &h)) {
    if (h.cupsWidth == 0 || h.cupsHeight == 0 || h.cupsWidth > 100000 || h.cupsHeight > 100000) break;
    QImage page(static_cast<int>(h.cupsWidth), static_cast<int>(h.cupsHeight), QImage::Format_Grayscale8);
    std::vector<uchar> row(h.cupsBytesPerLine);
    for (int y = 0; y < page.height(); ++y) {
      if (cupsRasterReadPixels(raster, row.data(), h.cupsBytesPerLine) != h.cupsBytesPerLine) {
        out.error = "a raster page that ends early";
        break;
      }
      rasterRow(h, row, page.scanLine(y));
    }
    out.labels.push_back(page);
    out.dpiX = static_cast<int>(h.HWResolution[0]);
    out.dpiY = static_cast<int>(h.HWResolution[1]);
    out.bitsPerPixel = static_cast<int>(h.cupsBitsPerPixel);
    out.pageSizeName = h.cupsPageSizeName;
  }
  if (raster != nullptr) cupsRasterClose(raster);
  if (out.labels.empty() && out.error.empty()) out.error = "no raster page";
  return out;
}

}  // namespace

PrintedDots readLabelPrinterOutput(const std::string& bytes) {
  if (bytes.rfind("RaS2", 0) == 0) return readRaster(bytes, LabelLanguage::PwgRaster);
  if (bytes.rfind(std::string("UNIRAST\0", 8), 0) == 0) return readRaster(bytes, LabelLanguage::AppleRaster);
  // A DYMO's bytes start with its escapes (rows are binary, the others' text).
  if (!bytes.empty() && bytes.front() == '\x1b') return readDymo(bytes);
  if (bytes.find("~DG") != std::string::npos) return readZpl(bytes);
  if (bytes.find("! 0 ") != std::string::npos && bytes.find("PAGE-WIDTH") != std::string::npos)
    return readCpcl(bytes);
  if (bytes.find("\nN\n") != std::string::npos || bytes.rfind("N\n", 0) == 0) return readEpl(bytes);
  return {LabelLanguage::Unknown, {}, "no label printer language recognised"};
}

std::vector<int> runWidths(const QImage& image, int y, int x1, int x2) {
  std::vector<int> runs;
  const QImage grey =
      image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
  if (y < 0 || y >= grey.height()) return runs;
  const uchar* line = grey.constScanLine(y);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, grey.width());
  int x = x1;
  while (x < x2 && line[x] >= 128) ++x;  // up to the first bar
  while (x < x2) {
    const bool dark = line[x] < 128;
    int end = x;
    while (end < x2 && (line[end] < 128) == dark) ++end;
    if (end == x2 && !dark) break;  // the light run after the last bar
    runs.push_back(end - x);
    x = end;
  }
  return runs;
}

}  // namespace qb::test
