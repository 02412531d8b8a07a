#pragma once
// Reading printed PDF files back: page count and size with pdfinfo, pages
// rasterised with pdftoppm.

#include <QImage>
#include <string>
#include <vector>

#include "support/pdf_info.h"

namespace qb::print::test {

using qb::test::PdfInfo;
using qb::test::pdfInfo;

// Page `page` (from 1) as an 8-bit grey image at `dpi`; a null image when
// pdftoppm fails.
QImage rasterPage(const std::string& path, int page, int dpi = 300);
// Every page, in order, as 8-bit grey images at `dpi` (one pdftoppm run);
// empty when pdftoppm fails.
std::vector<QImage> rasterPages(const std::string& path, int dpi = 300);
// The same page in colour (32-bit RGB).
QImage rasterPageInColour(const std::string& path, int page, int dpi = 300);

// How pdftotext orders what it reads: by its own layout analysis (which
// may join words set in full-width glyphs), or as the page's content
// holds the text (-raw).
enum class TextOrder { Layout, Stream };

// The text a PDF reader finds on page `page` (from 1), with pdftotext; empty
// when it cannot be run.
std::string pageText(const std::string& path, int page, TextOrder order = TextOrder::Layout);

// The share of dark pixels (below 128) in a rectangle of the image, given
// in 0.01 mm at `dpi`.
double darkShare(const QImage& image, double x1, double y1, double x2, double y2, int dpi = 300);

// The bounds of the dark pixels (below 128) in a rectangle of the image,
// given in pixels or in 0.01 mm at `dpi`; empty when it has none.
QRect darkBoundsIn(const QImage& image, const QRect& pixels);
QRect darkBounds(const QImage& image, double x1, double y1, double x2, double y2, int dpi = 300);

// The part of the image inside a rectangle given in 0.01 mm.
QImage cropMm100(const QImage& image, double x1, double y1, double x2, double y2, int dpi = 300);

}  // namespace qb::print::test
