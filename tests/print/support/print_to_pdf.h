#pragma once
// Printing a label document to the built-in PDF printer for the tests.

#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "print/run/print_command.h"
#include "print/run/print_run.h"
#include "support/pdf_pages.h"

namespace qb::print::test {

struct PrintedPdf {
  PrintCommandResult result;
  std::string pdf;
  PdfInfo info;
};

// `[Print] Pages` of the settings for the life of the object ("raster":
// pictures of the pages).
class PagesSetting {
 public:
  explicit PagesSetting(const char* value);
  ~PagesSetting();
  PagesSetting(const PagesSetting&) = delete;
  PagesSetting& operator=(const PagesSetting&) = delete;
};

// Prints through `run`, which keeps the layout the pages were printed with.
PrintedPdf printLabelToPdf(PrintRun& run, document::LabelDocument& doc, const QTemporaryDir& dir,
                           const std::string& name = "out.pdf");

// The first page of `doc` printed as one picture a page (`[Print]
// Pages=raster`), read back at `dpi`; null when it did not print.
QImage printedRasterPage(PrintRun& run, document::LabelDocument doc, const QTemporaryDir& dir, int dpi);

}  // namespace qb::print::test
