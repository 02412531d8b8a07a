#pragma once
// What a printed page carries besides its labels, drawn when the page ends:
// the page number, the page header and the page-wide cut lines, on a page in
// printer units.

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
// Page p's header of the text kind; graphic and file headers come with the
// header renderers.
void drawPageHeaderOnPrinter(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                             const PageLayout& layout, int page);
// Cut line styles 3 and 4.
void drawCutLinesOnPrinter(platform::gdi::DeviceContext& dc, const PageLayout& layout,
                           const std::vector<CutSegment>& segments);

}  // namespace qb::print
