#pragma once
// The picture codecs on libpng, libjpeg and libtiff (through the TIFF
// module, tiff_module.h).

#include <QImage>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/picture.h"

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

std::optional<std::vector<uint8_t>> encodePng(const QImage& image, const EncodeOptions& options = {});
std::optional<std::vector<uint8_t>> encodeJpeg(const QImage& image, const EncodeOptions& options = {});
std::optional<std::vector<uint8_t>> encodeTiff(const QImage& image, const EncodeOptions& options = {});
// The TIFF written whole, as every file of the program is (platform/files.h);
// false on failure, the old file then left as it was.
bool writeTiff(const std::filesystem::path& path, const QImage& image, const EncodeOptions& options = {});

}  // namespace qb::platform::gdi
