// The printers module's raster pages: for a queue that takes raster, the
// page header its printer would get from CUPS's own filters (the queue's
// PPD with the job's and the user's options), and the pages written in that
// raster with libcups's writer: CUPS raster for a raster driver of CUPS,
// which CUPS then runs on it; PWG raster or Apple raster (URF) for a
// driverless printer, laid out as CUPS's rastertopwg lays out the page for
// it (the whole page, its PWG fields), which CUPS hands on to the printer
// as it is. The printer then gets every dot as drawn: nothing between the
// program and the printer draws the page again.

#include <cups/cups.h>
#include <cups/raster.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/print/cups_module.h"
#include "platform/print/cups_module/destination_ppds.h"
#include "platform/print/cups_module/device_raster.h"
#include "platform/print/cups_module/job_options.h"
#include "platform/print/cups_module/queue_ppd.h"
#include "platform/print/cups_module/server_connection.h"
#include "platform/print/print_messages.h"

namespace qb::platform::gdi {

// libcups's writer hands on every compressed row with a call of its own,
// some 60 bytes for a row of a label (about 87,000 writes for 1,000
// labels): the rows are gathered and written to the file a megabyte at a
// time.
class BufferedFile {
 public:
  static constexpr size_t kBufferBytes = size_t{1} << 20;

  explicit BufferedFile(int fd) : fd_(fd) { buffer_.reserve(kBufferBytes); }
  // libcups's write callback; -1, errno the write's, when the file failed.
  static ssize_t write(void* context, unsigned char* data, size_t length) {
    auto* file = static_cast<BufferedFile*>(context);
    if (file->buffer_.size() + length > kBufferBytes && !file->flush()) return -1;
    file->buffer_.insert(file->buffer_.end(), data, data + length);
    if (file->buffer_.size() >= kBufferBytes && !file->flush()) return -1;
    return static_cast<ssize_t>(length);
  }
  // Writes what is gathered; false, errno the write's, when it could not.
  bool flush() {
    size_t written = 0;
    while (written < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = EIO;
        return false;
      }
      written += static_cast<size_t>(n);
    }
    buffer_.clear();
    return true;
  }

 private:
  int fd_;
  std::vector<unsigned char> buffer_;
};

struct CupsRasterFile {
  explicit CupsRasterFile(int fd) : file(fd) {}
  BufferedFile file;
  cups_raster_t* raster = nullptr;
  cups_page_header2_t header{};
  bool whole = true;
};

}  // namespace qb::platform::gdi

namespace {

using qb::platform::gdi::BufferedFile;
using qb::platform::gdi::CupsOptions;
using qb::platform::gdi::CupsPixels;
using qb::platform::gdi::CupsRasterFile;
using qb::platform::gdi::CupsRasterFormat;
using qb::platform::gdi::DeviceInput;
using qb::platform::gdi::PrinterPpd;
using qb::platform::gdi::QueuePpd;
using qb::platform::gdi::QueueRaster;
namespace print_text = qb::platform::gdi::print_text;

// A page of more bytes than this is none the program prints: it is drawn
// and written a band at a time, but its rows still go to the spool and
// through the driver.
constexpr uint64_t kMaxPageBytes = uint64_t{1} << 30;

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

// The page's dots along one axis as rastertopwg counts them: truncated,
// or the imageable area's when that is a dot more.
unsigned pageDots(float points, unsigned dpi, unsigned imageable) {
  const auto whole = static_cast<unsigned>(points * static_cast<float>(dpi) / 72.0f);
  return whole < imageable && whole + 1 >= imageable ? imageable : whole;
}

// A driverless printer's raster covers the whole page, white where the
// driver's imageable area does not reach, and names its paper as PWG does
// (PWG 5102.4: the PWG raster format; Apple raster carries a subset).
void wholePageHeader(cups_page_header2_t& h) {
  const unsigned width = pageDots(h.cupsPageSize[0], h.HWResolution[0], h.cupsWidth);
  const unsigned height = pageDots(h.cupsPageSize[1], h.HWResolution[1], h.cupsHeight);
  h.cupsWidth = width;
  h.cupsHeight = height;
  h.cupsBytesPerLine = (width * h.cupsBitsPerPixel + 7) / 8;
  h.cupsImagingBBox[0] = h.cupsImagingBBox[1] = 0;
  h.cupsImagingBBox[2] = h.cupsPageSize[0];
  h.cupsImagingBBox[3] = h.cupsPageSize[1];
  h.Margins[0] = h.Margins[1] = 0;
  h.cupsInteger[1] = 1;  // CrossFeedTransform
  h.cupsInteger[2] = 1;  // FeedTransform
  h.cupsInteger[3] = 0;  // ImageBoxLeft
  h.cupsInteger[4] = 0;  // ImageBoxTop
  h.cupsInteger[5] = width;
  h.cupsInteger[6] = height;
  h.cupsInteger[14] = h.cupsInteger[15] = 0;  // no vendor data
  // The paper's name as CUPS maps the PPD's own size to PWG's (its
  // rastertopwg writes that name): the PWG media the size's name stands for
  // ("100x50mm.Borderless" is om_100x50mm_100x50mm, "4x6.Borderless"
  // oe_4x6in_4x6in); a custom size by its dimensions, to the nearest
  // hundredth of a millimetre.
  const pwg_media_t* media = h.cupsPageSizeName[0] != '\0' ? pwgMediaForPPD(h.cupsPageSizeName) : nullptr;
  if (media == nullptr)
    media = pwgMediaForSize(static_cast<int>(std::lround(2540.0 * h.cupsPageSize[0] / 72.0)),
                            static_cast<int>(std::lround(2540.0 * h.cupsPageSize[1] / 72.0)));
  std::strncpy(h.cupsPageSizeName, media != nullptr && media->pwg != nullptr ? media->pwg : "",
               sizeof h.cupsPageSizeName - 1);
}

CupsRasterFormat formatOf(const cups_page_header2_t& h, QueueRaster raster) {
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
  f.pageWidth = dots(h.cupsPageSize[0], h.HWResolution[0]);
  f.pageHeight = dots(h.cupsPageSize[1], h.HWResolution[1]);
  f.raster = raster;
  return f;
}

cups_mode_t writeMode(QueueRaster raster) {
  switch (raster) {
    case QueueRaster::Pwg:
      return CUPS_RASTER_WRITE_PWG;
    case QueueRaster::Apple:
      return CUPS_RASTER_WRITE_APPLE;
    default:
      return CUPS_RASTER_WRITE_COMPRESSED;
  }
}

// Why the page cannot be written in the queue's raster; nothing when it can.
const char* refusalOf(const CupsRasterFormat& format, const cups_page_header2_t& h) {
  if (format.width <= 0 || format.height <= 0 || format.dpiX <= 0 || format.dpiY <= 0)
    return print_text::kDriverPageWithoutDots;
  if (uint64_t{h.cupsBytesPerLine} * h.cupsHeight > kMaxPageBytes) return print_text::kDriverPageTooLarge;
  if (format.pixels == CupsPixels::Unsupported) return print_text::kDriverRasterUnknown;
  // Apple raster has eight bits a colour, never one.
  if (format.raster == QueueRaster::Apple && h.cupsBitsPerColor != 8) return print_text::kAppleRasterUnknown;
  return nullptr;
}

// The page header of one printer's PPD for the job, laid out in the
// raster it takes.
bool pageHeaderOf(const QueuePpd& ppd, const CupsOptions& options, QueueRaster raster,
                  cups_page_header2_t& header, std::string& error) {
  if (!ppd.pageHeader(options, header)) {
    error = cupsRasterErrorString();
    return false;
  }
  if (raster != QueueRaster::Cups) wholePageHeader(header);
  return true;
}

bool oneBit(const cups_page_header2_t& h) {
  const CupsPixels pixels = pixelsOf(h);
  return pixels == CupsPixels::BlackBits || pixels == CupsPixels::WhiteBits;
}

// A driverless printer that takes one-bit black beside its greys (its
// pwg-raster-document-type-supported black_1: a ColorModel of one bit in
// the PPD CUPS made of it) gets one-bit rows: a label is black and white,
// and greys reach it dithered as they reach a one-bit driver, where
// eight-bit greys are eight times the bytes to compress, spool and send.
// Only in place of greys (a colour page stays colour, and the queue's
// print-color-mode, monochrome, says greys or black), at the same dots (a
// colour mode of another resolution is not taken). A ColorModel the user
// keeps for the queue (lpoptions) stays, and a class takes one bit only
// when every printer of it does.
constexpr char kColourModel[] = "ColorModel";
void preferOneBit(const std::vector<PrinterPpd>& ppds, const CupsOptions& options, QueueRaster raster,
                  const cups_page_header2_t& asMarked) {
  const CupsPixels pixels = pixelsOf(asMarked);
  if (raster != QueueRaster::Pwg || (pixels != CupsPixels::Grey && pixels != CupsPixels::Black) ||
      options.get(kColourModel) != nullptr)
    return;
  std::vector<std::string> before;
  for (const PrinterPpd& printer : ppds) before.push_back(printer.ppd->markedChoice(kColourModel));
  auto takes = [&](const std::string& choice) {
    for (const PrinterPpd& printer : ppds) {
      printer.ppd->mark(kColourModel, choice);
      cups_page_header2_t h{};
      if (printer.ppd->markedChoice(kColourModel) != choice || !printer.ppd->pageHeader(options, h) ||
          !oneBit(h) || h.HWResolution[0] != asMarked.HWResolution[0] ||
          h.HWResolution[1] != asMarked.HWResolution[1])
        return false;
    }
    return true;
  };
  for (const std::string& choice : ppds.front().ppd->choices(kColourModel))
    if (takes(choice)) return;
  for (size_t i = 0; i < ppds.size(); ++i)
    if (!before[i].empty()) ppds[i].ppd->mark(kColourModel, before[i]);
}

std::string dotsText(const CupsRasterFormat& f) {
  const std::string dpi = std::to_string(f.dpiX) + (f.dpiX == f.dpiY ? "" : " × " + std::to_string(f.dpiY));
  return print_text::fillIn(print_text::kDots, {dpi, std::to_string(f.width), std::to_string(f.height)});
}

// Whether every printer of a class gets the job's page as the first does:
// its raster is written once, for whichever printer CUPS hands it to, and a
// printer of other dots would print it at another size. False with `error`
// naming the printers that differ.
bool sameDots(const char* destination, const std::vector<PrinterPpd>& ppds, const CupsOptions& options,
              const CupsRasterFormat& first, std::string& error) {
  for (size_t i = 1; i < ppds.size(); ++i) {
    const QueueRaster raster = ppds[i].ppd->rasterInput();
    cups_page_header2_t header{};
    std::string other;
    if (raster != first.raster)
      other = print_text::kAnotherRaster;
    else if (!pageHeaderOf(*ppds[i].ppd, options, raster, header, other))
      other = print_text::fillIn(print_text::kNoPage, {other});
    else if (formatOf(header, raster) != first)
      other = dotsText(formatOf(header, raster));
    if (!other.empty()) {
      error = print_text::fillIn(print_text::kClassDotsDiffer, {destination, ppds.front().printer,
                                                                dotsText(first), ppds[i].printer, other});
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" CupsRasterFile* qb_cups_raster_open(const qb::platform::gdi::CupsSubmission& job, int fd,
                                               CupsRasterFormat& format, std::string& error) {
  qb::platform::gdi::CupsWait ownWait;
  qb::platform::gdi::ServerConnection server(job.wait != nullptr ? *job.wait : ownWait);
  const cups_dest_t* dest = server.destination(job.queue);
  CupsOptions options;
  addJobOptions(job, dest, options);
  const std::vector<PrinterPpd> ppds = dest != nullptr
                                           ? qb::platform::gdi::destinationPpds(*dest, options, server)
                                           : std::vector<PrinterPpd>{};
  format = {};
  if (dest == nullptr || server.serverFailed()) {
    error = server.serverFailed() ? print_text::kServerNoAnswer : server.refusal();
    if (error.empty()) error = print_text::fillIn(print_text::kJobRefused, {cupsLastErrorString()});
    return nullptr;
  }
  auto file = std::make_unique<CupsRasterFile>(fd);
  QueueRaster raster = QueueRaster::None;
  if (ppds.empty()) {
    // No PPD: the printer itself says what it takes.
    DeviceInput input = deviceInput(*dest, options.get("media") ? options.get("media") : "", server.wait());
    format.pagesCounted = input.pagesCounted;
    format.media = input.media;
    format.namesPaper = input.namesPaper;
    if (input.kind == DeviceInput::Kind::Nothing) error = input.refusal;
    if (input.kind != DeviceInput::Kind::Raster) return nullptr;
    raster = input.raster;
    file->header = input.header;
  } else {
    raster = ppds.front().ppd->rasterInput();
    // A driver that takes PDF or PostScript gets the PDF.
    if (raster == QueueRaster::None) return nullptr;
    if (!pageHeaderOf(*ppds.front().ppd, options, raster, file->header, error)) return nullptr;
    preferOneBit(ppds, options, raster, file->header);
    if (!pageHeaderOf(*ppds.front().ppd, options, raster, file->header, error)) return nullptr;
  }
  const std::string media = format.media;
  const bool namesPaper = format.namesPaper;
  format = formatOf(file->header, raster);
  format.media = media;
  format.namesPaper = namesPaper;
  if (const char* refusal = refusalOf(format, file->header)) {
    error = refusal;
    return nullptr;
  }
  if (!ppds.empty() && !sameDots(dest->name, ppds, options, format, error)) return nullptr;
  file->raster = cupsRasterOpenIO(BufferedFile::write, &file->file, writeMode(raster));
  if (file->raster == nullptr) {
    error = cupsRasterErrorString();
    return nullptr;
  }
  return file.release();
}

extern "C" bool qb_cups_raster_begin_page(CupsRasterFile* file) {
  if (cupsRasterWriteHeader2(file->raster, &file->header) == 0) file->whole = false;
  return file->whole;
}

extern "C" bool qb_cups_raster_rows(CupsRasterFile* file, const unsigned char* rows, int count) {
  const unsigned bytes = file->header.cupsBytesPerLine * static_cast<unsigned>(count);
  if (count < 0 || cupsRasterWritePixels(file->raster, const_cast<unsigned char*>(rows), bytes) != bytes)
    file->whole = false;
  return file->whole;
}

extern "C" bool qb_cups_raster_close(CupsRasterFile* file) {
  const std::unique_ptr<CupsRasterFile> owned(file);
  cupsRasterClose(owned->raster);
  // The errno of a write that failed stays the caller's to read.
  return owned->whole && owned->file.flush();
}
