#pragma once
// Printing a label document to the built-in PDF printer for the tests.

#include <QTemporaryDir>
#include <string>

#include "print/print_command.h"
#include "support/pdf_pages.h"

namespace qb::print::test {

struct PrintedPdf {
  PrintCommandResult result;
  std::string pdf;
  PdfInfo info;
};

PrintedPdf printLabelToPdf(document::LabelDocument& doc, const QTemporaryDir& dir,
                           const std::string& name = "out.pdf");

}  // namespace qb::print::test
