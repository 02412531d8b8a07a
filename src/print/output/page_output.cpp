#include "print/output/page_output.h"

#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "platform/gdi/pdf/pdf_file_check.h"
#include "platform/partial_files.h"
#include "platform/print/driver_rows.h"
#include "platform/print/print_messages.h"
#include "platform/print/print_server_wait.h"
#include "platform/settings_table.h"
#include "platform/text.h"
#include "print/output/paper_refusal.h"
#include "print/output/pdf_file_names.h"
#include "print/output/printer_access.h"
#include "render/barcode/output_units.h"

namespace qb::print {

namespace gdi = platform::gdi;

gdi::PageDrawing configuredPageDrawing() {
  const std::string value = platform::settingText(platform::setting::kPageOutput);
  return QString::fromStdString(value).trimmed().compare("raster", Qt::CaseInsensitive) == 0
             ? gdi::PageDrawing::Raster
             : gdi::PageDrawing::Vector;
}

int paperCodeOf(float pageWidth, float pageHeight) {
  auto is = [&](double w, double h) {
    return std::fabs(pageWidth - w) <= 1e-7 && std::fabs(pageHeight - h) <= 1e-7;
  };
  if (is(2100, 2970)) return 2;
  if (is(2970, 4200)) return 1;
  if (is(1480, 2100)) return 3;
  return -1;
}

namespace {

// Why the built-in printer's file could not be made or kept (GBK).
std::string pdfWriteFailure(int errorNumber) {
  return gdi::print_text::fillIn(platform::gbk(gdi::print_text::kPdfNotWritten),
                                 {platform::gbk(platform::fileErrorText(errorNumber))});
}

}  // namespace

PrinterOutput::PrinterOutput(PrinterOutputOptions options) : options_(std::move(options)) {}

PrinterOutput::~PrinterOutput() {
  // A document neither ended nor cancelled is given up.
  cancelDocument();
}

namespace {

// The page size as printed, truncated to whole 0.1 mm; a landscape page is
// the portrait paper turned.
int32_t pageTenthMm(float length) { return static_cast<int32_t>(std::trunc(length)); }

}  // namespace

std::optional<PaperRefusal> PrinterOutput::paperRefusal(const PageLayout& layout) const {
  // The job goes to this printer: a network printer is reached for its
  // papers now, within the job's wait.
  gdi::CupsWait wait = gdi::printServerWait(options_.keepWaiting);
  std::string failure;
  const std::optional<gdi::PrinterInfo> printer = gdi::jobPrinter(printerName(), wait, failure);
  if (!printer) return std::nullopt;
  return paperRefusalFor(*printer, pageTenthMm(layout.pageWidth), pageTenthMm(layout.pageHeight));
}

bool PrinterOutput::startDocument(const PageLayout& layout, const render::OutputResolution& units) {
  gdi::PrintJobOptions job;
  job.printerName = options_.printerName;
  job.documentName = options_.documentName;
  // The built-in printer writes a document to a partial file of its own
  // and gives it its name once it is whole: a job that is cancelled, fails
  // or is cut off leaves nothing under that name, and two jobs writing at
  // once never share a file.
  pendingFile_ = documentFile();
  if (!pendingFile_.empty()) {
    // What a job killed before its end left in the folder.
    platform::clearStalePartialFiles(pendingFile_.parent_path());
    const std::optional<std::filesystem::path> partial = createPartialFile(pendingFile_);
    if (!partial) {
      error_ = pdfWriteFailure(errno);
      pendingFile_.clear();
      return false;
    }
    partialFile_ = *partial;
    job.outputFile = partialFile_;
  }
  job.paperWidthTenthMm = pageTenthMm(layout.pageWidth);
  job.paperHeightTenthMm = pageTenthMm(layout.pageHeight);
  job.orientation = layout.orientation == 1 ? gdi::Orientation::Landscape : gdi::Orientation::Portrait;
  job.copies = options_.copies;
  job.drawing = configuredPageDrawing();
  job.keepWaiting = options_.keepWaiting;
  job_ = std::make_unique<gdi::PrintJob>(job);
  if (!job_->start()) {
    error_ = job_->error();
    removePartialFile();
    return false;
  }
  ++documentsStarted_;
  driverRasterSurfaces_ = 0;
  units_ = units;
  makeOwnSurface();
  return true;
}

void PrinterOutput::setUnits(const render::OutputResolution& units) {
  units_ = units;
  makeOwnSurface();
}

// One logical unit is one printer unit: 0.01 mm, or a dot at the pixel
// driver's resolution, whatever the page's own resolution. The page's
// context carries the units to the renderers.
void PrinterOutput::mapToPrinterUnits(gdi::DeviceContext& dc) const {
  const render::OutputResolution& r = units_;
  dc.setOutputResolution(r);
  const int unitsPerInch = r.pixelDriver && r.pixelDriverDpi > 0 ? r.pixelDriverDpi : 2540;
  // Each axis at its own dots (a printer of 300 x 600 dpi).
  const gdi::DeviceCaps& caps = job_->pageCaps();
  dc.setMapMode(gdi::MapMode::Anisotropic);
  dc.setWindowExt({unitsPerInch, unitsPerInch});
  dc.setViewportExt({caps.logPixelsX, caps.logPixelsY});
}

namespace {

// A worker's vector page on the job's document: each finished page is
// compressed on the worker and added to the document by the job's thread.
class CanvasSurface final : public PageSurface {
 public:
  CanvasSurface(std::unique_ptr<gdi::PageCanvas> canvas, std::function<bool(gdi::PdfPageContent)> add)
      : canvas_(std::move(canvas)), add_(std::move(add)) {}
  void draw(const PlanSources& sources, const PagePlan& plan, const render::DrawingRun& run) override {
    drawPagePlan(canvas_->dc(), sources, plan, run);
  }
  std::function<bool()> finish() override {
    auto page = std::make_shared<gdi::PdfPageContent>(canvas_->finishPage());
    return [add = add_, page] { return add(std::move(*page)); };
  }

 private:
  std::unique_ptr<gdi::PageCanvas> canvas_;
  std::function<bool(gdi::PdfPageContent)> add_;
};

// A worker's page of a raster queue's dots: each finished page is made
// the queue's rows on the worker and written by the job's thread.
// It keeps what it needs of the job: the job may fail, and drop its pages,
// while the worker draws.
class DriverRasterSurface final : public PageSurface {
 public:
  DriverRasterSurface(std::unique_ptr<gdi::RasterDc> page, const gdi::PrintJob& job,
                      std::function<bool(const std::vector<uint8_t>&)> add)
      : page_(std::move(page)),
        sheet_(job.driverRasterSheet()),
        format_(job.driverRasterFormat()),
        add_(std::move(add)) {}
  void draw(const PlanSources& sources, const PagePlan& plan, const render::DrawingRun& run) override {
    drawPagePlan(*page_, sources, plan, run);
  }
  std::function<bool()> finish() override {
    auto rows = std::make_shared<std::vector<uint8_t>>(gdi::driverRows(page_->dib(), sheet_, format_));
    gdi::Dib& dib = page_->dib();
    std::memset(dib.bits(), 0xFF, dib.imageByteSize());
    return [add = add_, rows] { return add(*rows); };
  }

 private:
  std::unique_ptr<gdi::RasterDc> page_;
  const gdi::SheetOnPaper sheet_;
  const gdi::CupsRasterFormat format_;
  std::function<bool(const std::vector<uint8_t>&)> add_;
};

// The job's own page of a raster queue's dots: each page drawn a band at a
// time and written as it is drawn, on the job's thread.
class DriverBandSurface final : public PageSurface {
 public:
  DriverBandSurface(gdi::PrintJob& job, std::function<void(std::string)> failed)
      : job_(job), failed_(std::move(failed)) {}
  void draw(const PlanSources& sources, const PagePlan& plan, const render::DrawingRun& run) override {
    ok_ = job_.drawDriverPage([&](gdi::DeviceContext& band) { drawPagePlan(band, sources, plan, run); });
    if (!ok_) failed_(job_.error());
  }
  std::function<bool()> finish() override {
    return [ok = ok_] { return ok; };
  }

 private:
  gdi::PrintJob& job_;
  std::function<void(std::string)> failed_;
  bool ok_ = true;
};

}  // namespace

std::unique_ptr<PageSurface> PrinterOutput::newSurface() {
  if (!job_) return nullptr;
  if (job_->drawsDriverRaster()) return newDriverRasterSurface();
  std::unique_ptr<gdi::PageCanvas> canvas = job_->newPageCanvas();
  if (!canvas) return nullptr;
  mapToPrinterUnits(canvas->dc());
  return std::make_unique<CanvasSurface>(
      std::move(canvas), [this](gdi::PdfPageContent page) { return addCanvasPage(std::move(page)); });
}

std::unique_ptr<PageSurface> PrinterOutput::newDriverRasterSurface() {
  const int64_t pageBytes =
      int64_t{job_->pageCaps().horzRes} * job_->pageCaps().vertRes * (job_->pageCaps().bitsPixel / 8);
  if ((driverRasterSurfaces_ + 1) * pageBytes > kDriverRasterSurfacesBudget) return nullptr;
  std::unique_ptr<gdi::RasterDc> page = job_->newDriverRasterPage();
  if (!page) return nullptr;
  ++driverRasterSurfaces_;
  mapToPrinterUnits(*page);
  return std::make_unique<DriverRasterSurface>(std::move(page), *job_,
                                               [this](const std::vector<uint8_t>& rows) {
                                                 if (job_ && job_->addDriverRasterRows(rows)) return true;
                                                 if (job_) error_ = job_->error();
                                                 return false;
                                               });
}

void PrinterOutput::makeOwnSurface() {
  own_.reset();
  gdi::DeviceContext* dc = job_ ? job_->dc() : nullptr;
  if (dc == nullptr) return;
  mapToPrinterUnits(*dc);
  if (job_->drawsDriverRaster())
    own_ =
        std::make_unique<DriverBandSurface>(*job_, [this](std::string error) { error_ = std::move(error); });
  else
    own_ = std::make_unique<SheetSurface>(*dc, [this] { return newPage(); });
}

bool PrinterOutput::addCanvasPage(gdi::PdfPageContent page) {
  if (job_ && job_->addCanvasPage(std::move(page))) return true;
  if (job_) error_ = job_->error();
  return false;
}

bool PrinterOutput::newPage() {
  if (!job_ || !job_->newPage()) {
    if (job_) error_ = job_->error();
    return false;
  }
  return true;
}

// A further document (the next input-and-print cycle) is numbered after
// the first file.
std::filesystem::path PrinterOutput::documentFile() const {
  if (options_.pdfFile.empty() || documentsStarted_ == 0 || options_.freePdfName) return options_.pdfFile;
  return numberedFile(options_.pdfFile, documentsStarted_ + 1);
}

bool PrinterOutput::endDocument() {
  own_.reset();
  if (!job_ || !job_->end()) {
    if (job_) error_ = job_->error();
    removePartialFile();
    return false;
  }
  if (pendingFile_.empty()) return true;
  if (!publishDocument()) {
    removePartialFile();
    return false;
  }
  pendingFile_.clear();
  partialFile_.clear();
  return true;
}

// The whole document, on the disk, under its name. The job's writer synced
// the file to the disk before it closed it (a sync that failed failed the
// job): the rename is all that is left. A second sync here would cost a
// journal commit of its own, the check's read having changed the file's
// access time.
bool PrinterOutput::publishDocument() {
  if (!gdi::pdfEndsWhole(partialFile_)) {
    error_ = platform::gbk(gdi::print_text::kPdfNotWrittenWhole);
    return false;
  }
  std::optional<std::filesystem::path> named;
  if (options_.freePdfName) {
    named = takeFreeName(partialFile_, pendingFile_);
  } else if (::rename(partialFile_.c_str(), pendingFile_.c_str()) == 0) {
    named = pendingFile_;
  }
  if (!named) {
    error_ = pdfWriteFailure(errno);
    return false;
  }
  platform::forgetPartialFile(partialFile_);
  outputFiles_.push_back(*named);
  return true;
}

void PrinterOutput::cancelDocument() {
  own_.reset();
  if (job_) job_->abort();
  removePartialFile();
}

void PrinterOutput::removePartialFile() {
  if (partialFile_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(partialFile_, ignored);
  platform::forgetPartialFile(partialFile_);
  partialFile_.clear();
  pendingFile_.clear();
}

int PrinterOutput::documentDpi() const { return job_ ? job_->printerDpi() : 0; }

std::string PrinterOutput::printerName() const {
  return options_.printerName.empty() ? getDefaultPrinterName() : options_.printerName;
}

std::string PrinterOutput::error() const { return error_; }

bool PrinterOutput::documentMayPrint() const {
  return job_ && job_->state() == platform::gdi::PrintJobState::Failed &&
         (job_->queueJobEnd() == platform::gdi::CupsJobEnd::Held ||
          job_->queueJobEnd() == platform::gdi::CupsJobEnd::MayPrint);
}

int PrinterOutput::pagesPrinted() const { return job_ ? job_->pagesPrinted() : 0; }

}  // namespace qb::print
