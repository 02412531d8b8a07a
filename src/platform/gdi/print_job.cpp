#include "platform/gdi/print_job.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/gdi/cups_spool.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/gui_application.h"
#include "platform/text.h"

namespace qb::platform::gdi {

PrintJob::PrintJob(PrintJobOptions options) : options_(std::move(options)) {}

PrintJob::~PrintJob() {
  if (state_ == PrintJobState::Printing) abort();
}

bool PrintJob::fail(std::string message) {
  error_ = std::move(message);
  state_ = PrintJobState::Failed;
  vectorPage_.reset();
  painter_.reset();
  printer_.reset();
  page_.reset();
  spool_.reset();
  return false;
}

bool PrintJob::start() {
  if (state_ != PrintJobState::Idle) return false;
  requireGuiApplication();
  const std::string name = options_.printerName.empty() ? defaultPrinterName() : options_.printerName;
  auto info = findPrinter(name);
  if (!info) return fail("no such printer");
  if (info->builtIn) {
    if (options_.outputFile.empty()) return fail("the PDF printer needs an output file");
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(options_.outputFile.string()));
  } else {
    // The job is written to a file of ours and handed to the queue only
    // once it is whole: Qt's own CUPS jobs send whatever reached the disk.
    spool_ = std::make_unique<CupsSpool>();
    if (!spool_->create()) return fail(spool_->error());
    queue_ = gbkToUtf8(name);
    printer_ =
        std::make_unique<QPrinter>(QPrinterInfo::printerInfo(toQString(name)), QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(spool_->file().string()));
  }
  const int dpi =
      options_.dpi > 0 ? options_.dpi : (info->defaultDpi > 0 ? info->defaultDpi : kBuiltInPdfDpi);
  if (dpi > 4800) return fail("resolution out of range");
  printer_->setResolution(dpi);
  printer_->setFullPage(true);
  printer_->setDocName(toQString(options_.documentName));
  // A queue makes the copies of its job itself.
  printer_->setCopyCount(spool_ || options_.copies < 1 ? 1 : options_.copies);
  int32_t w = options_.paperWidthTenthMm, h = options_.paperHeightTenthMm;
  if (w <= 0 || h <= 0) {
    w = info->defaultPaper.widthTenthMm;
    h = info->defaultPaper.heightTenthMm;
  }
  if (w <= 0 || h <= 0 || w > 100000 || h > 100000) return fail("paper size out of range");
  QPageSize paper(QSizeF(w / 10.0, h / 10.0), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  const auto orientation =
      options_.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (!printer_->setPageLayout(QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0))))
    return fail("the printer refuses the paper");
  // The page in pixels from the requested paper itself (Qt keeps page sizes
  // in whole points, which would move the last pixel).
  if (orientation == QPageLayout::Landscape) std::swap(w, h);
  const int64_t pw = std::llround(w / 254.0 * dpi), ph = std::llround(h / 254.0 * dpi);
  if (pw <= 0 || ph <= 0 || pw * ph > kMaxPagePixels) return fail("page too large");
  caps_.horzRes = static_cast<int32_t>(pw);
  caps_.vertRes = static_cast<int32_t>(ph);
  caps_.horzSizeMm = static_cast<int32_t>(std::lround(w / 10.0));
  caps_.vertSizeMm = static_cast<int32_t>(std::lround(h / 10.0));
  caps_.logPixelsX = caps_.logPixelsY = dpi;
  caps_.bitsPixel = 24;
  if (options_.drawing == PageDrawing::Raster) {
    auto dib = Dib::create(static_cast<int32_t>(pw), static_cast<int32_t>(ph), DibOptions{24, dpi, dpi});
    if (!dib) return fail("page too large");
    page_ = std::make_unique<RasterDc>(std::move(*dib), caps_);
    clearPage();
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) return fail("the printer cannot be opened");
  if (options_.drawing == PageDrawing::Vector) vectorPage_ = std::make_unique<VectorDc>(*painter_, caps_);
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
  QImage image = page_->dib().toImage();
  // The page image covers the whole sheet, whatever rounding Qt gave it.
  painter_->drawImage(QRect(0, 0, printer_->width(), printer_->height()), image);
  ++pages_;
  return true;
}

bool PrintJob::newPage() {
  if (state_ != PrintJobState::Printing) return false;
  flushPage();
  if (!printer_->newPage()) return fail("the printer refused a new page");
  clearPage();
  return true;
}

bool PrintJob::end() {
  if (state_ != PrintJobState::Printing) return false;
  flushPage();
  if (!painter_->end()) return fail("the job could not be finished");
  if (spool_) {
    const CupsJobOptions job{printer_->pageLayout().pageSize().key().toStdString(),
                             options_.copies < 1 ? 1 : options_.copies};
    if (!spool_->submit(queue_, gbkToUtf8(options_.documentName), job)) return fail(spool_->error());
    spool_.reset();
  }
  // The file is whole; its text layer says what was drawn. Should that
  // fail, the pages are still right and the file is kept as Qt wrote it.
  if (vectorPage_ && !options_.outputFile.empty() && printer_->outputFormat() == QPrinter::PdfFormat)
    rewritePdfTextLayer(options_.outputFile, vectorPage_->drawnCharacters().substitutions());
  state_ = PrintJobState::Finished;
  return true;
}

void PrintJob::abort() {
  if (state_ != PrintJobState::Printing) return;
  vectorPage_.reset();
  printer_->abort();
  painter_->end();
  if (!options_.outputFile.empty() && printer_->outputFormat() == QPrinter::PdfFormat) {
    std::error_code ec;
    std::filesystem::remove(options_.outputFile, ec);
  }
  spool_.reset();
  state_ = PrintJobState::Aborted;
}

}  // namespace qb::platform::gdi
