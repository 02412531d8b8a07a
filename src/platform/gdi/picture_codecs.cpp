#include "platform/gdi/picture_codecs.h"

// jpeglib.h needs the standard types first.
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace qb::platform::gdi {
namespace {

uint32_t be32(std::span<const uint8_t> b, size_t at) {
  return (uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// The resolution of a PNG's pHYs chunk, looked up before the image data.
void pngResolution(std::span<const uint8_t> b, Picture& picture) {
  size_t at = 8;
  while (at + 12 <= b.size()) {
    uint32_t length = be32(b, at);
    if (length > b.size() - at - 12) return;
    const uint8_t* type = b.data() + at + 4;
    if (std::memcmp(type, "IDAT", 4) == 0) return;
    if (std::memcmp(type, "pHYs", 4) == 0 && length == 9 && b[at + 16] == 1) {
      picture.dpiX = static_cast<int>(std::lround(be32(b, at + 8) * 0.0254));
      picture.dpiY = static_cast<int>(std::lround(be32(b, at + 12) * 0.0254));
      return;
    }
    at += 12 + length;
  }
}

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void jpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// Decodes into `image`; false when libjpeg gives up. Kept free of C++
// objects with destructors between setjmp and longjmp.
bool jpegDecode(std::span<const uint8_t> bytes, QImage& image, int& unit, int& dx, int& dy) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.emit_message = jpegQuiet;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (int64_t{info.image_width} * info.image_height > kMaxPicturePixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  image =
      QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  std::vector<uint8_t> row(static_cast<size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (uint32_t x = 0; x < info.output_width; ++x) {
      const uint8_t* p = row.data() + x * info.output_components;
      if (cmyk) {  // Adobe files store the inks inverted
        int k = p[3];
        line[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
      } else {
        line[x] = qRgb(p[0], p[1], p[2]);
      }
    }
  }
  unit = info.density_unit;
  dx = info.X_density;
  dy = info.Y_density;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool jpegEncode(const QImage& rgb, const EncodeOptions& options, unsigned char*& out, unsigned long& size) {
  jpeg_compress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  const int quality = options.quality;
  jpeg_set_quality(&info, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
  if (options.dpi > 0) {
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(options.dpi);
    info.Y_density = static_cast<UINT16>(options.verticalDpi());
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {const_cast<uint8_t*>(rgb.constScanLine(static_cast<int>(info.next_scanline)))};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

Picture decodePng(std::span<const uint8_t> bytes) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  if (int64_t{png.width} * png.height > kMaxPicturePixels) {
    png_image_free(&png);
    return {};
  }
  png.format = PNG_FORMAT_BGRA;  // QImage's ARGB32 in memory order
  Picture picture;
  picture.format = PictureFormat::Png;
  picture.image = QImage(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
  if (picture.image.isNull() ||
      !png_image_finish_read(&png, nullptr, picture.image.bits(),
                             static_cast<png_int_32>(picture.image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  pngResolution(bytes, picture);
  return picture;
}

Picture decodeJpeg(std::span<const uint8_t> bytes) {
  Picture picture;
  int unit = 0, dx = 0, dy = 0;
  if (!jpegDecode(bytes, picture.image, unit, dx, dy)) return {};
  picture.format = PictureFormat::Jpeg;
  if (unit == 1) {
    picture.dpiX = dx;
    picture.dpiY = dy;
  } else if (unit == 2) {  // dots per centimetre
    picture.dpiX = static_cast<int>(std::lround(dx * 2.54));
    picture.dpiY = static_cast<int>(std::lround(dy * 2.54));
  }
  return picture;
}

std::optional<std::vector<uint8_t>> encodePng(const QImage& image, const EncodeOptions&) {
  if (image.isNull()) return std::nullopt;
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(rgb.width());
  png.height = static_cast<png_uint_32>(rgb.height());
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  const auto stride = static_cast<png_int_32>(rgb.bytesPerLine());
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.constBits(), stride, nullptr))
    return std::nullopt;
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgb.constBits(), stride, nullptr))
    return std::nullopt;
  out.resize(size);
  return out;
}

std::optional<std::vector<uint8_t>> encodeJpeg(const QImage& image, const EncodeOptions& options) {
  if (image.isNull()) return std::nullopt;
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  bool ok = jpegEncode(rgb, options, buffer, size);
  std::unique_ptr<unsigned char, decltype(&free)> owned(buffer, &free);
  if (!ok || !buffer) return std::nullopt;
  return std::vector<uint8_t>(buffer, buffer + size);
}

bool writeTiff(const std::filesystem::path& path, const QImage& image, const EncodeOptions& options) {
  if (image.isNull()) return false;
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(path.string().c_str(), "w"), &TIFFClose);
  if (!tiff) return false;
  TIFF* t = tiff.get();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rgb.width()));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rgb.height()));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
  if (options.dpi > 0) {
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(t, TIFFTAG_XRESOLUTION, static_cast<float>(options.dpi));
    TIFFSetField(t, TIFFTAG_YRESOLUTION, static_cast<float>(options.verticalDpi()));
  }
  for (int y = 0; y < rgb.height(); ++y) {
    if (TIFFWriteScanline(t, const_cast<uint8_t*>(rgb.constScanLine(y)), static_cast<uint32_t>(y), 0) < 0)
      return false;
  }
  return true;
}

}  // namespace qb::platform::gdi
