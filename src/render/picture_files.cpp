#include "render/picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/gdi/picture.h"
#include "platform/numbers.h"
#include "render/clip_art.h"

namespace qb::render {

using namespace platform::gdi;

namespace {

constexpr int32_t kDefaultDpi = 72;

std::filesystem::path pathOf(const std::string& path) { return std::filesystem::path(path); }

// Up to `count` bytes at `offset` of the file, as far as it has them.
std::vector<uint8_t> bytesAt(std::ifstream& file, std::streamoff offset, size_t count) {
  std::vector<uint8_t> out(count);
  file.clear();
  file.seekg(offset);
  if (!file) return {};
  file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
  out.resize(static_cast<size_t>(file.gcount()));
  return out;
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

int32_t headerDpi(std::ifstream& file, const std::string& extension) {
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
  std::ifstream in(pathOf(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
  std::error_code error;
  if (!std::filesystem::exists(pathOf(path), error)) return -1;
  std::ifstream file(pathOf(path), std::ios::binary);
  const int32_t dpi = file ? headerDpi(file, fileExtensionLower(path)) : kDefaultDpi;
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

}  // namespace qb::render
