/*
 * Reads the fields of a clip-art file in their stored order through a cursor that owns the file's
 * bytes. Every read goes through one bounded step that also advances the position, so each field
 * starts where the previous one stopped.
 */
#include "render/clip_art.h"

#include <filesystem>

#include "platform/files.h"

namespace qb::render {

std::string_view ClipArtCursor::take(size_t count) {
  // The cursor never passes the buffer's end, so this subtraction cannot wrap.
  const size_t left = buffer_.size() - cursor_;
  if (count > left) count = left;
  std::string_view out(buffer_.data() + cursor_, count);
  cursor_ += count;
  return out;
}

int32_t ClipArtCursor::readInt() {
  const std::string_view bytes = take(4);
  uint32_t value = 0;
  // Bytes cut off by the end count as zero: 2C 01 alone still gives 300.
  for (size_t i = 0; i < bytes.size(); ++i)
    value |= uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return static_cast<int32_t>(value);
}

std::string ClipArtCursor::readBytes() {
  const int32_t length = readInt();
  return std::string(take(length < 0 ? 0 : static_cast<size_t>(length)));
}

std::string ClipArtCursor::readText() {
  std::string text = readBytes();
  // The cursor has already passed the full block, so cutting the text here does not shift the next
  // field.
  const size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

ClipArtRead readClipArt(const std::string& path) {
  ClipArtRead read{
      {}, ClipArtCursor(platform::readWholeFile(std::filesystem::path(path)).value_or(std::string()))};
  ClipArtCursor& cursor = read.rest;
  cursor.readText();  // leading text
  cursor.readText();  // the picture object's name
  cursor.readInt();   // object type
  cursor.readInt();   // picture source kind
  read.picture = cursor.readBytes();
  cursor.readInt();  // transparent colour
  return read;
}

std::string readClipArtFile(const std::string& path) { return readClipArt(path).picture; }

}  // namespace qb::render
