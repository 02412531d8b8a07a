#pragma once
// What a printed page carries besides its labels, drawn when the page ends:
// the page number, the page header and the page-wide cut lines, on a page in
// printer units.

#include <functional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "platform/gdi/device_context.h"
#include "print/cut_lines.h"
#include "print/page_layout.h"

namespace qb::print {

// Page p's numbers; `lastText` may take `firstText` (a page of one label).
void drawPageNumberOnPrinter(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                             const PageLayout& layout, int page, const std::string& firstText,
                             std::string& lastText);
// Draws the object of a graphic header (1-based index) for label
// `labelNumber` with its top-left corner at `at`; false stops the header.
using DrawHeaderGraphic = std::function<bool(int objectIndex, int labelNumber, platform::gdi::Point at)>;

// The printer turns a landscape roll label's header area with the page and
// writes a header text in one piece; page images do neither and draw no
// graphic headers.
enum class HeaderDevice { Printer, Bitmap };

// Page p's header: a text, or the design's header object through
// `drawGraphic` (none: graphic headers are not drawn). False when the header
// stopped: its object is gone or could not be drawn. Headers from a header
// file come with the header-file loader.
bool drawPageHeaderOnPrinter(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                             const PageLayout& layout, int page, const DrawHeaderGraphic& drawGraphic = {},
                             HeaderDevice device = HeaderDevice::Printer);
// Cut line styles 3 and 4.
void drawCutLinesOnPrinter(platform::gdi::DeviceContext& dc, const PageLayout& layout,
                           const std::vector<CutSegment>& segments);

}  // namespace qb::print
