#include "platform/gdi/pictures/picture_codecs.h"

// jpeglib.h needs the standard types first.
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "platform/gdi/pictures/tiff_module.h"
#include "platform/program_modules.h"

namespace qb::platform::gdi {
namespace {

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void jpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// A progressive file is decoded once per scan: a file of endless small
// scans would take time without end.
void jpegProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) jpegFail(info);
}

// The smallest of libjpeg's scales (n/8) that still covers `wanted`.
void chooseJpegScale(jpeg_decompress_struct& info, QSize wanted) {
  info.scale_denom = 8;
  for (unsigned n = 1; n <= 8; ++n) {
    info.scale_num = n;
    jpeg_calc_output_dimensions(&info);
    if (int64_t{info.output_width} >= wanted.width() && int64_t{info.output_height} >= wanted.height())
      return;
  }
}

// Nearest-neighbour sampling, as a device stretches: output pixel i of n
// takes the source pixel under its centre.
int sourceIndex(int i, int n, int sourceN) {
  return static_cast<int>((int64_t{2} * i + 1) * sourceN / (int64_t{2} * n));
}

// The source index of each of `n` pixels sampled from `sourceN`.
std::vector<int> sampledIndices(int n, int sourceN) {
  std::vector<int> indices(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) indices[static_cast<size_t>(i)] = sourceIndex(i, n, sourceN);
  return indices;
}

struct JpegRun {
  std::span<const uint8_t> bytes;
  PictureBounds bounds;
  QImage image;  // the decoded rows, at libjpeg's scale but where the bound cut a side short
  std::vector<uint8_t> row;
  std::vector<int> columns;  // the libjpeg column of each pixel of a row of `image`
  QSize own;
  int unit = 0, dx = 0, dy = 0;
};

// The pixel of libjpeg's row at `p` (RGB, or CMYK as Adobe files store
// their inks, inverted).
QRgb jpegPixel(const uint8_t* p, bool cmyk) {
  if (!cmyk) return qRgb(p[0], p[1], p[2]);
  const int k = p[3];
  return qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
}

// libjpeg's rows into `run.image`, as they come. A side the bound cut
// short (kMaxPictureOverdraw) is sampled to the image's pixels on the way,
// so that a picture far longer than its box is never held whole; the
// others keep libjpeg's pixels, and are made the picture's size after.
void jpegReadRows(jpeg_decompress_struct& info, JpegRun& run) {
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  const QSize wanted = boundedPictureSize(run.own, run.bounds);
  const QSize covering = coveringPictureSize(run.own, run.bounds);
  const int imageWidth = wanted.width() < covering.width() ? std::min(wanted.width(), width) : width;
  const int imageHeight = wanted.height() < covering.height() ? std::min(wanted.height(), height) : height;
  run.image = QImage(imageWidth, imageHeight, QImage::Format_RGB32);
  if (run.image.isNull()) jpegFail(reinterpret_cast<j_common_ptr>(&info));
  run.columns = sampledIndices(imageWidth, width);
  run.row.resize(static_cast<size_t>(info.output_width) * info.output_components);
  const bool cmyk = info.out_color_space == JCS_CMYK;
  int target = 0;
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {run.row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (; target < imageHeight && sourceIndex(target, imageHeight, height) == y; ++target) {
      auto* line = reinterpret_cast<QRgb*>(run.image.scanLine(target));
      for (int x = 0; x < imageWidth; ++x)
        line[x] =
            jpegPixel(run.row.data() + run.columns[static_cast<size_t>(x)] * info.output_components, cmyk);
    }
  }
}

// Decodes into `run.image`; false when libjpeg gives up. Everything with a
// destructor lives in `run`, outside the frame that setjmp returns to.
bool jpegDecode(JpegRun& run) {
  jpeg_decompress_struct info;
  JpegError error;
  jpeg_progress_mgr progress{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.emit_message = jpegQuiet;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  progress.progress_monitor = jpegProgress;
  info.progress = &progress;
  // Beyond its rows libjpeg holds only what the file can be worth.
  info.mem->max_memory_to_use = static_cast<long>(
      kJpegFreeWorkBytes + 2 * kWholeFramePixelsPerByte * static_cast<int64_t>(run.bytes.size()));
  jpeg_mem_src(&info, run.bytes.data(), static_cast<unsigned long>(run.bytes.size()));
  jpeg_read_header(&info, TRUE);
  run.own = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  if (!pictureFitsItsFile(int64_t{info.image_width} * info.image_height, run.bytes.size(),
                          streamingShare(run.bounds))) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  chooseJpegScale(info, boundedPictureSize(run.own, run.bounds));
  jpeg_start_decompress(&info);
  jpegReadRows(info, run);
  run.unit = info.density_unit;
  run.dx = info.X_density;
  run.dy = info.Y_density;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// ---- PNG ------------------------------------------------------------------

struct PngRun {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  PictureBounds bounds;
  QImage image;  // the picture at its bounded size (whole, for an interlaced file)
  std::vector<uint8_t> row;
  std::vector<int> columns;  // the source column of each pixel of a bounded row
  // Held here, not on the decoding functions' stack: libpng leaves a failed
  // read by a long jump, which runs no destructor of theirs.
  std::vector<png_bytep> rowPointers;
  QSize own;
  png_uint_32 resX = 0, resY = 0;
  int resUnit = 0;
};

void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngQuiet(png_structp, png_const_charp) {}

void pngReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* run = static_cast<PngRun*>(png_get_io_ptr(png));
  if (length > run->bytes.size() - run->at) png_error(png, "truncated");
  std::memcpy(data, run->bytes.data() + run->at, length);
  run->at += length;
}

// Only the chunks a picture is drawn from are read: the others (text,
// colour profiles, suggested palettes, ...) are passed over unread, so that
// none of their claimed lengths, which libpng sizes a buffer by before it
// reads a byte, can make a small file ask for gigabytes.
void pngSkipUnusedChunks(png_structp png) {
  // A negative count: every chunk but the image's own (IHDR, PLTE, tRNS, IDAT, IEND).
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  static constexpr png_byte kResolution[] = "pHYs";
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kResolution, 1);
}

// Every row as blue, green, red, alpha (QImage's ARGB32 in memory order).
void pngAsBgra(png_structp png) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

// A non-interlaced file, row by row: only the rows and columns of the
// bounded picture are kept.
void pngStreamRows(png_structp png, PngRun& run) {
  const int w = run.own.width(), h = run.own.height();
  const int tw = run.image.width(), th = run.image.height();
  run.columns = sampledIndices(tw, w);
  int target = 0;
  for (int y = 0; y < h; ++y) {
    png_read_row(png, run.row.data(), nullptr);
    while (target < th && sourceIndex(target, th, h) == y) {
      auto* to = reinterpret_cast<uint32_t*>(run.image.scanLine(target++));
      const auto* from = reinterpret_cast<const uint32_t*>(run.row.data());
      for (int x = 0; x < tw; ++x) to[x] = from[run.columns[static_cast<size_t>(x)]];
    }
    if (target == th) return;  // the rows below show nowhere
  }
}

// An interlaced file needs its whole frame before any row is final.
void pngWholeFrame(png_structp png, PngRun& run) {
  run.rowPointers.resize(static_cast<size_t>(run.image.height()));
  for (int y = 0; y < run.image.height(); ++y)
    run.rowPointers[static_cast<size_t>(y)] = run.image.scanLine(y);
  png_read_image(png, run.rowPointers.data());
}

bool pngDecode(PngRun& run) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_read_fn(png, &run, pngReadBytes);
  pngSkipUnusedChunks(png);
  png_read_info(png, info);
  run.own = QSize(static_cast<int>(png_get_image_width(png, info)),
                  static_cast<int>(png_get_image_height(png, info)));
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const int64_t pixels = int64_t{run.own.width()} * run.own.height();
  if (!pictureFitsItsFile(pixels, run.bytes.size(),
                          interlaced ? kWholeFramePixelsPerByte : streamingShare(run.bounds)))
    png_error(png, "too large");
  int unit = 0;
  if (png_get_pHYs(png, info, &run.resX, &run.resY, &unit) != 0) run.resUnit = unit;
  pngAsBgra(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(run.own.width()) * 4) png_error(png, "row layout");
  const QSize size = interlaced ? run.own : boundedPictureSize(run.own, run.bounds);
  run.image = QImage(size, QImage::Format_ARGB32);
  if (run.image.isNull()) png_error(png, "no memory");
  if (interlaced) {
    pngWholeFrame(png, run);
  } else {
    run.row.resize(png_get_rowbytes(png, info));
    pngStreamRows(png, run);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// The rows libjpeg and libtiff take: RGB, or one grey byte a pixel.
QImage encoderRows(const QImage& image, bool grey) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (!grey || rgb.isNull()) return rgb;
  QImage levels(rgb.width(), rgb.height(), QImage::Format_Grayscale8);
  if (levels.isNull()) return levels;
  for (int y = 0; y < rgb.height(); ++y) {
    const uint8_t* from = rgb.constScanLine(y);
    uint8_t* to = levels.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x, from += 3)
      to[x] = static_cast<uint8_t>(greyLevel(from[0], from[1], from[2]));
  }
  return levels;
}

// The rows of an image that encoderRows made.
EncoderRows rowsOf(const QImage& rows, bool grey) {
  return {rows.width(), rows.height(), grey ? SampleOrder::Grey : SampleOrder::Rgb, rows.constBits(),
          static_cast<std::ptrdiff_t>(rows.bytesPerLine())};
}

bool jpegEncode(const EncoderRows& rows, const EncodeOptions& options, unsigned char*& out,
                unsigned long& size) {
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
  info.image_width = static_cast<JDIMENSION>(rows.width);
  info.image_height = static_cast<JDIMENSION>(rows.height);
  info.input_components = options.grey ? 1 : 3;
  // libjpeg-turbo reads blue-green-red rows itself; other orders and grey
  // levels are converted a row at a time.
  const bool bgr = !options.grey && rows.order == SampleOrder::Bgr;
  info.in_color_space = options.grey ? JCS_GRAYSCALE : (bgr ? JCS_EXT_BGR : JCS_RGB);
  jpeg_set_defaults(&info);
  const int quality = options.quality;
  jpeg_set_quality(&info, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
  info.optimize_coding = options.optimiseHuffman ? TRUE : FALSE;
  info.smoothing_factor = std::clamp(options.smoothing, 0, 100);
  if (options.dpi > 0) {
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(options.dpi);
    info.Y_density = static_cast<UINT16>(options.verticalDpi());
  }
  jpeg_start_compress(&info, TRUE);
  EncoderLine line(rows, options.grey);
  while (info.next_scanline < info.image_height) {
    const auto y = static_cast<int32_t>(info.next_scanline);
    JSAMPROW row[1] = {const_cast<uint8_t*>(bgr ? rows.row(y) : line(y))};
    jpeg_write_scanlines(&info, row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

Picture decodePng(std::span<const uint8_t> bytes, PictureBounds bounds) {
  PngRun run;
  run.bytes = bytes;
  run.bounds = bounds;
  if (!pngDecode(run)) return {};
  Picture picture;
  picture.format = PictureFormat::Png;
  picture.ownSize = run.own;
  picture.image = shrunkToBounds(std::move(run.image), run.own, bounds);
  if (run.resUnit == PNG_RESOLUTION_METER) {
    picture.dpiX = static_cast<int>(std::lround(run.resX * 0.0254));
    picture.dpiY = static_cast<int>(std::lround(run.resY * 0.0254));
  }
  return picture;
}

Picture decodeJpeg(std::span<const uint8_t> bytes, PictureBounds bounds) {
  JpegRun run;
  run.bytes = bytes;
  run.bounds = bounds;
  if (!jpegDecode(run)) return {};
  Picture picture;
  picture.format = PictureFormat::Jpeg;
  picture.ownSize = run.own;
  picture.image = shrunkToBounds(std::move(run.image), run.own, bounds);
  if (run.unit == 1) {
    picture.dpiX = run.dx;
    picture.dpiY = run.dy;
  } else if (run.unit == 2) {  // dots per centimetre
    picture.dpiX = static_cast<int>(std::lround(run.dx * 2.54));
    picture.dpiY = static_cast<int>(std::lround(run.dy * 2.54));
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

std::optional<std::vector<uint8_t>> encodeJpeg(const EncoderRows& rows, const EncodeOptions& options) {
  if (rows.width < 1 || rows.height < 1 || !rows.top) return std::nullopt;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  bool ok = jpegEncode(rows, options, buffer, size);
  std::unique_ptr<unsigned char, decltype(&free)> owned(buffer, &free);
  if (!ok || !buffer) return std::nullopt;
  return std::vector<uint8_t>(buffer, buffer + size);
}

std::optional<std::vector<uint8_t>> encodeTiff(const EncoderRows& rows, const EncodeOptions& options) {
  if (rows.width < 1 || rows.height < 1 || !rows.top) return std::nullopt;
  // The module says on standard error why it does not load; the export
  // that asked fails.
  if (programModuleFailure(ProgramModule::Tiff)) return std::nullopt;
  static const auto encode = QB_MODULE_FUNCTION(ProgramModule::Tiff, qb_tiff_encode);
  std::vector<uint8_t> bytes;
  if (!encode(rows, options, bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> encodeJpeg(const QImage& image, const EncodeOptions& options) {
  if (image.isNull()) return std::nullopt;
  const QImage rows = encoderRows(image, options.grey);
  if (rows.isNull()) return std::nullopt;
  return encodeJpeg(rowsOf(rows, options.grey), options);
}

std::optional<std::vector<uint8_t>> encodeTiff(const QImage& image, const EncodeOptions& options) {
  if (image.isNull()) return std::nullopt;
  const QImage rows = encoderRows(image, options.grey);
  if (rows.isNull()) return std::nullopt;
  return encodeTiff(rowsOf(rows, options.grey), options);
}

bool writeTiff(const std::filesystem::path& path, const QImage& image, const EncodeOptions& options) {
  const auto bytes = encodeTiff(image, options);
  return bytes &&
         writeWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace qb::platform::gdi
