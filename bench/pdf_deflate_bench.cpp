// The deflate level of the built-in PDF printer's page streams: the
// streams of a PDF the printer wrote (e.g. bench/glabels_compare.sh's
// job, or any `quilbar -Print` output) inflated, then deflated again by
// libdeflate at every level and by zlib at its default level 6 (the level
// Qt's PDF engine used), one thread, best of three rounds. Usage:
//   bench_pdf_deflate FILE.pdf

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/pdf_deflate.h"

namespace {

std::string inflated(const std::string& data) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  std::string out;
  char buffer[1 << 16];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  return status == Z_STREAM_END ? out : std::string();
}

// The content of every compressed stream of the file.
std::vector<std::string> streamsOf(const std::string& pdf) {
  std::vector<std::string> out;
  size_t at = 0;
  while ((at = pdf.find(">>\nstream\n", at)) != std::string::npos) {
    const size_t begin = at + 10;
    const size_t end = pdf.find("\nendstream", begin);
    if (end == std::string::npos) break;
    std::string plain = inflated(pdf.substr(begin, end - begin));
    if (!plain.empty()) out.push_back(std::move(plain));
    at = end;
  }
  return out;
}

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
  const std::vector<std::string> streams = streamsOf(pdf);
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
