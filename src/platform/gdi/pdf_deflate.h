#pragma once
// Deflate of the page writer's streams (libdeflate, zlib format as PDF's
// FlateDecode reads it). Safe to call from several threads at once: each
// thread keeps a compressor of its own.

#include <string>
#include <string_view>

namespace qb::platform::gdi::pdf {

// The level the page writer compresses at, measured on the streams of the
// user's label job (bench_pdf_deflate): level 1 takes 45 ms where level 6
// takes 120 (zlib's 6, 226) for a file 15 % larger, which is still a
// third smaller than the pages Qt's engine wrote. Time is what the job is
// short of, so the fastest level.
inline constexpr int kDeflateLevel = 1;

std::string deflate(std::string_view bytes, int level = kDeflateLevel);

}  // namespace qb::platform::gdi::pdf
