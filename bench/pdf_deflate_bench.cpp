// The deflate level of the built-in PDF printer's page streams: the
// streams of a PDF the printer wrote (e.g. bench/glabels_compare.sh's
// job, or any `quilbar -Print` output) inflated, then deflated again by
// libdeflate at every level and by zlib at its default level 6 (the level
// Qt's PDF engine used), one thread, best of three rounds. Usage:
//   bench_pdf_deflate FILE.pdf

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pdf_streams.h"
#include "platform/gdi/pdf/pdf_deflate.h"

namespace {

template <typename Compress>
void measure(const char* name, const std::vector<std::string>& streams, Compress compress) {
  double best = 1e30;
  size_t bytes = 0;
  for (int round = 0; round < 3; ++round) {
    bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& s : streams) bytes += compress(s);
    best = std::min(
        best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::printf("%-14s %10zu bytes %9.1f ms\n", name, bytes, best);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_pdf_deflate FILE.pdf\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::string> streams = qb::bench::streamsOf(pdf);
  size_t plain = 0;
  for (const std::string& s : streams) plain += s.size();
  std::printf("%zu streams, %zu bytes inflated\n", streams.size(), plain);
  measure("zlib 6", streams, [](const std::string& s) {
    uLongf size = compressBound(static_cast<uLong>(s.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(s.data()),
              static_cast<uLong>(s.size()), 6);
    return static_cast<size_t>(size);
  });
  for (int level = 1; level <= 12; ++level) {
    const std::string name = "libdeflate " + std::to_string(level);
    measure(name.c_str(), streams,
            [level](const std::string& s) { return qb::platform::gdi::pdf::deflate(s, level).size(); });
  }
  return 0;
}
