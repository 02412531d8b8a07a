/*
 * Recognises a picture by its first bytes and hands it to the decoder for that format. PNG and
 * JPEG go to the codecs, GIF and BMP to Qt. Failures on the way come back as an empty Picture, so
 * callers test isEmpty.
 */
#include "platform/gdi/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/gdi/picture_codecs.h"

namespace qb::platform::gdi {
namespace {

// The caller makes sure that four bytes follow `at`. The top byte is widened first, as shifting it
// as an int could reach the sign bit.
uint32_t le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

// An inch is 0.0254 m: 3780 pixels a metre give 96.012, so 96 dpi.
int dpiOfPelsPerMeter(uint32_t ppm) { return static_cast<int>(std::lround(ppm * 0.0254)); }

// GIF and BMP through Qt, with the size checked before decoding.
Picture loadWithQt(std::span<const uint8_t> bytes, PictureFormat format) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format == PictureFormat::Gif ? "gif" : "bmp");
  QSize size = reader.size();
  // The product is formed in 64 bits, where two int sides cannot overflow it.
  if (!size.isValid() || int64_t{size.width()} * size.height() > kMaxPicturePixels) return {};
  Picture picture;
  picture.format = format;
  picture.image = reader.read();
  if (picture.image.isNull()) return {};
  // The second field ends at byte 46, so both reads stay inside the data.
  if (format == PictureFormat::Bmp && bytes.size() >= 46) {
    picture.dpiX = dpiOfPelsPerMeter(le32(bytes, 38));
    picture.dpiY = dpiOfPelsPerMeter(le32(bytes, 42));
  }
  return picture;
}

}  // namespace

Size Picture::sizeHimetric() const {
  if (isEmpty()) return {};
  // An inch is 2540 units: 300 pixels at 96 dpi are 7937.5, rounded to 7938.
  auto himetric = [](int pixels, int dpi) {
    return static_cast<int32_t>(std::lround(pixels * 2540.0 / (dpi > 0 ? dpi : 96)));
  };
  return Size{himetric(image.width(), dpiX), himetric(image.height(), dpiY)};
}

PictureFormat sniffPictureFormat(std::span<const uint8_t> b) {
  auto starts = [&](std::initializer_list<uint8_t> magic) {
    if (b.size() < magic.size()) return false;
    size_t i = 0;
    for (uint8_t m : magic)
      if (b[i++] != m) return false;
    return true;
  };
  if (starts({'B', 'M'})) return PictureFormat::Bmp;
  if (starts({0xFF, 0xD8, 0xFF})) return PictureFormat::Jpeg;
  if (starts({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return PictureFormat::Png;
  if (starts({'G', 'I', 'F', '8'})) return PictureFormat::Gif;
  if (starts({'I', 'I', 42, 0}) || starts({'M', 'M', 0, 42})) return PictureFormat::Tiff;
  return PictureFormat::Unknown;
}

Picture loadPicture(std::span<const uint8_t> bytes) {
  switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Png:
      return decodePng(bytes);
    case PictureFormat::Jpeg:
      return decodeJpeg(bytes);
    case PictureFormat::Gif:
      return loadWithQt(bytes, PictureFormat::Gif);
    case PictureFormat::Bmp:
      return loadWithQt(bytes, PictureFormat::Bmp);
    // TIFF is recognised but not decoded, so it ends here with the unknown formats.
    default:
      return {};
  }
}

Picture loadPictureFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) return {};
  return loadPicture({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
}

}  // namespace qb::platform::gdi
