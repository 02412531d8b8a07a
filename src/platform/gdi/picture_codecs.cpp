/*
 * Decodes PNG and JPEG into a Picture and encodes images as PNG, JPEG or TIFF bytes in memory. PNG
 * uses libpng's simplified interface. JPEG goes through libjpeg, whose fatal errors jump back into
 * the function that called it and become a false result. TIFF output goes through callbacks that
 * treat a growing vector as a file. encoderRows prepares the pixels for JPEG and TIFF, and its
 * grey flag must agree with the one the encoder gets.
 */
#include "platform/gdi/picture_codecs.h"

// jpeglib.h needs the standard types first.
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files.h"

namespace qb::platform::gdi {
namespace {

// The caller guarantees four readable bytes. The cast keeps a first byte of 0x80 or more out of an
// int's sign bit.
uint32_t be32(std::span<const uint8_t> b, size_t at) {
  return (uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// The resolution of a PNG's pHYs chunk, looked up before the image data.
void pngResolution(std::span<const uint8_t> b, Picture& picture) {
  // Chunks start after the 8-byte signature. Each has a 4-byte length, a 4-byte type, its data and
  // a 4-byte checksum, so a 13-byte IHDR at 8 puts the next chunk at 33.
  size_t at = 8;
  while (at + 12 <= b.size()) {
    uint32_t length = be32(b, at);
    // The loop condition keeps this subtraction from wrapping. A chunk that claims more than is
    // left ends the search with the resolution still 0.
    if (length > b.size() - at - 12) return;
    const uint8_t* type = b.data() + at + 4;
    if (std::memcmp(type, "IDAT", 4) == 0) return;
    // Nine bytes of data are two 32-bit densities and a unit, which sits at offset 16 of the
    // chunk; unit 1 is the metre. 11811 dots a metre give 300 dpi.
    if (std::memcmp(type, "pHYs", 4) == 0 && length == 9 && b[at + 16] == 1) {
      picture.dpiX = static_cast<int>(std::lround(be32(b, at + 8) * 0.0254));
      picture.dpiY = static_cast<int>(std::lround(be32(b, at + 12) * 0.0254));
      return;
    }
    at += 12 + length;
  }
}

struct JpegError {
  // Must stay the first member: jpegFail turns libjpeg's pointer to the manager back into a
  // pointer to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's own handler, which ends the process. An error_exit handler must not return,
// hence the jump, and the function that called setjmp must still be running.
void jpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

// Drops warnings and trace messages, so data that libjpeg can recover from still gives a picture
// and prints nothing.
void jpegQuiet(j_common_ptr, int) {}

// Decodes into `image`; false when libjpeg gives up. Kept free of C++
// objects with destructors between setjmp and longjmp.
bool jpegDecode(std::span<const uint8_t> bytes, QImage& image, int& unit, int& dx, int& dy) {
  jpeg_decompress_struct info;
  JpegError error;
  // The handlers are in place before the decompressor is created, since creating it can already
  // fail.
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
  // The header alone gives these sizes, so an oversized picture is refused before its pixels are
  // allocated.
  if (int64_t{info.image_width} * info.image_height > kMaxPicturePixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // libjpeg turns YCCK into CMYK but not CMYK into RGB, so four-ink pictures are converted by hand
  // below.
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
        // With inverted inks 255 means no ink, so each product darkens the colour by the black:
        // 200 with a black of 128 gives 100, and a black of 0 gives 0.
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

// The rows libjpeg and libtiff take: RGB, or one grey byte a pixel.
QImage encoderRows(const QImage& image, bool grey) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  // A failed conversion is passed on as a null image, which the callers test for.
  if (!grey || rgb.isNull()) return rgb;
  QImage levels(rgb.width(), rgb.height(), QImage::Format_Grayscale8);
  if (levels.isNull()) return levels;
  for (int y = 0; y < rgb.height(); ++y) {
    const uint8_t* from = rgb.constScanLine(y);
    uint8_t* to = levels.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x, from += 3) to[x] = static_cast<uint8_t>(greyLevel(from[0], from[1], from[2]));
  }
  return levels;
}

// Rows must be Grayscale8 when options.grey is set and RGB888 otherwise, as the component count
// relies on it. On success `out` holds a malloc buffer that the caller frees.
bool jpegEncode(const QImage& rows, const EncodeOptions& options, unsigned char*& out, unsigned long& size) {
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
  info.image_width = static_cast<JDIMENSION>(rows.width());
  info.image_height = static_cast<JDIMENSION>(rows.height());
  info.input_components = options.grey ? 1 : 3;
  info.in_color_space = options.grey ? JCS_GRAYSCALE : JCS_RGB;
  // Reads in_color_space, so that is set first, and resets the other parameters, so quality,
  // smoothing and density come after it.
  jpeg_set_defaults(&info);
  const int quality = options.quality;
  jpeg_set_quality(&info, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
  info.optimize_coding = options.optimiseHuffman ? TRUE : FALSE;
  info.smoothing_factor = std::clamp(options.smoothing, 0, 100);
  // Without a resolution the defaults stay, and they state no unit. Unit 1 is dots per inch.
  if (options.dpi > 0) {
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(options.dpi);
    info.Y_density = static_cast<UINT16>(options.verticalDpi());
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, but the compressor only reads the rows.
    JSAMPROW row[1] = {const_cast<uint8_t*>(rows.constScanLine(static_cast<int>(info.next_scanline)))};
    jpeg_write_scanlines(&info, row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// A TIFF written into memory through libtiff's client procedures.
struct TiffBuffer {
  std::vector<uint8_t> bytes;
  // The file position. It may lie beyond the end after a seek; a later write fills the gap.
  toff_t at = 0;
};

tsize_t tiffRead(thandle_t h, tdata_t data, tsize_t size) {
  auto* b = static_cast<TiffBuffer*>(h);
  // Also keeps the subtraction below from wrapping when the position is past the end.
  if (b->at >= b->bytes.size()) return 0;
  const auto n = static_cast<tsize_t>(std::min<toff_t>(static_cast<toff_t>(size), b->bytes.size() - b->at));
  std::memcpy(data, b->bytes.data() + b->at, static_cast<size_t>(n));
  b->at += static_cast<toff_t>(n);
  return n;
}

tsize_t tiffWrite(thandle_t h, tdata_t data, tsize_t size) {
  auto* b = static_cast<TiffBuffer*>(h);
  const toff_t end = b->at + static_cast<toff_t>(size);
  // Grows the vector only when the write passes its end, with any gap zeroed. Writing 4 bytes at 4
  // into 100 bytes overwrites them and leaves the size at 100.
  if (end > b->bytes.size()) b->bytes.resize(static_cast<size_t>(end));
  std::memcpy(b->bytes.data() + b->at, data, static_cast<size_t>(size));
  b->at = end;
  return size;
}

toff_t tiffSeek(thandle_t h, toff_t offset, int whence) {
  auto* b = static_cast<TiffBuffer*>(h);
  // toff_t is unsigned, so a step backwards arrives as a wrapped value, and the addition wraps it
  // back to the right position.
  toff_t base = whence == SEEK_CUR ? b->at : whence == SEEK_END ? b->bytes.size() : 0;
  b->at = base + offset;
  return b->at;
}

// The vector belongs to the caller of tiffEncode, so there is nothing to release.
int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h) { return static_cast<TiffBuffer*>(h)->bytes.size(); }
// 0 tells libtiff that the data cannot be mapped, which leaves it to the read callback.
int tiffMap(thandle_t, tdata_t*, toff_t*) { return 0; }
void tiffUnmap(thandle_t, tdata_t, toff_t) {}

bool tiffEncode(const QImage& rows, const EncodeOptions& options, TiffBuffer& buffer) {
  // Closes the TIFF on every return. Closing can still use the callbacks, so the buffer has to
  // outlive this pointer.
  std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(
      TIFFClientOpen("memory", "w", &buffer, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap,
                     tiffUnmap),
      &TIFFClose);
  if (!tiff) return false;
  TIFF* t = tiff.get();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rows.width()));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows.height()));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, options.grey ? 1 : 3);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, options.grey ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(t, TIFFTAG_COMPRESSION, options.lzw ? COMPRESSION_LZW : COMPRESSION_NONE);
  // The default strip size is worked out from the scanline size, so width, samples and bits are
  // set before it.
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
  std::vector<uint16_t> levels(256);
  // Colour map entries are 16 bits wide with the level in the high byte: 255 becomes 65280. The
  // same ramp for red, green and blue makes each index its own grey.
  for (int i = 0; i < 256; ++i) levels[static_cast<size_t>(i)] = static_cast<uint16_t>(i * 256);
  if (options.grey) TIFFSetField(t, TIFFTAG_COLORMAP, levels.data(), levels.data(), levels.data());
  if (options.dpi > 0) {
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(t, TIFFTAG_XRESOLUTION, static_cast<float>(options.dpi));
    TIFFSetField(t, TIFFTAG_YRESOLUTION, static_cast<float>(options.verticalDpi()));
  }
  for (int y = 0; y < rows.height(); ++y) {
    if (TIFFWriteScanline(t, const_cast<uint8_t*>(rows.constScanLine(y)), static_cast<uint32_t>(y), 0) < 0)
      return false;
  }
  // Flushed here because TIFFClose returns nothing, so a failure there could not be reported.
  return TIFFFlush(t) == 1;
}

}  // namespace

Picture decodePng(std::span<const uint8_t> bytes) {
  png_image png;
  // libpng expects the struct zeroed, with its version set, before the first call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  // Only the header has been read so far. Leaving without png_image_finish_read means freeing
  // libpng's state by hand.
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
  // The simplified interface does not report pHYs, so the resolution is read from the bytes
  // directly.
  pngResolution(bytes, picture);
  return picture;
}

Picture decodeJpeg(std::span<const uint8_t> bytes) {
  Picture picture;
  int unit = 0, dx = 0, dy = 0;
  if (!jpegDecode(bytes, picture.image, unit, dx, dy)) return {};
  picture.format = PictureFormat::Jpeg;
  // Unit 0 gives only a pixel aspect ratio, so both dpi stay 0. In unit 2, 118 dots a centimetre
  // are 299.72, so 300 dpi.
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
  // Alpha is dropped here, and the options are not used: the PNG is RGB whatever they ask for.
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(rgb.width());
  png.height = static_cast<png_uint_32>(rgb.height());
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  const auto stride = static_cast<png_int_32>(rgb.bytesPerLine());
  // A null buffer makes libpng only report the size needed; the second call writes into a vector
  // of that size.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.constBits(), stride, nullptr))
    return std::nullopt;
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgb.constBits(), stride, nullptr))
    return std::nullopt;
  // The second call sets size to the bytes it wrote, and the vector is cut to that.
  out.resize(size);
  return out;
}

std::optional<std::vector<uint8_t>> encodeJpeg(const QImage& image, const EncodeOptions& options) {
  if (image.isNull()) return std::nullopt;
  const QImage rows = encoderRows(image, options.grey);
  if (rows.isNull()) return std::nullopt;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  bool ok = jpegEncode(rows, options, buffer, size);
  std::unique_ptr<unsigned char, decltype(&free)> owned(buffer, &free);
  if (!ok || !buffer) return std::nullopt;
  // Copied out before `owned` frees libjpeg's buffer on return.
  return std::vector<uint8_t>(buffer, buffer + size);
}

std::optional<std::vector<uint8_t>> encodeTiff(const QImage& image, const EncodeOptions& options) {
  if (image.isNull()) return std::nullopt;
  const QImage rows = encoderRows(image, options.grey);
  if (rows.isNull()) return std::nullopt;
  TiffBuffer buffer;
  if (!tiffEncode(rows, options, buffer)) return std::nullopt;
  // tiffEncode has closed the TIFF by now, so nothing more is written to the bytes. A member is
  // not moved implicitly on return, hence the std::move.
  return std::move(buffer.bytes);
}

bool writeTiff(const std::filesystem::path& path, const QImage& image, const EncodeOptions& options) {
  const auto bytes = encodeTiff(image, options);
  // When encoding fails the file is not touched and the result is false.
  return bytes && writeWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace qb::platform::gdi
