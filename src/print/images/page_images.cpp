#include "print/images/page_images.h"

#include <QImage>
#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/gdi/pictures/picture_codecs.h"
#include "platform/paths.h"
#include "render/barcode/output_units.h"

namespace qb::print {

namespace {

std::int64_t bitmapBytes(std::int32_t width, std::int32_t height, int depth) {
  const std::int64_t stride = (std::int64_t{width} * depth + 31) / 32 * 4;
  return stride * height;
}

// A page's 24-bit bitmap at the image's size, its rows as the encoders
// read them; nothing for another size or depth.
std::optional<platform::gdi::EncoderRows> bitmapRows(const render::RasterSurfaceBase& page,
                                                     const PageImageSizes& sizes) {
  const platform::gdi::Dib* bitmap = page.bitmapHandle();
  if (!bitmap || bitmap->bitsPerPixel() != 24 || bitmap->width() != sizes.imageWidth ||
      bitmap->height() != sizes.imageHeight || bitmap->height() < 1)
    return std::nullopt;
  // Stored bottom-up, blue-green-red.
  const std::ptrdiff_t stride = bitmap->stride();
  return platform::gdi::EncoderRows{bitmap->width(), bitmap->height(), platform::gdi::SampleOrder::Bgr,
                                    bitmap->bits() + (bitmap->height() - 1) * stride, -stride};
}

// JPEG and TIFF encoded from the page's rows where the page is the image's
// size, else from its pixels sized into `pixels`: no BMP made and read back
// in between.
bool writeConverted(const render::RasterSurfaceBase& page, const PageImageWrite& write, QImage& pixels) {
  const std::optional<platform::gdi::EncoderRows> own = bitmapRows(page, write.sizes);
  if (!own) {
    const render::BmpRequest request{write.sizes.imageWidth, write.sizes.imageHeight, write.dpiX, write.dpiY};
    page.pixelsAsImage(pixels, request);
    if (pixels.isNull()) return false;
  }
  const platform::gdi::EncoderRows rows =
      own ? *own
          : platform::gdi::EncoderRows{pixels.width(), pixels.height(), platform::gdi::SampleOrder::Rgb,
                                       pixels.constBits(),
                                       static_cast<std::ptrdiff_t>(pixels.bytesPerLine())};
  const platform::gdi::EncodeOptions options{.dpi = write.dpiX, .dpiY = write.dpiY, .quality = 100};
  const std::filesystem::path path = platform::toNativePath(write.path);
  const auto bytes = write.formatCode == kImageFormatTiff ? platform::gdi::encodeTiff(rows, options)
                                                          : platform::gdi::encodeJpeg(rows, options);
  return bytes && platform::writeWholeFile(
                      path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace

std::string imageExtension(int formatCode) {
  if (formatCode == kImageFormatJpeg) return ".jpg";
  if (formatCode == kImageFormatTiff) return ".tif";
  return ".bmp";
}

int surfaceDepth(int formatCode) { return formatCode <= 32 ? formatCode : 24; }

int decimalDigits(std::int64_t value) {
  int digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

std::string imageFileName(const ImageNaming& naming, std::int64_t counter) {
  std::string number = std::to_string(counter);
  if (naming.zeroPad && static_cast<int>(number.size()) < naming.digits)
    number.insert(0, static_cast<size_t>(naming.digits) - number.size(), '0');
  return platform::joinPath(naming.folder, naming.prefix + number + imageExtension(naming.formatCode));
}

int outputDpiOf(const PageImageRequest& request) { return std::max(request.dpiX, request.dpiY); }

PageImageSizes pageImageSizes(const PageImageRequest& request) {
  const int dpi = outputDpiOf(request);
  const double w = request.widthMm * 100.0;
  const double h = request.heightMm * 100.0;
  return {render::toPixelsAtDpi(w, dpi), render::toPixelsAtDpi(h, dpi),
          render::toPixelsAtDpi(w, request.dpiX), render::toPixelsAtDpi(h, request.dpiY)};
}

std::int64_t pageImageBytes(const PageImageSizes& sizes, int depth) {
  const int bits = std::max(depth, 1);
  return std::max(bitmapBytes(sizes.surfaceWidth, sizes.surfaceHeight, bits),
                  bitmapBytes(sizes.imageWidth, sizes.imageHeight, bits));
}

bool pageImageFits(const PageImageSizes& sizes, int depth) {
  if (sizes.surfaceWidth < 1 || sizes.surfaceHeight < 1 || sizes.imageWidth < 1 || sizes.imageHeight < 1)
    return false;
  return pageImageBytes(sizes, depth) <= kMaxPageImageBytes;
}

bool writePageImage(const render::RasterSurfaceBase& page, const PageImageWrite& write) {
  QImage pixels;
  return writePageImage(page, write, pixels);
}

bool writePageImage(const render::RasterSurfaceBase& page, const PageImageWrite& write, QImage& pixels) {
  if (write.formatCode == kImageFormatJpeg || write.formatCode == kImageFormatTiff)
    return writeConverted(page, write, pixels);
  render::Bytes bmp;
  const render::BmpRequest request{write.sizes.imageWidth, write.sizes.imageHeight, write.dpiX, write.dpiY};
  if (page.encodeBmp(bmp, request) <= 0) return false;
  return platform::writeWholeFile(platform::toNativePath(write.path),
                                  std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()));
}

}  // namespace qb::print
