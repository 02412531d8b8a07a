#pragma once
// What a printed page carries besides its labels, drawn when the page ends:
// the page number, the page header and the page-wide cut lines, on a page in
// printer units.

#include <functional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "file/header_file_objects.h"
#include "platform/gdi/device/device_context.h"
#include "print/layout/cut_lines.h"
#include "print/layout/page_layout.h"

namespace qb::print {

// Page p's numbers; `lastText` may take `firstText` (a page of one label).
void drawPageNumberOnPrinter(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                             const PageLayout& layout, int page, const std::string& firstText,
                             std::string& lastText);
// Draws the object of a graphic header (1-based index) for label
// `labelNumber` with its top-left corner at `at`; false stops the header.
using DrawHeaderGraphic = std::function<bool(int objectIndex, int labelNumber, platform::gdi::Point at)>;
// Draws copy `copyNumber` (from 1) of the header file with its block's
// top-left corner at `at`; false stops the header.
using DrawHeaderFile = std::function<bool(int copyNumber, platform::gdi::Point at)>;

// The printer turns a landscape roll label's header area with the page and
// writes a header text in one piece; page images do neither and draw no
// graphic or file headers.
enum class HeaderDevice { Printer, Bitmap };

struct PageHeaderDrawing {
  DrawHeaderGraphic graphic;    // none: graphic headers are not drawn
  DrawHeaderFile file;          // none: file headers are not drawn
  file::HeaderBlock fileBlock;  // the header file's block, 0.01 mm
  HeaderDevice device = HeaderDevice::Printer;
  // Told on a page image that its graphic or file header cannot be drawn
  // there (GBK, in the UI language; a warning).
  std::function<void(const std::string& text)> refused;
};

// Page p's header: a text, the design's header object or the header file,
// placed on the page (sheet printer) or on each roll column's label. False
// when the header stopped: its object is gone, could not be drawn, or a
// header copy ended early; the remaining columns then get none.
bool drawPageHeaderOnPrinter(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                             const PageLayout& layout, int page, const PageHeaderDrawing& drawing = {});
// The header copies page p draws, in drawing order: the number (the label
// a graphic header shows, the copy of a header file) of each area that
// gets one.
std::vector<int> pageHeaderCopies(const document::LabelDocument& document, const PageLayout& layout,
                                  int page);
// Cut line styles 3 and 4.
void drawCutLinesOnPrinter(platform::gdi::DeviceContext& dc, const PageLayout& layout,
                           const std::vector<CutSegment>& segments);

}  // namespace qb::print
