/*
 * Keeps a bitmap as one buffer of packed rows and converts it to and from colours, BMP bytes and
 * QImage. `create` settles size, depth, stride and table together, and the pixel code then
 * computes addresses from those fields without checking them again. A colour goes in through
 * `valueOf`, which makes it a table index or packed bytes, and `setValue`, which stores that; it
 * comes back through `value` and `colorOf`, or a row at a time through `rowToQRgb`. Callers count
 * y from the top while rows lie bottom-up, hence the `height_ - 1 - y` in the row addresses.
 */
#include "platform/gdi/pictures/dib.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/gdi/pictures/dib_spans.h"

namespace qb::platform::gdi {
namespace {

// Low byte first whatever the host's byte order. The vector must already reach past the field, as
// nothing here grows it.
void put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  out[at] = v & 0xFF;
  out[at + 1] = (v >> 8) & 0xFF;
}

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
}

bool validDepth(int depth) {
  return depth == kDepthGrey || depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32;
}

}  // namespace

int32_t pelsPerMeter(int dpi) { return static_cast<int32_t>(std::floor(dpi * 39.3700787 + 0.5)); }

std::optional<Dib> Dib::create(int32_t width, int32_t height, const DibOptions& options) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  if (!validDepth(options.depth)) return std::nullopt;
  Dib dib;
  dib.width_ = width;
  dib.height_ = height;
  // Kept apart from `bits_`, since grey and depth 8 both store 8 bits and differ only in their
  // table.
  dib.grey_ = options.depth == kDepthGrey;
  dib.bits_ = dib.grey_ ? 8 : options.depth;
  int64_t rowBits = int64_t{width} * dib.bits_;
  // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words and a stride of
  // 16 bytes.
  dib.stride_ = static_cast<int32_t>(((rowBits + 31) / 32) * 4);
  // In 64 bits because the sides alone allow about 17 GB at 32 bits per pixel, which would wrap
  // before the limit could refuse it.
  int64_t total = int64_t{dib.stride_} * height;
  if (total > kMaxBytes) return std::nullopt;
  dib.palette_ = paletteForDepth(options.depth);
  dib.setResolution(options.dpiX, options.dpiY);
  dib.data_.assign(static_cast<size_t>(total), 0);
  return dib;
}

void Dib::setResolution(int dpiX, int dpiY) {
  // Zero or a negative dpi is stored as 0, which the image conversions take as no resolution to
  // set.
  xPelsPerMeter_ = dpiX > 0 ? pelsPerMeter(dpiX) : 0;
  yPelsPerMeter_ = dpiY > 0 ? pelsPerMeter(dpiY) : 0;
}

uint32_t Dib::value(int32_t x, int32_t y) const {
  const uint8_t* row = data_.data() + static_cast<size_t>(height_ - 1 - y) * stride_;
  switch (bits_) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
      return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    case 8:
      return row[x];
    case 24: {
      const uint8_t* p = row + 3 * x;
      return p[0] | (p[1] << 8) | (p[2] << 16);
    }
    default: {
      const uint8_t* p = row + 4 * x;
      return p[0] | (p[1] << 8) | (p[2] << 16);
    }
  }
}

void Dib::setValue(int32_t x, int32_t y, uint32_t v) {
  uint8_t* row = data_.data() + static_cast<size_t>(height_ - 1 - y) * stride_;
  switch (bits_) {
    case 1: {
      uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
      // Changes one bit and keeps the seven neighbours that share its byte; the 4-bit case does
      // the same for the other half byte.
      row[x >> 3] = (v & 1) ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
      break;
    }
    case 4: {
      uint8_t& b = row[x >> 1];
      b = (x & 1) ? ((b & 0xF0) | (v & 0x0F)) : ((b & 0x0F) | ((v & 0x0F) << 4));
      break;
    }
    case 8:
      row[x] = static_cast<uint8_t>(v);
      break;
    case 24: {
      uint8_t* p = row + 3 * x;
      p[0] = v & 0xFF;
      p[1] = (v >> 8) & 0xFF;
      p[2] = (v >> 16) & 0xFF;
      break;
    }
    default: {
      uint8_t* p = row + 4 * x;
      p[0] = v & 0xFF;
      p[1] = (v >> 8) & 0xFF;
      p[2] = (v >> 16) & 0xFF;
      p[3] = 0;
      break;
    }
  }
}

uint32_t Dib::valueOf(Rgb color) const {
  if (palette_.empty())
    return static_cast<uint32_t>(blueOf(color) | (greenOf(color) << 8) | (redOf(color) << 16));
  // The grey table's entry i is (i, i, i): the nearest is the colour's mean,
  // the lower of two as near (what the search below finds, without it).
  if (grey_) return static_cast<uint32_t>(redOf(color) + greenOf(color) + blueOf(color) + 1) / 3;
  uint32_t best = 0;
  // Above the largest possible distance, 3 × 255² = 195075, so the first entry is taken at once.
  int bestDistance = 1 << 30;
  for (size_t i = 0; i < palette_.size(); ++i) {
    int dr = redOf(palette_[i]) - redOf(color), dg = greenOf(palette_[i]) - greenOf(color),
        db = blueOf(palette_[i]) - blueOf(color);
    int d = dr * dr + dg * dg + db * db;
    // Strictly less, so the lowest index wins a tie: at depth 8, (128, 128, 128) is both entry 163
    // and entry 247, and 163 is returned.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<uint32_t>(i);
    }
  }
  return best;
}

Rgb Dib::colorOf(uint32_t v) const {
  // An index past the table gives 0 instead of reading beyond it.
  if (!palette_.empty()) return v < palette_.size() ? palette_[v] : 0;
  return rgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

std::vector<uint8_t> Dib::infoHeader() const {
  // Fields not set below stay zero, among them the compression, which marks the rows as
  // uncompressed.
  std::vector<uint8_t> out(40 + 4 * palette_.size(), 0);
  put32(out, 0, 40);
  put32(out, 4, static_cast<uint32_t>(width_));
  // A positive height tells readers of the format that the bottom row comes first, as `data_`
  // holds it.
  put32(out, 8, static_cast<uint32_t>(height_));
  put16(out, 12, 1);
  put16(out, 14, static_cast<uint32_t>(bits_));
  put32(out, 20, static_cast<uint32_t>(data_.size()));
  put32(out, 24, static_cast<uint32_t>(xPelsPerMeter_));
  put32(out, 28, static_cast<uint32_t>(yPelsPerMeter_));
  put32(out, 32, static_cast<uint32_t>(palette_.size()));
  for (size_t i = 0; i < palette_.size(); ++i) {
    // Table entries go out as blue, green, red and a fourth byte left at zero.
    out[40 + 4 * i] = static_cast<uint8_t>(blueOf(palette_[i]));
    out[41 + 4 * i] = static_cast<uint8_t>(greenOf(palette_[i]));
    out[42 + 4 * i] = static_cast<uint8_t>(redOf(palette_[i]));
  }
  return out;
}

std::vector<uint8_t> Dib::bmpFile() const {
  std::vector<uint8_t> info = infoHeader();
  // The pixels start after the 14-byte file header, the information header and the table: 14 + 40
  // + 1024 = 1078 for 256 entries.
  const size_t offset = 14 + info.size();
  std::vector<uint8_t> out(offset + data_.size(), 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, static_cast<uint32_t>(out.size()));
  put32(out, 10, static_cast<uint32_t>(offset));
  std::memcpy(out.data() + 14, info.data(), info.size());
  std::memcpy(out.data() + offset, data_.data(), data_.size());
  return out;
}

std::vector<uint8_t> Dib::rows32() const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4, 0);
  std::vector<uint32_t> line(static_cast<size_t>(width_));
  uint8_t* at = out.data();
  // Rows of four-byte pixels need no padding, so the output is written straight through from the
  // bottom row up.
  for (int32_t y = height_ - 1; y >= 0; --y) {
    rowToQRgb(*this, y, line.data());
    for (uint32_t q : line) {
      // Only three bytes are written; the alpha that `rowToQRgb` sets is dropped and the fourth
      // stays zero.
      at[0] = static_cast<uint8_t>(q);
      at[1] = static_cast<uint8_t>(q >> 8);
      at[2] = static_cast<uint8_t>(q >> 16);
      at += 4;
    }
  }
  return out;
}

QImage Dib::toImage() const {
  QImage image(width_, height_, QImage::Format_RGB32);
  for (int32_t y = 0; y < height_; ++y) rowToQRgb(*this, y, reinterpret_cast<uint32_t*>(image.scanLine(y)));
  if (xPelsPerMeter_ > 0) image.setDotsPerMeterX(xPelsPerMeter_);
  if (yPelsPerMeter_ > 0) image.setDotsPerMeterY(yPelsPerMeter_);
  return image;
}

void Dib::toRgbImage(QImage& into) const {
  // A shared image is replaced, not written to, since `scanLine` would first copy its old pixels
  // just to have them overwritten.
  if (into.width() != width_ || into.height() != height_ || into.format() != QImage::Format_RGB888 ||
      !into.isDetached())
    into = QImage(width_, height_, QImage::Format_RGB888);
  if (into.isNull()) return;
  // Palette depths need the table lookup, so they go through `toImage`, which also sets the
  // resolution.
  if (bits_ < 24) {
    into = toImage().convertToFormat(QImage::Format_RGB888);
    return;
  }
  const size_t step = static_cast<size_t>(bits_) / 8;
  for (int32_t y = 0; y < height_; ++y) {
    // Each row is addressed afresh, which skips the padding at the end of the one before.
    const uint8_t* row = bits() + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(stride_);
    uint8_t* out = into.scanLine(y);
    for (int32_t x = 0; x < width_; ++x, row += step, out += 3) {
      out[0] = row[2];
      out[1] = row[1];
      out[2] = row[0];
    }
  }
  if (xPelsPerMeter_ > 0) into.setDotsPerMeterX(xPelsPerMeter_);
  if (yPelsPerMeter_ > 0) into.setDotsPerMeterY(yPelsPerMeter_);
}

std::optional<Dib> Dib::fromImage(const QImage& source, const DibOptions& options) {
  if (source.isNull()) return std::nullopt;
  // Comes before the conversion, so a refused size or depth costs no second image. The resolution
  // is taken from `options`, not from the source.
  auto dib = create(source.width(), source.height(), options);
  if (!dib) return std::nullopt;
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  // Remembers the value of each colour met, so the search through the table runs once per distinct
  // colour and not once per pixel.
  std::unordered_map<QRgb, uint32_t> cache;
  for (int32_t y = 0; y < dib->height_; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int32_t x = 0; x < dib->width_; ++x) {
      QRgb q = line[x] | 0xFF000000u;
      auto it = cache.find(q);
      if (it == cache.end()) it = cache.emplace(q, dib->valueOf(fromQRgb(q))).first;
      dib->setValue(x, y, it->second);
    }
  }
  return dib;
}

}  // namespace qb::platform::gdi
