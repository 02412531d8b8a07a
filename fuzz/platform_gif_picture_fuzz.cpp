// GIF pictures, decoded into a small box and at their own size.
#include <cstddef>
#include <cstdint>

#include "picture_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return qb::fuzz::decodePictureInput(data, size, qb::platform::gdi::PictureFormat::Gif);
}
