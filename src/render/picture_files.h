#pragma once
// From picture files and picture bytes to BMP bytes and sizes, and the
// resolution a picture file's header gives. Every picture that the
// renderers receive from here is a BMP file of the picture's pixel size,
// whatever the source's format.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/pictures/picture.h"

namespace qb::render {

// The text after the last "." of a path, ASCII letters lower-cased (the
// whole path when it has no ".").
std::string fileExtensionLower(std::string_view path);
// Dots per inch from the file's header, at least 72; −1 when the file does
// not exist or is no regular file (a named pipe, a device, a folder).
int32_t detectPictureDpi(const std::string& path);
// A text of hexadecimal digits as a signed 32-bit value; 0 when it does not
// parse.
int32_t hexTextToInt(std::string_view text);

std::string pictureBytesToBitmap(const std::string& pictureBytes);
struct SizedBitmap {
  std::string bmp;
  int32_t width = 0;  // 0.01 mm at 96 dpi, a multiple of 10
  int32_t height = 0;
};
SizedBitmap pictureBytesToBitmapSized(const std::string& pictureBytes);

struct LoadedPicture {
  std::string bytes;  // empty when the file is missing or does not decode
  int32_t dpi = 0;    // −1 for a missing file
};
// BMP bytes of a picture file (a clip-art file's picture redrawn).
LoadedPicture loadPictureAsBitmap(const std::string& path);
// The file's own bytes (a clip-art file: BMP bytes made from it).
LoadedPicture readPictureFile(const std::string& path);

// The picture of a file (a clip-art file's picture), decoded no larger than
// `bounds`, for drawing it: nothing but the bounded picture is held. Empty
// when the file is missing, no regular file or does not decode.
platform::gdi::Picture loadBoundedPicture(const std::string& path, platform::gdi::PictureBounds bounds);

}  // namespace qb::render
