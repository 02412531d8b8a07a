#include "platform/gdi/pdf/pdf_page_device.h"

#include <QThread>
#include <algorithm>

namespace qb::platform::gdi {

int pdfCompressionWorkers() { return std::max(1, QThread::idealThreadCount() - 1); }

PdfPageDevice::PdfPageDevice(PdfPageGeometry page, int workers)
    : page_(page),
      ownDocument_(std::make_unique<PdfDocument>(workers)),
      ownFonts_(std::make_unique<PdfFonts>()),
      document_(*ownDocument_),
      fonts_(*ownFonts_),
      engine_(std::make_unique<PdfPaintEngine>(document_, fonts_, page)) {}

PdfPageDevice::PdfPageDevice(PdfPageDevice& shared)
    : page_(shared.page_),
      document_(shared.document_),
      fonts_(shared.fonts_),
      engine_(std::make_unique<PdfPaintEngine>(document_, fonts_, page_)) {}

PdfPageDevice::~PdfPageDevice() = default;

bool PdfPageDevice::open(const std::filesystem::path& path, const QString& title) {
  return document_.open(path, title);
}

void PdfPageDevice::newPage() { engine_->finishPage(); }

PdfPageContent PdfPageDevice::takePage() {
  PdfPageContent page = engine_->takePage();
  deflatePage(page);
  return page;
}

void PdfPageDevice::addPage(PdfPageContent page) { document_.addPage(std::move(page)); }

bool PdfPageDevice::finish(bool withOpenPage) {
  if (withOpenPage) engine_->finishPage();
  fonts_.writeAll(document_);
  return document_.finish();
}

void PdfPageDevice::discard() { document_.discard(); }

bool PdfPageDevice::failed() const { return !document_.error().empty(); }

const std::string& PdfPageDevice::error() const { return document_.error(); }

int PdfPageDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return page_.widthPx;
    case PdmHeight:
      return page_.heightPx;
    case PdmWidthMM:
      return static_cast<int>(page_.widthPx * 25.4 / page_.dpi + 0.5);
    case PdmHeightMM:
      return static_cast<int>(page_.heightPx * 25.4 / page_.dpi + 0.5);
    case PdmNumColors:
      return INT_MAX;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return page_.dpi;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace qb::platform::gdi
