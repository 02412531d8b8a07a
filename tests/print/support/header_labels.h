#pragma once
// A label that prints its page header from another label file, and such a
// header file, as the printing tests and the designer's tests save them.

#include <string>

#include "document/label_document.h"

namespace qb::print::test {

// The header file: a serial text counting from "001" by 2 and an EAN-13
// serial from 400638133393 by 1, the text's box above the barcode's.
document::LabelDocument serialHeaderFile();

// Their boxes on the page, 0.01 mm, once the header is placed 10 mm from the
// top and the left edge.
inline constexpr float kHeaderTextX1 = 1000, kHeaderTextY1 = 1000, kHeaderTextX2 = 6000, kHeaderTextY2 = 1800;
inline constexpr float kHeaderEanX1 = 1000, kHeaderEanY1 = 2000, kHeaderEanX2 = 5000, kHeaderEanY2 = 4000;

// `labels` labels of 150 x 150 mm, one to an A4 page below the header's
// place, each with a frame and a fixed text; the page header from
// `headerPath` (GBK, stored as given) at top left, 10 mm in.
document::LabelDocument labelWithHeaderFile(const std::string& headerPath, int labels);

// Checks, as failures of the running test, that the printed `pdf` has
// `pages` pages, page n carrying its header copy: the serial text 001, 003,
// 005 ... and the EAN-13 400638133393 + n - 1, decoded from the page drawn
// at 300 dpi. False (and nothing checked) when poppler's tools are missing.
bool expectHeaderCopies(const std::string& pdf, int pages);

// Saves `document` with the program's writer at `path` (a path of this
// system); false when it was not written.
bool saveLabel(const std::string& path, document::LabelDocument document);

}  // namespace qb::print::test
