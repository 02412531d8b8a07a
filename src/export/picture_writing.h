#pragma once
// A barcode picture written as a BMP, JPEG or TIFF file. Each file is
// written whole or not at all (platform/files.h): a failed write leaves an
// older file of that name as it was. The conversions happen in memory, so
// no temporary file is ever left anywhere. Every file carries the
// picture's resolution (the one it was drawn at, picture_resolution.h), so
// that it opens at the code's true size.

#include <string>

#include "export/export_canvas.h"

namespace qb::exporting {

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
