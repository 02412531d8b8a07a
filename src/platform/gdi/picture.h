#pragma once
// Pictures from files or bytes: BMP, JPEG, PNG and GIF, with the resolution
// their headers give. An unreadable or oversized picture is an empty one.

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/gdi/geometry.h"

namespace qb::platform::gdi {

enum class PictureFormat { Unknown, Bmp, Jpeg, Png, Gif, Tiff };

struct Picture {
  QImage image;
  PictureFormat format = PictureFormat::Unknown;
  // Dots per inch from the file's header; 0 when it gives none.
  int dpiX = 0;
  int dpiY = 0;

  bool isEmpty() const { return image.isNull(); }
  // The picture's own size in 0.01 mm: its pixels at the header's
  // resolution, or at the reference screen's 96 dpi without one.
  Size sizeHimetric() const;
};

// Pictures beyond this many pixels are refused before they are decoded.
inline constexpr int64_t kMaxPicturePixels = int64_t{120} << 20;

PictureFormat sniffPictureFormat(std::span<const uint8_t> bytes);
Picture loadPicture(std::span<const uint8_t> bytes);
Picture loadPictureFile(const std::filesystem::path& path);

}  // namespace qb::platform::gdi
