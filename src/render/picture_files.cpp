#include "render/picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/pictures/picture.h"
#include "platform/numbers.h"
#include "render/clip_art.h"

namespace qb::render {

using namespace platform::gdi;

namespace {

constexpr int32_t kDefaultDpi = 72;
// Enough of a picture file's start for every header the resolution is read from.
constexpr size_t kHeaderBytes = 64;

std::filesystem::path pathOf(const std::string& path) { return std::filesystem::path(path); }

// Up to `count` bytes at `offset` of the file's start, as far as it has them.
std::vector<uint8_t> bytesAt(std::string_view start, size_t offset, size_t count) {
  if (offset >= start.size()) return {};
  const std::string_view part = start.substr(offset, count);
  return {part.begin(), part.end()};
}

// The bytes as hexadecimal digits, most significant first.
std::string hexOf(const std::vector<uint8_t>& bytes) {
  std::string text;
  char digits[3];
  for (uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    text += digits;
  }
  return text;
}

std::vector<uint8_t> reversed(std::vector<uint8_t> bytes) { return {bytes.rbegin(), bytes.rend()}; }

int32_t perMetreToDpi(int32_t perMetre) {
  return platform::truncToInt(platform::roundHalfAway(perMetre / 39.37, 0));
}

int32_t headerDpi(std::string_view file, const std::string& extension) {
  if (extension == "bmp") return perMetreToDpi(hexTextToInt(hexOf(reversed(bytesAt(file, 38, 4)))));
  if (extension == "jpg" || extension == "jpeg") {
    const std::vector<uint8_t> tag = bytesAt(file, 6, 4);
    if (tag != std::vector<uint8_t>{'J', 'F', 'I', 'F'}) return kDefaultDpi;
    return hexTextToInt(hexOf(bytesAt(file, 14, 2)));
  }
  if (extension == "png") {
    const int32_t dpi = perMetreToDpi(hexTextToInt(hexOf(bytesAt(file, 41, 4))));
    return dpi > 1200 || dpi < kDefaultDpi ? kDefaultDpi : dpi;
  }
  return kDefaultDpi;
}

std::span<const uint8_t> spanOf(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// The picture drawn at its own pixel size and taken back as a BMP file.
std::string redrawn(const Picture& picture) {
  if (picture.isEmpty()) return {};
  std::optional<Dib> dib = Dib::fromImage(picture.image, {24, 0, 0});
  if (!dib) return {};
  const std::vector<uint8_t> file = dib->bmpFile();
  return {file.begin(), file.end()};
}

std::string fileBytes(const std::string& path) {
  return platform::readWholeFile(pathOf(path)).value_or(std::string());
}

int32_t himetricAt96(int32_t pixels) {
  return platform::truncToInt(platform::roundHalfAway(pixels / 96.0 * 25.4, 1) * 100);
}

}  // namespace

std::string fileExtensionLower(std::string_view path) {
  const size_t dot = path.rfind('.');
  std::string ext(dot == std::string_view::npos ? path : path.substr(dot + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

int32_t hexTextToInt(std::string_view text) {
  if (text.empty() || text.size() > 8) return 0;
  uint32_t value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    if (digit < 0) return 0;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return static_cast<int32_t>(value);
}

int32_t detectPictureDpi(const std::string& path) {
  // Only a regular file is probed: a named pipe or a device named by a field
  // counts as missing rather than blocking the drawing.
  const std::optional<std::string> start = platform::readFileStart(pathOf(path), kHeaderBytes);
  if (!start) return -1;
  const int32_t dpi = headerDpi(*start, fileExtensionLower(path));
  return dpi < kDefaultDpi ? kDefaultDpi : dpi;
}

std::string pictureBytesToBitmap(const std::string& pictureBytes) {
  return redrawn(loadPicture(spanOf(pictureBytes)));
}

SizedBitmap pictureBytesToBitmapSized(const std::string& pictureBytes) {
  const Picture picture = loadPicture(spanOf(pictureBytes));
  SizedBitmap out;
  if (picture.isEmpty()) return out;
  out.width = himetricAt96(picture.image.width());
  out.height = himetricAt96(picture.image.height());
  out.bmp = redrawn(picture);
  return out;
}

LoadedPicture loadPictureAsBitmap(const std::string& path) {
  if (fileExtensionLower(path) == "qbm")
    return {pictureBytesToBitmapSized(readClipArtFile(path)).bmp, kDefaultDpi};
  LoadedPicture out;
  out.dpi = detectPictureDpi(path);
  if (out.dpi == -1) return out;
  out.bytes = redrawn(loadPictureFile(pathOf(path)));
  return out;
}

LoadedPicture readPictureFile(const std::string& path) {
  if (fileExtensionLower(path) == "qbm")
    return {pictureBytesToBitmapSized(readClipArtFile(path)).bmp, kDefaultDpi};
  LoadedPicture out;
  out.dpi = detectPictureDpi(path);
  if (out.dpi == -1) return out;
  out.bytes = fileBytes(path);
  return out;
}

platform::gdi::Picture loadBoundedPicture(const std::string& path, PictureBounds bounds) {
  if (fileExtensionLower(path) == "qbm") return loadPicture(spanOf(readClipArtFile(path)), bounds);
  return loadPictureFile(pathOf(path), bounds);
}

}  // namespace qb::render
