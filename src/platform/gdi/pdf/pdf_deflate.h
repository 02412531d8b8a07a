#pragma once
// Deflate of the page writer's streams (libdeflate, zlib format as PDF's
// FlateDecode reads it). Safe to call from several threads at once: each
// thread keeps a compressor of its own.

#include <string>
#include <string_view>

namespace qb::platform::gdi::pdf {

// The level the page writer compresses at, measured on the streams of the
// user's label job (bench_pdf_deflate, 2D codes as image masks): level 3
// writes the 1,000 labels' 3.0 MB of operators into 778 KB in about 20 ms,
// level 1 into 841 KB in about 9 ms, level 5 into 737 KB in about 37 ms.
// Level 3 is the fastest whose file is no larger than the pages of the
// engine before ours, and the job's CPU stays within its limit.
inline constexpr int kDeflateLevel = 3;

std::string deflate(std::string_view bytes, int level = kDeflateLevel);

}  // namespace qb::platform::gdi::pdf
