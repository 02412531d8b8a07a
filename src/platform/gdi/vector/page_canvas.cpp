#include "platform/gdi/vector/page_canvas.h"

namespace qb::platform::gdi {

PageCanvas::PageCanvas(PdfPageDevice& shared, const DeviceCaps& caps) : device_(shared) {
  painter_.begin(&device_);
  dc_ = std::make_unique<VectorDc>(painter_, caps);
}

PageCanvas::~PageCanvas() {
  dc_.reset();
  painter_.end();
}

PdfPageContent PageCanvas::finishPage() {
  dc_->finishPage();
  PdfPageContent page = device_.takePage();
  dc_->startPage();
  return page;
}

}  // namespace qb::platform::gdi
