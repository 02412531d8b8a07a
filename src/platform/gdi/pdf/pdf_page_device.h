#pragma once
// The built-in PDF printer's paint device: a QPainter draws each page in
// device pixels at the page's resolution; the pages go into the file as
// they are finished, and the job ends whole or leaves nothing. A page
// device of the same document for another thread draws pages that its
// caller hands back to the document in their order.

#include <QPaintDevice>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gdi/pdf/pdf_document.h"
#include "platform/gdi/pdf/pdf_fonts.h"
#include "platform/gdi/pdf/pdf_paint_engine.h"

namespace qb::platform::gdi {

class PdfPageDevice : public QPaintDevice {
 public:
  // `workers`: threads that compress pages (0: the drawing thread does).
  PdfPageDevice(PdfPageGeometry page, int workers);
  // A device for another thread, drawing pages of `shared`'s document in
  // its fonts; its pages are taken with takePage().
  explicit PdfPageDevice(PdfPageDevice& shared);
  ~PdfPageDevice() override;

  // Creates the file; false with error() when it cannot.
  bool open(const std::filesystem::path& path, const QString& title);
  // Ends the current page and starts a blank one.
  void newPage();
  // Ends the current page and starts a blank one; the page goes to the
  // caller, its content compressed on the calling thread.
  PdfPageContent takePage();
  // A page of another thread's device, as the next page of the document.
  void addPage(PdfPageContent page);
  // After the painter has ended: the last page (unless every page came
  // through addPage), the fonts, the trailer; false with error() and no file
  // when anything failed.
  bool finish(bool withOpenPage = true);
  // Leaves nothing of the file.
  void discard();
  // Whether a write has failed: the job stops at the next page.
  bool failed() const;
  const std::string& error() const;

  QPaintEngine* paintEngine() const override { return engine_.get(); }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  PdfPageGeometry page_;
  std::unique_ptr<PdfDocument> ownDocument_;  // none on another thread's device
  std::unique_ptr<PdfFonts> ownFonts_;
  PdfDocument& document_;
  PdfFonts& fonts_;
  std::unique_ptr<PdfPaintEngine> engine_;
};

// Workers for a job's page compression: every core but the drawing one.
int pdfCompressionWorkers();

}  // namespace qb::platform::gdi
