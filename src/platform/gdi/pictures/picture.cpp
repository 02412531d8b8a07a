#include "platform/gdi/pictures/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/gdi/pictures/picture_codecs.h"

namespace qb::platform::gdi {
namespace {

uint32_t le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

int dpiOfPelsPerMeter(uint32_t ppm) { return static_cast<int>(std::lround(ppm * 0.0254)); }

// Qt's limit on the memory of one decoded image, for one decoding: the
// pixels a file of `fileBytes` may claim, at four bytes a pixel.
class AllocationLimitScope {
 public:
  AllocationLimitScope(int64_t pixelsPerByte, size_t fileBytes) : previous_(QImageReader::allocationLimit()) {
    const int64_t pixels =
        kFreePicturePixels +
        static_cast<int64_t>(std::min<size_t>(fileBytes, kMaxPicturePixels)) * pixelsPerByte;
    const int64_t megabytes = std::min(pixels, kMaxPicturePixels) * 4 / (int64_t{1} << 20);
    QImageReader::setAllocationLimit(static_cast<int>(std::max<int64_t>(megabytes, 1)));
  }
  ~AllocationLimitScope() { QImageReader::setAllocationLimit(previous_); }
  AllocationLimitScope(const AllocationLimitScope&) = delete;
  AllocationLimitScope& operator=(const AllocationLimitScope&) = delete;

 private:
  int previous_;
};

// GIF and BMP through Qt, whose readers hold the whole frame: the size is
// checked against the file before decoding, and the frame is made as small
// as the bounds allow before anything else holds it.
Picture loadWithQt(std::span<const uint8_t> bytes, PictureFormat format, PictureBounds bounds) {
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format == PictureFormat::Gif ? "gif" : "bmp");
  const QSize size = reader.size();
  if (!size.isValid() ||
      !pictureFitsItsFile(int64_t{size.width()} * size.height(), bytes.size(), kWholeFramePixelsPerByte))
    return {};
  Picture picture;
  picture.format = format;
  {
    // Qt's own readers allocate from what the file says deeper inside (a
    // GIF's frame is drawn on a screen of the header's size, whatever the
    // frame's): Qt refuses any image beyond what the file is worth.
    const AllocationLimitScope limit(kWholeFramePixelsPerByte, bytes.size());
    picture.image = reader.read();
  }
  // A GIF's frame may be larger than the screen its header gives.
  picture.ownSize = picture.image.size();
  if (picture.image.isNull() ||
      !pictureFitsItsFile(int64_t{picture.ownSize.width()} * picture.ownSize.height(), bytes.size(),
                          kWholeFramePixelsPerByte))
    return {};
  picture.image = shrunkToBounds(std::move(picture.image), picture.ownSize, bounds);
  if (format == PictureFormat::Bmp && bytes.size() >= 46) {
    picture.dpiX = dpiOfPelsPerMeter(le32(bytes, 38));
    picture.dpiY = dpiOfPelsPerMeter(le32(bytes, 42));
  }
  return picture;
}

}  // namespace

Size Picture::sizeHimetric() const {
  if (isEmpty()) return {};
  auto himetric = [](int pixels, int dpi) {
    return static_cast<int32_t>(std::lround(pixels * 2540.0 / (dpi > 0 ? dpi : 96)));
  };
  const QSize own = ownSize.isValid() ? ownSize : image.size();
  return Size{himetric(own.width(), dpiX), himetric(own.height(), dpiY)};
}

QSize coveringPictureSize(QSize own, PictureBounds bounds) {
  if (!bounds.bounded() || own.isEmpty() || (own.width() <= bounds.width && own.height() <= bounds.height))
    return own;
  const double scale =
      std::min(1.0, std::max(double(bounds.width) / own.width(), double(bounds.height) / own.height()));
  const auto side = [scale](int pixels) {
    return std::clamp(static_cast<int>(std::ceil(pixels * scale)), 1, pixels);
  };
  return {side(own.width()), side(own.height())};
}

QSize boundedPictureSize(QSize own, PictureBounds bounds) {
  const QSize covering = coveringPictureSize(own, bounds);
  if (!bounds.bounded()) return covering;
  const auto side = [](int pixels, int box) {
    return static_cast<int>(std::min<int64_t>(pixels, int64_t{box} * kMaxPictureOverdraw));
  };
  return {side(covering.width(), bounds.width), side(covering.height(), bounds.height)};
}

QImage shrunkToBounds(QImage image, QSize own, PictureBounds bounds) {
  const QSize wanted = boundedPictureSize(own, bounds);
  if (wanted.width() >= image.width() && wanted.height() >= image.height()) return image;
  return image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool pictureFitsItsFile(int64_t pixels, size_t fileBytes, int64_t pixelsPerByte) {
  if (pixels <= 0 || pixels > kMaxPicturePixels) return false;
  const int64_t allowed =
      kFreePicturePixels +
      static_cast<int64_t>(std::min<size_t>(fileBytes, kMaxPicturePixels)) * pixelsPerByte;
  return pixels <= allowed;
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

Picture loadPicture(std::span<const uint8_t> bytes, PictureBounds bounds) {
  switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Png:
      return decodePng(bytes, bounds);
    case PictureFormat::Jpeg:
      return decodeJpeg(bytes, bounds);
    case PictureFormat::Gif:
      return loadWithQt(bytes, PictureFormat::Gif, bounds);
    case PictureFormat::Bmp:
      return loadWithQt(bytes, PictureFormat::Bmp, bounds);
    default:
      return {};
  }
}

Picture loadPictureFile(const std::filesystem::path& path, PictureBounds bounds) {
  const std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) return {};
  return loadPicture({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, bounds);
}

}  // namespace qb::platform::gdi
