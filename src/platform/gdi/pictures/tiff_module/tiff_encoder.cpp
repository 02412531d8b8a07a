// The TIFF module's encoder: a TIFF written into memory through libtiff's
// client procedures.
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdi/pictures/tiff_module.h"

namespace {

struct TiffBuffer {
  std::vector<uint8_t>& bytes;
  toff_t at = 0;
};

tsize_t tiffRead(thandle_t h, tdata_t data, tsize_t size) {
  auto* b = static_cast<TiffBuffer*>(h);
  if (b->at >= b->bytes.size()) return 0;
  const auto n = static_cast<tsize_t>(std::min<toff_t>(static_cast<toff_t>(size), b->bytes.size() - b->at));
  std::memcpy(data, b->bytes.data() + b->at, static_cast<size_t>(n));
  b->at += static_cast<toff_t>(n);
  return n;
}

tsize_t tiffWrite(thandle_t h, tdata_t data, tsize_t size) {
  auto* b = static_cast<TiffBuffer*>(h);
  const toff_t end = b->at + static_cast<toff_t>(size);
  if (end > b->bytes.size()) b->bytes.resize(static_cast<size_t>(end));
  std::memcpy(b->bytes.data() + b->at, data, static_cast<size_t>(size));
  b->at = end;
  return size;
}

toff_t tiffSeek(thandle_t h, toff_t offset, int whence) {
  auto* b = static_cast<TiffBuffer*>(h);
  toff_t base = whence == SEEK_CUR ? b->at : whence == SEEK_END ? b->bytes.size() : 0;
  b->at = base + offset;
  return b->at;
}

int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h) { return static_cast<TiffBuffer*>(h)->bytes.size(); }
int tiffMap(thandle_t, tdata_t*, toff_t*) { return 0; }
void tiffUnmap(thandle_t, tdata_t, toff_t) {}

}  // namespace

extern "C" bool qb_tiff_encode(const qb::platform::gdi::EncoderRows& rows,
                               const qb::platform::gdi::EncodeOptions& options, std::vector<uint8_t>& bytes) {
  bytes.clear();
  TiffBuffer buffer{bytes};
  std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(
      TIFFClientOpen("memory", "w", &buffer, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap,
                     tiffUnmap),
      &TIFFClose);
  if (!tiff) return false;
  TIFF* t = tiff.get();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rows.width));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows.height));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, options.grey ? 1 : 3);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, options.grey ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(t, TIFFTAG_COMPRESSION, options.lzw ? COMPRESSION_LZW : COMPRESSION_NONE);
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
  std::vector<uint16_t> levels(256);
  for (int i = 0; i < 256; ++i) levels[static_cast<size_t>(i)] = static_cast<uint16_t>(i * 256);
  if (options.grey) TIFFSetField(t, TIFFTAG_COLORMAP, levels.data(), levels.data(), levels.data());
  if (options.dpi > 0) {
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(t, TIFFTAG_XRESOLUTION, static_cast<float>(options.dpi));
    TIFFSetField(t, TIFFTAG_YRESOLUTION, static_cast<float>(options.verticalDpi()));
  }
  qb::platform::gdi::EncoderLine line(rows, options.grey);
  for (int32_t y = 0; y < rows.height; ++y) {
    if (TIFFWriteScanline(t, const_cast<uint8_t*>(line(y)), static_cast<uint32_t>(y), 0) < 0) return false;
  }
  return TIFFFlush(t) == 1;
}
