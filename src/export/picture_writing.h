#pragma once
// A barcode picture written as a BMP, JPEG or TIFF file. Each file is
// written whole or not at all (platform/files.h): a failed write leaves an
// older file of that name as it was. The conversions happen in memory, so
// no temporary file is ever left anywhere. JPEG and TIFF files carry the
// picture's resolution (the canvas's 96 dpi), so that they open at the
// code's true size; a BMP keeps its resolution fields at 0.

#include <string>

#include "export/export_canvas.h"

namespace qb::exporting {

inline constexpr int kPictureDpi = 96;

struct JpegStyle {
  bool grey = true;
  int quality = 100;  // 1-100
  bool optimise = true;
  int smoothing = 0;  // 0-100
};

enum class TiffDepth { Rgb24, Grey8 };

// `path` is a model path (GBK). False when nothing was written: the picture
// is empty, does not decode, a parameter is out of its range, or the file
// could not be written.
bool writeBmpPicture(const std::string& path, const BarcodePicture& picture);
bool writeJpegPicture(const std::string& path, const BarcodePicture& picture, const JpegStyle& style = {});
bool writeTiffPicture(const std::string& path, const BarcodePicture& picture, TiffDepth depth);

}  // namespace qb::exporting
