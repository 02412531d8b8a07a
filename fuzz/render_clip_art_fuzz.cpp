// Any bytes as a clip-art container (.qbm): its fields are read to the end
// (the leading text, the object's name, type and source kind, the picture
// bytes and the transparent colour) and whatever follows them is read as
// more fields, as the picture library reads a container. Nothing crashes,
// reaches undefined behaviour, hangs or takes memory without bound: a length
// beyond the end is cut at the end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "input_file.h"
#include "render/clip_art.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = qb::fuzz::inputFolder().write("art.qbm", qb::fuzz::bytesOf(data, size));
  qb::render::ClipArtRead read = qb::render::readClipArt(path);
  if (read.picture.size() > size) __builtin_trap();  // no block is longer than the file
  for (int field = 0; field < 64 && read.rest.position() < size; ++field) {
    (void)read.rest.readInt();
    (void)read.rest.readText();
    if (read.rest.readBytes().size() > size) __builtin_trap();
  }
  if (qb::render::readClipArtFile(path) != read.picture) __builtin_trap();  // the same bytes both ways
  return 0;
}
