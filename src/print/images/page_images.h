#pragma once
// Page images of a print-to-images run: the file name of each page, the
// sizes of the drawing surface and of the written image, the bound on the
// resolution, and the writing of one page as BMP, JPEG or TIFF.

#include <cstdint>
#include <string>

#include "render/raster_surface_base.h"

namespace qb::print {

// Format codes of the image type list: 1, 4, 8, 24, 32 are BMP depths.
inline constexpr int kImageFormatJpeg = 64;
inline constexpr int kImageFormatTiff = 65;

// The extension of a format code (GBK/ASCII): ".jpg", ".tif", else ".bmp".
std::string imageExtension(int formatCode);
// The bit depth the page surface is made with for a format code.
int surfaceDepth(int formatCode);

// How the files of one run are named: folder + prefix + number + extension,
// joined with no separator (the folder is used as typed).
struct ImageNaming {
  std::string folder;  // model text (GBK)
  std::string prefix;
  int formatCode = 1;
  bool zeroPad = false;
  int digits = 1;  // pad width: the decimal digits of the run's slot total
};

// Decimal digits of a count (1 for 0 and below).
int decimalDigits(std::int64_t value);
std::string imageFileName(const ImageNaming& naming, std::int64_t counter);

// Surface and image sizes in pixels for a page of W x H mm.
struct PageImageSizes {
  std::int32_t surfaceWidth = 0;
  std::int32_t surfaceHeight = 0;
  std::int32_t imageWidth = 0;
  std::int32_t imageHeight = 0;
};
struct PageImageRequest {
  double widthMm = 0;  // the page as drawn (a turned sheet already swapped)
  double heightMm = 0;
  int dpiX = 300;
  int dpiY = 300;
};
// The page is drawn at the larger resolution and written at each axis' own.
int outputDpiOf(const PageImageRequest& request);
PageImageSizes pageImageSizes(const PageImageRequest& request);

// Whether a page surface of these sizes may be made: every size at least one
// pixel and the larger of surface and image bitmap within the bound below.
inline constexpr std::int64_t kMaxPageImageBytes = std::int64_t{768} << 20;
bool pageImageFits(const PageImageSizes& sizes, int depth);
// The larger of the surface and the image bitmap, in bytes.
std::int64_t pageImageBytes(const PageImageSizes& sizes, int depth);

// Writes the page surface as one image file of the image size at dpiX and
// dpiY. False when the bitmap cannot be read out or the file not written.
struct PageImageWrite {
  std::string path;  // model text (GBK)
  int formatCode = 1;
  PageImageSizes sizes;
  int dpiX = 300;
  int dpiY = 300;
};
bool writePageImage(const render::RasterSurfaceBase& page, const PageImageWrite& write);
// The same, JPEG and TIFF encoded from `pixels`, the page's pixels read into
// it (a job keeps it for its next page).
bool writePageImage(const render::RasterSurfaceBase& page, const PageImageWrite& write, QImage& pixels);

}  // namespace qb::print
