#pragma once
// The run time's compressed form of a byte string: a little-endian u32 magic
// 0x033E0F0D, the uncompressed length as u32, then a zlib stream. The block
// carries its own length, so bytes after it are ignored.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qb::file {

inline constexpr std::uint32_t kCompressedBlockMagic = 0x033E0F0Du;

std::string compressBlock(std::string_view bytes);

// The original bytes, or nothing when the block is not one or its length
// exceeds `maxLength`.
std::optional<std::string> uncompressBlock(std::string_view block, std::size_t maxLength);

}  // namespace qb::file
