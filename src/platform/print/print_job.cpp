#include "platform/print/print_job.h"

#include <QPainter>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/numbers.h"
#include "platform/print/paper_fit.h"
#include "platform/print/print_messages.h"
#include "platform/print/print_server_wait.h"
#include "platform/text.h"

namespace qb::platform::gdi {

namespace {

// The largest page in hundreds of millions of dots, as the message says it.
constexpr int64_t kHundredMillions = (PrintJob::kMaxPagePixels >> 20) / 100;

// Why a page is not printed at its size (GBK).
std::string pageTooLarge(int32_t w, int32_t h, int dpiX, int dpiY) {
  const std::string dpi = std::to_string(dpiX) + (dpiX == dpiY ? "" : gbk(" × ") + std::to_string(dpiY));
  return print_text::fillIn(
      gbk(print_text::kPageTooManyDots),
      {formatFixed(w / 10.0, 2), formatFixed(h / 10.0, 2), dpi, std::to_string(kHundredMillions)});
}

std::string said(const char* utf8Text) { return gbk(utf8Text); }

}  // namespace

PrintJob::PrintJob(PrintJobOptions options)
    : options_(std::move(options)), wait_(printServerWait(options_.keepWaiting)) {}

PrintJob::~PrintJob() {
  if (state_ == PrintJobState::Printing) abort();
}

bool PrintJob::fail(std::string message) {
  error_ = std::move(message);
  state_ = PrintJobState::Failed;
  vectorPage_.reset();
  painter_.reset();
  // A failed PDF leaves nothing behind.
  if (pdf_) pdf_->discard();
  pdf_.reset();
  driverPages_.reset();
  page_.reset();
  spool_.reset();
  return false;
}

// A CUPS queue's job is written into a spool file of its own and handed to
// the queue, with its paper and copies, once the writer finished it whole.
bool PrintJob::openSpool(const PrinterInfo& info, int32_t w, int32_t h, const char* format) {
  spool_ = std::make_unique<CupsSpool>();
  if (!spool_->create(std::strcmp(format, "application/pdf") == 0 ? ".pdf" : ".ras")) return false;
  queue_ = gbkToUtf8(info.name);
  // The queue's own paper of the page's size when it has one: a driver of
  // fixed sizes takes no other.
  const std::string paper = !namesPaper_     ? std::string()
                            : media_.empty() ? gbkToUtf8(choosePaper(info, w, h).name)
                                             : media_;
  queueOptions_ = {paper, options_.copies < 1 ? 1 : options_.copies, format, pagesCounted_};
  return true;
}

// A raster queue's job: the pages in the raster the queue takes, with the
// page header CUPS's own filters would make for the job (or, for a queue
// without PPD, libcups for the raster its printer takes). A queue that is
// to get a PDF sets `takesPdf` and starts nothing.
bool PrintJob::openDriverRaster(const PrinterInfo& info, int32_t w, int32_t h, bool& takesPdf) {
  if (!openSpool(info, w, h, kCupsRasterFormat)) return fail(spool_->error());
  driverPages_ = std::make_unique<DriverPages>();
  const CupsSubmission job{queue_,
                           spool_->file().string(),
                           gbkToUtf8(options_.documentName),
                           queueOptions_.media,
                           queueOptions_.copies,
                           queueOptions_.format,
                           &wait_};
  if (!driverPages_->open(spool_->file(), job)) {
    // A server that did not answer is the reason, not the raster.
    if (wait_.end != CupsWaitEnd::Answered) return fail(printServerFailureText(wait_));
    if (driverPages_->error().empty() && driverPages_->format().raster == QueueRaster::None) {
      takesPdf = true;
      pagesCounted_ = driverPages_->format().pagesCounted;
      media_ = driverPages_->format().media;
      namesPaper_ = driverPages_->format().namesPaper;
      driverPages_.reset();
      spool_.reset();
      return true;
    }
    return fail(print_text::fillIn(gbk(print_text::kRasterNotSetUp), {driverPages_->error()}));
  }
  queueOptions_.format = rasterMimeType(driverPages_->format().raster);
  if (!driverPages_->format().media.empty()) queueOptions_.media = driverPages_->format().media;
  if (!driverPages_->format().namesPaper) queueOptions_.media.clear();
  return true;
}

// The sheet laid out on the queue's paper, at the printer's own dots on
// each axis.
bool PrintJob::startDriverRaster(int32_t w, int32_t h) {
  const CupsRasterFormat& f = driverPages_->format();
  if (!driverPages_->layOut(w, h, options_.orientation == Orientation::Landscape, caps_) ||
      int64_t{caps_.horzRes} * caps_.vertRes > kMaxPagePixels)
    return fail(pageTooLarge(w, h, f.dpiX, f.dpiY));
  return true;
}

bool PrintJob::openPdf(int dpi, int32_t w, int32_t h) {
  constexpr double kPointsPerTenthMm = 72.0 / 254.0;
  pdf_ = std::make_unique<PdfPageDevice>(
      PdfPageGeometry{caps_.horzRes, caps_.vertRes, dpi, w * kPointsPerTenthMm, h * kPointsPerTenthMm},
      pdfCompressionWorkers());
  if (!pdf_->open(spool_ ? spool_->file() : options_.outputFile, toQString(options_.documentName)))
    return fail(pdf_->error());
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(pdf_.get())) return fail(said(print_text::kPrinterNotOpened));
  return true;
}

bool PrintJob::start() {
  if (state_ != PrintJobState::Idle) return false;
  requireGuiApplication();
  // One asking of CUPS for the printer and, when it is not there, why.
  const PrinterListScope printers;
  const std::string name = options_.printerName.empty() ? defaultPrinterName() : options_.printerName;
  // The job's own printer alone is read (its PPD), a network printer made
  // a queue of only now that a job goes to it.
  std::string failure;
  const std::optional<PrinterInfo> info = jobPrinter(name, wait_, failure);
  if (!info) return fail(failure);
  if (info->builtIn && options_.outputFile.empty()) return fail(said(print_text::kPdfPrinterNeedsFile));
  int32_t w = options_.paperWidthTenthMm, h = options_.paperHeightTenthMm;
  if (w <= 0 || h <= 0) {
    w = info->defaultPaper.widthTenthMm;
    h = info->defaultPaper.heightTenthMm;
  }
  if (w <= 0 || h <= 0 || w > 100000 || h > 100000) return fail(said(print_text::kPaperOutOfRange));
  // A queue that takes raster only gets its raster, or nothing; one
  // without PPD, what its printer says it takes. Any other gets the PDF,
  // and meets the print server only once its pages are drawn (and the
  // print window's stop is there).
  if (!info->builtIn && (info->rasterDriver || info->withoutPpd)) {
    bool takesPdf = false;
    if (!openDriverRaster(*info, w, h, takesPdf)) return false;
    if (!takesPdf) {
      if (!startDriverRaster(w, h)) return false;
      state_ = PrintJobState::Printing;
      return true;
    }
  }
  const int dpi =
      options_.dpi > 0 ? options_.dpi : (info->defaultDpi > 0 ? info->defaultDpi : kBuiltInPdfDpi);
  if (dpi > 4800) return fail(said(print_text::kResolutionOutOfRange));
  if (!info->builtIn && !openSpool(*info, w, h, "application/pdf")) return fail(spool_->error());
  // The page in pixels from the requested paper itself (Qt keeps page sizes
  // in whole points, which would move the last pixel).
  if (options_.orientation == Orientation::Landscape) std::swap(w, h);
  const int64_t pw = std::llround(w / 254.0 * dpi), ph = std::llround(h / 254.0 * dpi);
  if (pw <= 0 || ph <= 0 || pw * ph > kMaxPagePixels) return fail(pageTooLarge(w, h, dpi, dpi));
  caps_.horzRes = static_cast<int32_t>(pw);
  caps_.vertRes = static_cast<int32_t>(ph);
  caps_.horzSizeMm = static_cast<int32_t>(std::lround(w / 10.0));
  caps_.vertSizeMm = static_cast<int32_t>(std::lround(h / 10.0));
  caps_.logPixelsX = caps_.logPixelsY = dpi;
  caps_.bitsPixel = 24;
  if (!openPdf(dpi, w, h)) return false;
  if (options_.drawing == PageDrawing::Raster) {
    auto dib = Dib::create(static_cast<int32_t>(pw), static_cast<int32_t>(ph), DibOptions{24, dpi, dpi});
    if (!dib) return fail(pageTooLarge(w, h, dpi, dpi));
    page_ = std::make_unique<RasterDc>(std::move(*dib), caps_);
    clearPage();
  } else {
    vectorPage_ = std::make_unique<VectorDc>(*painter_, caps_);
  }
  state_ = PrintJobState::Printing;
  return true;
}

DeviceContext* PrintJob::dc() {
  if (state_ != PrintJobState::Printing) return nullptr;
  if (driverPages_) return &driverPages_->band();
  return vectorPage_ ? static_cast<DeviceContext*>(vectorPage_.get()) : page_.get();
}

RasterDc* PrintJob::rasterDc() {
  if (state_ != PrintJobState::Printing) return nullptr;
  return driverPages_ ? &driverPages_->band() : page_.get();
}

void PrintJob::clearPage() {
  if (vectorPage_) {
    vectorPage_->startPage();
    return;
  }
  Dib& dib = page_->dib();
  std::memset(dib.bits(), 0xFF, dib.imageByteSize());
}

void PrintJob::flushPage() {
  if (vectorPage_) {
    vectorPage_->finishPage();
    ++pages_;
    return;
  }
  QImage image = page_->dib().toImage();
  // The page image covers the whole sheet, whatever rounding Qt gave it, a
  // hundredth of a pixel inside its edges: a reader that rounds an image's
  // box outwards would stretch it by a pixel.
  constexpr double kInside = 0.01;
  painter_->drawImage(QRectF(kInside, kInside, pdf_->width() - 2 * kInside, pdf_->height() - 2 * kInside),
                      image);
  ++pages_;
}

bool PrintJob::newPage() {
  if (state_ != PrintJobState::Printing) return false;
  // A raster queue's pages are written as they are drawn.
  if (driverPages_) return true;
  flushPage();
  if (pdf_) {
    pdf_->newPage();
    if (pdf_->failed()) return fail(pdf_->error());
  }
  clearPage();
  return true;
}

bool PrintJob::drawDriverPage(const std::function<void(DeviceContext&)>& draw) {
  if (!drawsDriverRaster()) return false;
  // A disk that is full stays full: the job ends at the page that found it.
  if (!driverPages_->drawPage(draw)) return fail(driverPages_->error());
  ++pages_;
  return true;
}

std::unique_ptr<RasterDc> PrintJob::newDriverRasterPage() {
  return drawsDriverRaster() ? driverPages_->newSheet() : nullptr;
}

bool PrintJob::addDriverRasterRows(const std::vector<uint8_t>& rows) {
  if (!drawsDriverRaster()) return false;
  if (!driverPages_->addRows(rows)) return fail(driverPages_->error());
  ++pages_;
  return true;
}

std::unique_ptr<PageCanvas> PrintJob::newPageCanvas() {
  if (!drawsOnCanvases()) return nullptr;
  return std::make_unique<PageCanvas>(*pdf_, caps_);
}

bool PrintJob::addCanvasPage(PdfPageContent page) {
  if (!drawsOnCanvases()) return false;
  canvasPages_ = true;
  pdf_->addPage(std::move(page));
  ++pages_;
  if (!pdf_->failed()) return true;
  // Canvases may still be drawing on the document's fonts: the file goes,
  // the document stays until the job does.
  error_ = pdf_->error();
  state_ = PrintJobState::Failed;
  pdf_->discard();
  return false;
}

bool PrintJob::end() {
  if (state_ != PrintJobState::Printing) return false;
  // The job's own page is blank when every page came from a canvas; a
  // raster queue's pages are written as they are drawn.
  if (!canvasPages_ && !driverPages_) flushPage();
  vectorPage_.reset();
  if (painter_ && !painter_->end()) return fail(said(print_text::kJobNotFinished));
  if (pdf_ && !pdf_->finish(!canvasPages_)) return fail(pdf_->error());
  if (driverPages_ && !driverPages_->finish()) return fail(driverPages_->error());
  // The queue gets the job only once it is whole; its spool goes either way.
  if (spool_ && !spool_->submit(queue_, gbkToUtf8(options_.documentName), queueOptions_, wait_)) {
    queueJobEnd_ = spool_->jobEnd();
    return fail(spool_->error());
  }
  queueJobEnd_ = CupsJobEnd::Printed;
  spool_.reset();
  state_ = PrintJobState::Finished;
  return true;
}

void PrintJob::abort() {
  if (state_ != PrintJobState::Printing) return;
  vectorPage_.reset();
  if (painter_) painter_->end();
  if (pdf_) pdf_->discard();
  driverPages_.reset();
  spool_.reset();
  state_ = PrintJobState::Aborted;
}

}  // namespace qb::platform::gdi
