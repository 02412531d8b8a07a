#pragma once
// The page streams of a PDF the built-in printer wrote, inflated: what the
// deflate and floor benchmarks deflate again.
#include <zlib.h>

#include <string>
#include <vector>

namespace qb::bench {

inline std::string inflated(const std::string& data) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  std::string out;
  std::vector<char> buffer(1 << 16);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer.data());
    z.avail_out = static_cast<uInt>(buffer.size());
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer.data(), buffer.size() - z.avail_out);
  }
  inflateEnd(&z);
  return status == Z_STREAM_END ? out : std::string();
}

// The content of every compressed stream of the file.
inline std::vector<std::string> streamsOf(const std::string& pdf) {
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

}  // namespace qb::bench
