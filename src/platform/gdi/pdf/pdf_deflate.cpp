#include "platform/gdi/pdf/pdf_deflate.h"

#include <libdeflate.h>

#include <memory>

namespace qb::platform::gdi::pdf {
namespace {

struct CompressorFree {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

libdeflate_compressor* compressorFor(int level) {
  thread_local std::unique_ptr<libdeflate_compressor, CompressorFree> compressor;
  thread_local int compressorLevel = -1;
  if (!compressor || compressorLevel != level) {
    compressor.reset(libdeflate_alloc_compressor(level));
    compressorLevel = level;
  }
  return compressor.get();
}

}  // namespace

std::string deflate(std::string_view bytes, int level) {
  libdeflate_compressor* c = compressorFor(level);
  std::string out;
  if (!c) return out;
  out.resize(libdeflate_zlib_compress_bound(c, bytes.size()));
  const size_t n = libdeflate_zlib_compress(c, bytes.data(), bytes.size(), out.data(), out.size());
  out.resize(n);
  return out;
}

}  // namespace qb::platform::gdi::pdf
