#pragma once
// One printed page as the job's thread settled it, to be drawn on another
// thread: each label with the texts it draws at its slot, and the page's
// marks (number, header, cut lines) with the mark texts its labels gave.

#include <string>
#include <vector>

#include "document/label_document.h"
#include "platform/gdi/device_context.h"
#include "print/cut_lines.h"
#include "print/page_layout.h"
#include "print/page_marks.h"
#include "render/label_renderer.h"

namespace qb::print {

struct PagePlan {
  struct Label {
    render::SettledLabel settled;
    render::LabelSlot slot;  // its place and cut marks; no mark texts or check
  };
  int page = 0;  // from 1
  std::vector<Label> labels;
  bool marked = false;  // the page was finished: its number and header drawn
  bool withCutLines = false;
  std::string firstText, lastText;  // the page number's production marks
};

// What finishes a page besides its labels, as the job draws it.
struct PageMarks {
  const PageLayout& layout;
  const std::vector<CutSegment>& cutSegments;
  int page = 0;
  const std::string& firstText;
  std::string& lastText;
  bool withCutLines = false;
};

// The page's number, header (drawn as `header` says) and cut lines.
void drawPageMarks(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                   const PageMarks& marks, const PageHeaderDrawing& header);

// Whether the page marks read nothing but the document: no header, or a
// text header (a graphic or file header reads its records as it draws).
bool pageMarksReadOnlyTheDocument(const document::LabelDocument& document);

// Draws the plan's labels and, on a finished page, its marks.
void drawPagePlan(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                  const PageLayout& layout, const std::vector<CutSegment>& cutSegments, const PagePlan& plan);

}  // namespace qb::print
