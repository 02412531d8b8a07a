#pragma once
// The natural size of a picture in 0.01 mm: its pixels at its resolution,
// rounded to 0.1 mm.
#include <string>

namespace qb::editor {

// computePictureNaturalSize: the file's resolution (−1, the sizes left
// alone, when the file cannot be read).
int computePictureNaturalSize(const std::string& path, int& width, int& height);
// computePictureBytesSize: the same for picture bytes at a given resolution;
// false when the bytes hold no picture.
bool computePictureBytesSize(const std::string& bytes, int dpi, int& width, int& height);

}  // namespace qb::editor
