#pragma once
// The picture codecs on libpng, libjpeg and libtiff (through the TIFF
// module, tiff_module.h).

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/pictures/picture.h"

namespace qb::platform::gdi {

// Empty pictures when the bytes do not decode or the size is refused; the
// image no larger than `bounds` (picture.h). Both pass the rows along as
// they decode: JPEG through libjpeg's own scaled decoding, PNG a row at a
// time (an interlaced one, which needs its whole frame, at the whole-frame
// share of its file).
Picture decodePng(std::span<const uint8_t> bytes, PictureBounds bounds = {});
Picture decodeJpeg(std::span<const uint8_t> bytes, PictureBounds bounds = {});

struct EncodeOptions {
  int verticalDpi() const { return dpiY > 0 ? dpiY : dpi; }

  int dpi = 0;       // 0 writes no resolution
  int dpiY = 0;      // vertical resolution when it differs; 0: `dpi`
  int quality = 90;  // JPEG only, 1-100
  // Every pixel as one grey level, (306 red + 601 green + 117 blue) / 1024:
  // a JPEG of one grey component, a TIFF of 8 bits with a grey palette.
  bool grey = false;
  bool optimiseHuffman = false;  // JPEG: tables made for the image
  int smoothing = 0;             // JPEG: libjpeg's smoothing factor, 0-100
  bool lzw = true;               // TIFF: LZW compression, else none
};

// The grey level of a pixel as the grey encodings take it.
inline int greyLevel(int red, int green, int blue) { return (306 * red + 601 * green + 117 * blue) / 1024; }

// The rows an encoder reads, where they are (a page's bitmap, an image):
// `top` is the image's first row, `step` the bytes from a row to the next,
// negative for a bitmap stored bottom-up. Three bytes a pixel in the order
// given, or one grey byte.
enum class SampleOrder { Rgb, Bgr, Grey };
struct EncoderRows {
  const uint8_t* row(int32_t y) const { return top + static_cast<std::ptrdiff_t>(y) * step; }

  int32_t width = 0;
  int32_t height = 0;
  SampleOrder order = SampleOrder::Rgb;
  const uint8_t* top = nullptr;
  std::ptrdiff_t step = 0;
};

// Row y of `rows` as RGB, or as grey levels (`grey`); converted into a
// line of its own only where the rows hold another order.
class EncoderLine {
 public:
  EncoderLine(const EncoderRows& rows, bool grey) : rows_(rows), grey_(grey) {}
  const uint8_t* operator()(int32_t y) {
    const uint8_t* from = rows_.row(y);
    const bool asIs = grey_ ? rows_.order == SampleOrder::Grey : rows_.order == SampleOrder::Rgb;
    if (asIs) return from;
    const auto width = static_cast<size_t>(rows_.width);
    line_.resize(width * static_cast<size_t>(components()));
    uint8_t* to = line_.data();
    // Red, green and blue of pixel x.
    const size_t r = rows_.order == SampleOrder::Bgr ? 2 : 0, b = 2 - r;
    if (rows_.order == SampleOrder::Grey) {
      for (size_t x = 0; x < width; ++x, to += 3) to[0] = to[1] = to[2] = from[x];
    } else if (grey_) {
      for (size_t x = 0; x < width; ++x, from += 3)
        to[x] = static_cast<uint8_t>(greyLevel(from[r], from[1], from[b]));
    } else {
      for (size_t x = 0; x < width; ++x, from += 3, to += 3) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
      }
    }
    return line_.data();
  }
  // One sample a pixel (grey) or three.
  int components() const { return grey_ ? 1 : 3; }

 private:
  const EncoderRows& rows_;
  bool grey_;
  std::vector<uint8_t> line_;
};

std::optional<std::vector<uint8_t>> encodePng(const QImage& image, const EncodeOptions& options = {});
std::optional<std::vector<uint8_t>> encodeJpeg(const QImage& image, const EncodeOptions& options = {});
std::optional<std::vector<uint8_t>> encodeTiff(const QImage& image, const EncodeOptions& options = {});
std::optional<std::vector<uint8_t>> encodeJpeg(const EncoderRows& rows, const EncodeOptions& options = {});
std::optional<std::vector<uint8_t>> encodeTiff(const EncoderRows& rows, const EncodeOptions& options = {});
// The TIFF written whole, as every file of the program is (platform/files.h);
// false on failure, the old file then left as it was.
bool writeTiff(const std::filesystem::path& path, const QImage& image, const EncodeOptions& options = {});

}  // namespace qb::platform::gdi
