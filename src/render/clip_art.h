#pragma once
// Clip-art files (.qbm): fields without header, little-endian, read from the
// first byte: a leading text, the picture object's name, its object type,
// its picture source kind, the picture bytes and its transparent colour.
// A text or byte block is an int32 length followed by that many bytes.
//
// The files come from outside: a length below zero reads as 0 and one
// beyond the end is cut at the end, and reading past the end gives empty
// texts, empty blocks and zeros, never a fault.

#include <cstdint>
#include <string>
#include <string_view>

namespace qb::render {

// A read position over one clip-art file's bytes.
class ClipArtCursor {
 public:
  explicit ClipArtCursor(std::string buffer = {}) : buffer_(std::move(buffer)) {}
  int32_t readInt();
  // Up to the first zero byte.
  std::string readText();
  std::string readBytes();
  size_t position() const { return cursor_; }

 private:
  std::string_view take(size_t count);
  std::string buffer_;
  size_t cursor_ = 0;
};

// A clip-art file read to the end of its fields: the picture bytes and the
// cursor after the transparent colour, which whatever the file holds beyond
// its fields is read from.
struct ClipArtRead {
  std::string picture;
  ClipArtCursor rest;
};
ClipArtRead readClipArt(const std::string& path);

// The picture bytes of a clip-art file (empty for a missing file).
std::string readClipArtFile(const std::string& path);

}  // namespace qb::render
