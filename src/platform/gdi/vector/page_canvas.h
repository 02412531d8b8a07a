#pragma once
// A printed page drawn on a thread of its own: a vector device context of
// its own on the job's document, in the job's fonts. Each finished page is
// handed back to the job, which writes the pages in their order.

#include <QPainter>
#include <memory>

#include "platform/gdi/pdf/pdf_page_device.h"
#include "platform/gdi/vector/vector_dc.h"

namespace qb::platform::gdi {

class PageCanvas {
 public:
  // A canvas for pages of the document `shared` writes, at `caps`.
  PageCanvas(PdfPageDevice& shared, const DeviceCaps& caps);
  ~PageCanvas();
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;

  // The page being drawn; the same object for every page.
  DeviceContext& dc() { return *dc_; }
  // Ends the page drawn (compressed on the calling thread) and starts a
  // blank one.
  PdfPageContent finishPage();

 private:
  PdfPageDevice device_;
  QPainter painter_;
  std::unique_ptr<VectorDc> dc_;
};

}  // namespace qb::platform::gdi
