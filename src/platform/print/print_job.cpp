#include "platform/print/print_job.h"

#include <QPageSize>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/print/driver_rows.h"
#include "platform/print/print_server_wait.h"
#include "platform/text.h"

namespace qb::platform::gdi {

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
  driverRaster_.reset();
  page_.reset();
  spool_.reset();
  return false;
}

// A CUPS queue's job is written into a spool file of its own and handed to
// the queue, with its paper and copies, once the writer finished it whole.
bool PrintJob::openSpool(const PrinterInfo& info, int32_t w, int32_t h, const char* format) {
  spool_ = std::make_unique<CupsSpool>();
  const bool raster = std::strcmp(format, kCupsRasterFormat) == 0;
  if (!spool_->create(raster ? ".ras" : ".pdf")) return false;
  queue_ = gbkToUtf8(info.name);
  const QPageSize paper(QSizeF(w / 10.0, h / 10.0), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  queueOptions_ = {paper.key().toStdString(), options_.copies < 1 ? 1 : options_.copies, format};
  return true;
}

// A raster driver's job, when its driver takes a raster the program writes
// (else the job goes as a PDF, and CUPS's filters make the raster).
bool PrintJob::openDriverRaster(const PrinterInfo& info, int32_t w, int32_t h) {
  if (!openSpool(info, w, h, kCupsRasterFormat)) return false;
  driverRaster_ = std::make_unique<DriverRaster>();
  const CupsSubmission job{queue_,
                           spool_->file().string(),
                           gbkToUtf8(options_.documentName),
                           queueOptions_.media,
                           queueOptions_.copies,
                           queueOptions_.format,
                           &wait_};
  // Pages in dots of one size across and down only.
  if (driverRaster_->open(spool_->file(), job) &&
      driverRaster_->format().dpiX == driverRaster_->format().dpiY && driverRaster_->format().dpiX > 0)
    return true;
  driverRaster_.reset();
  spool_.reset();
  return false;
}

bool PrintJob::openPdf(int dpi, int32_t w, int32_t h) {
  constexpr double kPointsPerTenthMm = 72.0 / 254.0;
  pdf_ = std::make_unique<PdfPageDevice>(
      PdfPageGeometry{caps_.horzRes, caps_.vertRes, dpi, w * kPointsPerTenthMm, h * kPointsPerTenthMm},
      pdfCompressionWorkers());
  if (!pdf_->open(spool_ ? spool_->file() : options_.outputFile, toQString(options_.documentName)))
    return fail(pdf_->error());
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(pdf_.get())) return fail("the printer cannot be opened");
  return true;
}

bool PrintJob::start() {
  if (state_ != PrintJobState::Idle) return false;
  requireGuiApplication();
  // One asking of CUPS for the printer and, when it is not there, why.
  const PrinterListScope printers;
  const std::string name = options_.printerName.empty() ? defaultPrinterName() : options_.printerName;
  auto info = findPrinter(name);
  if (!info) return fail(printerNotFoundText(name));
  if (info->builtIn && options_.outputFile.empty()) return fail("the PDF printer needs an output file");
  int32_t w = options_.paperWidthTenthMm, h = options_.paperHeightTenthMm;
  if (w <= 0 || h <= 0) {
    w = info->defaultPaper.widthTenthMm;
    h = info->defaultPaper.heightTenthMm;
  }
  if (w <= 0 || h <= 0 || w > 100000 || h > 100000) return fail("paper size out of range");
  const bool driverRaster = !info->builtIn && info->rasterDriver && openDriverRaster(*info, w, h);
  // A server that did not answer takes no job in any form.
  if (wait_.end != CupsWaitEnd::Answered) return fail(printServerFailureText(wait_));
  const int dpi = driverRaster       ? driverRaster_->format().dpiX
                  : options_.dpi > 0 ? options_.dpi
                                     : (info->defaultDpi > 0 ? info->defaultDpi : kBuiltInPdfDpi);
  if (dpi > 4800) return fail("resolution out of range");
  if (!info->builtIn && !driverRaster && !openSpool(*info, w, h, "application/pdf"))
    return fail(spool_->error());
  // The page in pixels from the requested paper itself (Qt keeps page sizes
  // in whole points, which would move the last pixel).
  if (options_.orientation == Orientation::Landscape) std::swap(w, h);
  const int64_t pw = std::llround(w / 254.0 * dpi), ph = std::llround(h / 254.0 * dpi);
  if (pw <= 0 || ph <= 0 || pw * ph > kMaxPagePixels) return fail("page too large");
  caps_.horzRes = static_cast<int32_t>(pw);
  caps_.vertRes = static_cast<int32_t>(ph);
  caps_.horzSizeMm = static_cast<int32_t>(std::lround(w / 10.0));
  caps_.vertSizeMm = static_cast<int32_t>(std::lround(h / 10.0));
  caps_.logPixelsX = caps_.logPixelsY = dpi;
  caps_.bitsPixel = 24;
  if (!driverRaster && !openPdf(dpi, w, h)) return false;
  if (driverRaster || options_.drawing == PageDrawing::Raster) {
    const int depth = driverRaster ? driverPageDepth(driverRaster_->format()) : 24;
    caps_.bitsPixel = depth == kDepthGrey ? 8 : depth;
    auto dib = Dib::create(static_cast<int32_t>(pw), static_cast<int32_t>(ph), DibOptions{depth, dpi, dpi});
    if (!dib) return fail("page too large");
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
  return vectorPage_ ? static_cast<DeviceContext*>(vectorPage_.get()) : page_.get();
}

RasterDc* PrintJob::rasterDc() { return state_ == PrintJobState::Printing ? page_.get() : nullptr; }

void PrintJob::clearPage() {
  if (vectorPage_) {
    vectorPage_->startPage();
    return;
  }
  Dib& dib = page_->dib();
  std::memset(dib.bits(), 0xFF, dib.imageByteSize());
}

bool PrintJob::flushPage() {
  if (vectorPage_) {
    vectorPage_->finishPage();
    ++pages_;
    return true;
  }
  if (driverRaster_) {
    if (!driverRaster_->addPage(driverRows(page_->dib(), driverRaster_->format()))) return false;
    ++pages_;
    return true;
  }
  QImage image = page_->dib().toImage();
  // The page image covers the whole sheet, whatever rounding Qt gave it, a
  // hundredth of a pixel inside its edges: a reader that rounds an image's
  // box outwards would stretch it by a pixel.
  constexpr double kInside = 0.01;
  painter_->drawImage(QRectF(kInside, kInside, pdf_->width() - 2 * kInside, pdf_->height() - 2 * kInside),
                      image);
  ++pages_;
  return true;
}

bool PrintJob::newPage() {
  if (state_ != PrintJobState::Printing) return false;
  // A disk that is full stays full: the job ends at the page that found it.
  if (!flushPage()) return fail(driverRaster_->error());
  if (pdf_) {
    pdf_->newPage();
    if (pdf_->failed()) return fail(pdf_->error());
  }
  clearPage();
  return true;
}

std::unique_ptr<RasterDc> PrintJob::newDriverRasterPage() {
  if (!drawsDriverRaster()) return nullptr;
  const int dpi = caps_.logPixelsX;
  auto dib =
      Dib::create(caps_.horzRes, caps_.vertRes, DibOptions{driverPageDepth(driverRasterFormat()), dpi, dpi});
  if (!dib) return nullptr;
  std::memset(dib->bits(), 0xFF, dib->imageByteSize());
  return std::make_unique<RasterDc>(std::move(*dib), caps_);
}

bool PrintJob::addDriverRasterRows(const std::vector<uint8_t>& rows) {
  if (!drawsDriverRaster()) return false;
  canvasPages_ = true;
  if (!driverRaster_->addPage(rows)) return fail(driverRaster_->error());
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
  // The job's own page is blank when every page came from a canvas.
  if (!canvasPages_ && !flushPage()) return fail(driverRaster_->error());
  vectorPage_.reset();
  if (painter_ && !painter_->end()) return fail("the job could not be finished");
  if (pdf_ && !pdf_->finish(!canvasPages_)) return fail(pdf_->error());
  if (driverRaster_ && !driverRaster_->finish()) return fail(driverRaster_->error());
  // The queue gets the job only once it is whole; its spool goes either way.
  if (spool_ && !spool_->submit(queue_, gbkToUtf8(options_.documentName), queueOptions_, wait_))
    return fail(spool_->error());
  spool_.reset();
  state_ = PrintJobState::Finished;
  return true;
}

void PrintJob::abort() {
  if (state_ != PrintJobState::Printing) return;
  vectorPage_.reset();
  if (painter_) painter_->end();
  if (pdf_) pdf_->discard();
  driverRaster_.reset();
  spool_.reset();
  state_ = PrintJobState::Aborted;
}

}  // namespace qb::platform::gdi
