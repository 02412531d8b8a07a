/*
 * Takes a picture held in memory as BMP bytes and puts it on disk as BMP, JPEG or TIFF. The BMP
 * goes out byte for byte, while the other two are decoded to an image, encoded again in memory and
 * written only when the encoder gave a result.
 */
#include "export/picture_writing.h"

#include <QImage>
#include <cmath>

#include "platform/files.h"
#include "platform/gdi/pictures/picture_codecs.h"
#include "platform/paths.h"

namespace qb::exporting {

namespace {

namespace gdi = platform::gdi;

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return platform::writeWholeFile(
      platform::toNativePath(path),
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// An empty or undecodable picture comes back as a null image, which the callers test before they
// encode.
QImage decoded(const BarcodePicture& picture) {
  if (picture.empty()) return {};
  return QImage::fromData(picture.data(), static_cast<int>(picture.size()), "BMP");
}

// The resolution the picture records, in dots per inch.
int dpiOf(const QImage& image) {
  constexpr double kMetresPerInch = 0.0254;
  // Qt keeps whole dots per metre, so 300 dpi is held as 11811; times 0.0254 that is 299.9994,
  // which truncation would turn into 299.
  return static_cast<int>(std::lround(image.dotsPerMeterX() * kMetresPerInch));
}

}  // namespace

bool writeBmpPicture(const std::string& path, const BarcodePicture& picture) {
  return !picture.empty() && writeBytes(path, picture);
}

bool writeJpegPicture(const std::string& path, const BarcodePicture& picture, const JpegStyle& style) {
  // Tested before decoding, so a bad style costs no work and leaves the target file untouched.
  if (style.quality < 1 || style.quality > 100 || style.smoothing < 0 || style.smoothing > 100) return false;
  const QImage image = decoded(picture);
  if (image.isNull()) return false;
  gdi::EncodeOptions options;
  options.dpi = dpiOf(image);
  options.quality = style.quality;
  options.grey = style.grey;
  options.optimiseHuffman = style.optimise;
  options.smoothing = style.smoothing;
  const auto jpeg = gdi::encodeJpeg(image, options);
  return jpeg && writeBytes(path, *jpeg);
}

bool writeTiffPicture(const std::string& path, const BarcodePicture& picture, TiffDepth depth) {
  const QImage image = decoded(picture);
  if (image.isNull()) return false;
  gdi::EncodeOptions options;
  options.dpi = dpiOf(image);
  options.grey = depth == TiffDepth::Grey8;
  options.lzw = false;
  const auto tiff = gdi::encodeTiff(image, options);
  return tiff && writeBytes(path, *tiff);
}

}  // namespace qb::exporting
