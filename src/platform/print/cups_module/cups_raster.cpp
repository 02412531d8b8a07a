// The printers module's raster pages: for a queue whose driver takes CUPS
// raster, the page header its driver would get from CUPS's own filters
// (the queue's PPD with the job's and the user's options), and the pages
// written in that raster with libcups's writer. The driver then gets every
// dot as drawn: nothing between the program and the driver resamples it.

#include <cups/raster.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/print/cups_module.h"
#include "platform/print/cups_module/job_options.h"
#include "platform/print/cups_module/queue_ppd.h"
#include "platform/print/cups_module/server_connection.h"

namespace qb::platform::gdi {

struct CupsRasterFile {
  cups_raster_t* raster = nullptr;
  cups_page_header2_t header{};
  bool whole = true;
};

}  // namespace qb::platform::gdi

namespace {

using qb::platform::gdi::CupsOptions;
using qb::platform::gdi::CupsPixels;
using qb::platform::gdi::CupsRasterFile;
using qb::platform::gdi::CupsRasterFormat;

// The rows the program can write: chunky pixels of one or eight bits a
// colour, black, grey or RGB.
CupsPixels pixelsOf(const cups_page_header2_t& h) {
  if (h.cupsColorOrder != CUPS_ORDER_CHUNKED) return CupsPixels::Unsupported;
  const bool white = h.cupsColorSpace == CUPS_CSPACE_W || h.cupsColorSpace == CUPS_CSPACE_SW;
  const bool rgb = h.cupsColorSpace == CUPS_CSPACE_RGB || h.cupsColorSpace == CUPS_CSPACE_SRGB;
  if (h.cupsBitsPerColor == 1 && h.cupsBitsPerPixel == 1) {
    if (h.cupsColorSpace == CUPS_CSPACE_K) return CupsPixels::BlackBits;
    if (white) return CupsPixels::WhiteBits;
  }
  if (h.cupsBitsPerColor == 8 && h.cupsBitsPerPixel == 8) {
    if (h.cupsColorSpace == CUPS_CSPACE_K) return CupsPixels::Black;
    if (white) return CupsPixels::Grey;
  }
  if (h.cupsBitsPerColor == 8 && h.cupsBitsPerPixel == 24 && rgb) return CupsPixels::Rgb;
  return CupsPixels::Unsupported;
}

int dots(float points, unsigned dpi) {
  return static_cast<int>(std::lround(points * static_cast<float>(dpi) / 72.0f));
}

CupsRasterFormat formatOf(const cups_page_header2_t& h) {
  CupsRasterFormat f;
  f.dpiX = static_cast<int>(h.HWResolution[0]);
  f.dpiY = static_cast<int>(h.HWResolution[1]);
  f.width = static_cast<int>(h.cupsWidth);
  f.height = static_cast<int>(h.cupsHeight);
  // The imageable area: its left edge from the sheet's left, its top edge
  // from the sheet's top (PostScript counts up from the bottom).
  f.left = dots(h.cupsImagingBBox[0], h.HWResolution[0]);
  f.top = dots(h.cupsPageSize[1] - h.cupsImagingBBox[3], h.HWResolution[1]);
  f.bytesPerRow = static_cast<int>(h.cupsBytesPerLine);
  f.pixels = pixelsOf(h);
  return f;
}

}  // namespace

extern "C" CupsRasterFile* qb_cups_raster_open(const qb::platform::gdi::CupsSubmission& job, int fd,
                                               CupsRasterFormat& format, std::string& error) {
  qb::platform::gdi::CupsWait ownWait;
  qb::platform::gdi::ServerConnection server(job.wait != nullptr ? *job.wait : ownWait);
  CupsOptions options;
  addJobOptions(job, server.destination(job.queue), options);
  const std::unique_ptr<qb::platform::gdi::QueuePpd> ppd =
      qb::platform::gdi::QueuePpd::open(job.queue, options, server.http());
  if (!ppd || !ppd->takesRasterOnly()) {
    error = server.serverFailed() ? "the print server did not answer" : "the queue has no raster driver";
    return nullptr;
  }
  auto file = std::make_unique<CupsRasterFile>();
  if (!ppd->pageHeader(options, file->header)) {
    error = cupsRasterErrorString();
    return nullptr;
  }
  format = formatOf(file->header);
  // A page of more bytes than the program draws a page in is none it prints.
  constexpr uint64_t kMaxPageBytes = uint64_t{768} << 20;
  if (uint64_t{file->header.cupsBytesPerLine} * file->header.cupsHeight > kMaxPageBytes) {
    error = "the driver's page is too large";
    return nullptr;
  }
  if (format.pixels == CupsPixels::Unsupported || format.width <= 0 || format.height <= 0) {
    error = "the driver's raster is of a kind the program does not write";
    return nullptr;
  }
  file->raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE_COMPRESSED);
  if (file->raster == nullptr) {
    error = cupsRasterErrorString();
    return nullptr;
  }
  return file.release();
}

extern "C" bool qb_cups_raster_page(CupsRasterFile* file, const unsigned char* rows) {
  cups_page_header2_t& h = file->header;
  const unsigned bytes = h.cupsBytesPerLine * h.cupsHeight;
  if (cupsRasterWriteHeader2(file->raster, &h) == 0 ||
      cupsRasterWritePixels(file->raster, const_cast<unsigned char*>(rows), bytes) != bytes)
    file->whole = false;
  return file->whole;
}

extern "C" bool qb_cups_raster_close(CupsRasterFile* file) {
  const std::unique_ptr<CupsRasterFile> owned(file);
  cupsRasterClose(owned->raster);
  return owned->whole;
}
