#pragma once
// Deflate of the page writer's streams (libdeflate, zlib format as PDF's
// FlateDecode reads it). Safe to call from several threads at once: each
// thread keeps a compressor of its own.

#include <string>
#include <string_view>

namespace qb::platform::gdi::pdf {

// The level the page writer compresses at: the measured knee of size
// against time on the page streams of a label job (bench_pdf_deflate).
inline constexpr int kDeflateLevel = 6;

std::string deflate(std::string_view bytes, int level = kDeflateLevel);

}  // namespace qb::platform::gdi::pdf
