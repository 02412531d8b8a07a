#pragma once
// A printed PDF file's page count and first page size, read back with
// pdfinfo (poppler-utils).

#include <string>

namespace qb::test {

struct PdfInfo {
  bool ran = false;  // pdfinfo could be run
  int pages = 0;
  double width = 0, height = 0;  // points
};

PdfInfo pdfInfo(const std::string& path);

}  // namespace qb::test
