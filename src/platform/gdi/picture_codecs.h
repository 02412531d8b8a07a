#pragma once
// The picture codecs on libpng, libjpeg and libtiff.

#include <QImage>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/picture.h"

namespace qb::platform::gdi {

// Empty pictures when the bytes do not decode or the size is refused.
Picture decodePng(std::span<const uint8_t> bytes);
Picture decodeJpeg(std::span<const uint8_t> bytes);

struct EncodeOptions {
  int verticalDpi() const { return dpiY > 0 ? dpiY : dpi; }

  int dpi = 0;       // 0 writes no resolution
  int dpiY = 0;      // vertical resolution when it differs; 0: `dpi`
  int quality = 90;  // JPEG only, 1-100
};

std::optional<std::vector<uint8_t>> encodePng(const QImage& image, const EncodeOptions& options = {});
std::optional<std::vector<uint8_t>> encodeJpeg(const QImage& image, const EncodeOptions& options = {});
// TIFF is written to a file (libtiff works on files); false on failure.
bool writeTiff(const std::filesystem::path& path, const QImage& image, const EncodeOptions& options = {});

}  // namespace qb::platform::gdi
