#pragma once
// The built-in PDF printer's paint device: a QPainter draws each page in
// device pixels at the page's resolution; the pages go into the file as
// they are finished, and the job ends whole or leaves nothing.

#include <QPaintDevice>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gdi/pdf_paint_engine.h"

namespace qb::platform::gdi {

class PdfDocument;

class PdfPageDevice : public QPaintDevice {
 public:
  // `workers`: threads that compress pages (0: the drawing thread does).
  PdfPageDevice(PdfPageGeometry page, int workers);
  ~PdfPageDevice() override;

  // Creates the file; false with error() when it cannot.
  bool open(const std::filesystem::path& path, const QString& title);
  // Ends the current page and starts a blank one.
  void newPage();
  // After the painter has ended: the last page, the fonts, the trailer;
  // false with error() and no file when anything failed.
  bool finish();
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
  std::unique_ptr<PdfDocument> document_;
  std::unique_ptr<PdfPaintEngine> engine_;
};

// Workers for a job's page compression: every core but the drawing one.
int pdfCompressionWorkers();

}  // namespace qb::platform::gdi
