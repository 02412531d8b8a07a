#include "print/page_output.h"

#include <QString>
#include <cmath>

#include "platform/ini.h"
#include "print/printer_access.h"
#include "render/barcode/output_units.h"

namespace qb::print {

namespace gdi = platform::gdi;

gdi::PageDrawing configuredPageDrawing() {
  const std::string value = platform::readSetting("Print", "Pages", "vector");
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

// The built-in printer writes a document beside its file and renames it
// into place once it is whole: a job that is cancelled, fails or is cut off
// leaves no empty or partial PDF under the name it would have had.
std::filesystem::path partialFile(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".part");
}

}  // namespace

PrinterOutput::PrinterOutput(PrinterOutputOptions options) : options_(std::move(options)) {}

PrinterOutput::~PrinterOutput() {
  // A document neither ended nor cancelled is given up.
  cancelDocument();
}

bool PrinterOutput::startDocument(const PageLayout& layout) {
  gdi::PrintJobOptions job;
  job.printerName = options_.printerName;
  job.documentName = options_.documentName;
  job.outputFile = options_.pdfFile;
  // A further document (the next input-and-print cycle) keeps the first file.
  if (!job.outputFile.empty() && documentsStarted_ > 0) {
    const std::filesystem::path& first = options_.pdfFile;
    job.outputFile =
        first.parent_path() /
        (first.stem().string() + "-" + std::to_string(documentsStarted_ + 1) + first.extension().string());
  }
  pendingFile_ = job.outputFile;
  if (!job.outputFile.empty()) job.outputFile = partialFile(job.outputFile);
  // The page size as printed, truncated to whole 0.1 mm; a landscape page
  // is the portrait paper turned.
  job.paperWidthTenthMm = static_cast<int32_t>(std::trunc(layout.pageWidth));
  job.paperHeightTenthMm = static_cast<int32_t>(std::trunc(layout.pageHeight));
  job.orientation = layout.orientation == 1 ? gdi::Orientation::Landscape : gdi::Orientation::Portrait;
  job.copies = options_.copies;
  job.drawing = configuredPageDrawing();
  job_ = std::make_unique<gdi::PrintJob>(job);
  if (!job_->start()) {
    error_ = job_->error();
    return false;
  }
  ++documentsStarted_;
  mapToPrinterUnits();
  return true;
}

// One logical unit is one printer unit: 0.01 mm, or a dot at the pixel
// driver's resolution, whatever the page's own resolution.
void PrinterOutput::mapToPrinterUnits() {
  gdi::DeviceContext* dc = job_->dc();
  if (dc == nullptr) return;
  const render::OutputResolution& r = render::outputResolution();
  const int unitsPerInch = r.pixelDriver && r.pixelDriverDpi > 0 ? r.pixelDriverDpi : 2540;
  const int dpi = job_->pageCaps().logPixelsX;
  dc->setMapMode(gdi::MapMode::Anisotropic);
  dc->setWindowExt({unitsPerInch, unitsPerInch});
  dc->setViewportExt({dpi, dpi});
}

gdi::DeviceContext* PrinterOutput::page() { return job_ ? job_->dc() : nullptr; }

bool PrinterOutput::newPage() {
  if (!job_ || !job_->newPage()) {
    if (job_) error_ = job_->error();
    return false;
  }
  return true;
}

bool PrinterOutput::endDocument() {
  if (!job_ || !job_->end()) {
    if (job_) error_ = job_->error();
    removePartialFile();
    return false;
  }
  if (pendingFile_.empty()) return true;
  std::error_code error;
  std::filesystem::rename(partialFile(pendingFile_), pendingFile_, error);
  if (error) {
    error_ = "the PDF file could not be written: " + error.message();
    removePartialFile();
    return false;
  }
  outputFiles_.push_back(pendingFile_);
  pendingFile_.clear();
  return true;
}

void PrinterOutput::cancelDocument() {
  if (job_) job_->abort();
  removePartialFile();
}

void PrinterOutput::removePartialFile() {
  if (pendingFile_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(partialFile(pendingFile_), ignored);
  pendingFile_.clear();
}

int PrinterOutput::nominalDpi() const {
  std::string name = options_.printerName.empty() ? getDefaultPrinterName() : options_.printerName;
  return normalizePrinterResolution(getPrinterPrintQuality(name));
}

std::string PrinterOutput::error() const { return error_; }

int PrinterOutput::pagesPrinted() const { return job_ ? job_->pagesPrinted() : 0; }

}  // namespace qb::print
