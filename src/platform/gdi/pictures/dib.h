#pragma once
// A device-independent bitmap: bottom-up rows padded to four bytes, of 1, 4,
// 8, 24 or 32 bits per pixel, with the colour tables the surfaces use.

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/objects/color.h"

namespace qb::platform::gdi {

// Depth codes of `Dib::create`: 0 is an 8-bit bitmap with a grey table.
enum : int { kDepthGrey = 0 };

struct DibOptions {
  int depth = 24;  // 0 (grey), 1, 4, 8, 24 or 32
  int dpiX = 0;    // 0: no resolution in the header
  int dpiY = 0;
};

class Dib {
 public:
  // The largest bitmap the layer makes, so that a wild size from a file or a
  // label fails instead of exhausting memory.
  static constexpr int64_t kMaxBytes = int64_t{768} << 20;
  static constexpr int32_t kMaxSide = 65535;

  // Empty when the size or depth cannot be held. Pixels start as zero
  // (entry 0 of the table, or black).
  static std::optional<Dib> create(int32_t width, int32_t height, const DibOptions& options = {});
  // The picture converted to the given depth (colours mapped to the nearest
  // table entry for palette depths).
  static std::optional<Dib> fromImage(const QImage& image, const DibOptions& options = {});

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  int bitsPerPixel() const { return bits_; }
  bool isGrey() const { return grey_; }
  int32_t stride() const { return stride_; }
  const std::vector<Rgb>& palette() const { return palette_; }
  int32_t xPelsPerMeter() const { return xPelsPerMeter_; }
  int32_t yPelsPerMeter() const { return yPelsPerMeter_; }
  void setResolution(int dpiX, int dpiY);

  // Rows bottom-up, as the platform keeps a DIB section.
  uint8_t* bits() { return data_.data(); }
  const uint8_t* bits() const { return data_.data(); }
  const std::vector<uint8_t>& bytes() const { return data_; }
  size_t imageByteSize() const { return data_.size(); }
  uint32_t valueMask() const {
    return bits_ >= 32 ? 0x00FFFFFFu : (bits_ == 24 ? 0xFFFFFFu : (1u << bits_) - 1);
  }

  bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Raw pixel values: a table index, or 0x00RRGGBB as the bytes blue, green,
  // red are read. (x, y) with y down from the top row; must be inside.
  uint32_t value(int32_t x, int32_t y) const;
  void setValue(int32_t x, int32_t y, uint32_t v);
  // The value a colour is stored as: the nearest table entry (first of
  // equals) or the colour's bytes.
  uint32_t valueOf(Rgb color) const;
  Rgb colorOf(uint32_t value) const;
  Rgb colorAt(int32_t x, int32_t y) const { return colorOf(value(x, y)); }

  // The 40-byte information header followed by the colour table.
  std::vector<uint8_t> infoHeader() const;
  // A whole BMP file: file header, information header, table, rows.
  std::vector<uint8_t> bmpFile() const;
  // Rows as 32 bits per pixel (blue, green, red, 0), bottom row first.
  std::vector<uint8_t> rows32() const;
  QImage toImage() const;
  // The pixels as 8-bit red, green, blue, top row first: what picture
  // encoders read, in one pass. `into` is written over when it has the
  // size and form and is not shared, so that a page after page job keeps
  // one buffer; else a new image is made.
  void toRgbImage(QImage& into) const;

 private:
  Dib() = default;
  int32_t width_ = 0, height_ = 0;
  int bits_ = 24;
  bool grey_ = false;
  int32_t stride_ = 0;
  int32_t xPelsPerMeter_ = 0, yPelsPerMeter_ = 0;
  std::vector<Rgb> palette_;
  std::vector<uint8_t> data_;
};

// The colour tables of the palette depths (Rgb values, index order).
const std::vector<Rgb>& paletteForDepth(int depth);
// dpi × 39.3700787, halves away from zero (96 → 3780, 300 → 11811).
int32_t pelsPerMeter(int dpi);

}  // namespace qb::platform::gdi
