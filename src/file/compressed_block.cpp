/*
 * Wraps a byte string in an 8-byte header and a zlib stream, and unwraps it after checking both.
 * appendWord and wordAt have to agree on the byte order of the two header words.
 */
#include "file/compressed_block.h"

#include <zlib.h>

#include <cstdint>

namespace qb::file {

namespace {

void appendWord(std::string& out, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((word >> shift) & 0xFF));
}

// The caller must make sure that four bytes exist from `at` on; the size test in uncompressBlock
// covers offsets 0 and 4.
std::uint32_t wordAt(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i)
    word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return word;
}

}  // namespace

std::string compressBlock(std::string_view bytes) {
  // compressBound gives the largest size the stream can need; compress2 then replaces it with the
  // real one.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string stream(size, '\0');
  compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
  stream.resize(size);
  std::string block;
  appendWord(block, kCompressedBlockMagic);
  appendWord(block, static_cast<std::uint32_t>(bytes.size()));
  return block + stream;
}

std::optional<std::string> uncompressBlock(std::string_view block, std::size_t maxLength) {
  if (block.size() < 8 || wordAt(block, 0) != kCompressedBlockMagic) return std::nullopt;
  const std::uint32_t length = wordAt(block, 4);
  // The limit is tested before the output is allocated, so an excessive length in the header costs
  // no memory.
  if (length > maxLength) return std::nullopt;
  std::string out(length, '\0');
  uLongf outSize = length;
  uLong inSize = static_cast<uLong>(block.size() - 8);
  // An empty output buffer still needs a valid pointer for zlib.
  Bytef empty = 0;
  Bytef* target = length ? reinterpret_cast<Bytef*>(out.data()) : &empty;
  // outSize goes in as the capacity and comes back as the count produced, so a stream shorter than
  // its announced length is refused too.
  if (uncompress2(target, &outSize, reinterpret_cast<const Bytef*>(block.data() + 8), &inSize) != Z_OK ||
      outSize != length) {
    return std::nullopt;
  }
  return out;
}

}  // namespace qb::file
