#pragma once
// One page of a job as the job's thread settled it, to be drawn on any
// thread: each label with the texts it draws at its slot, and the page's
// marks (number, header, cut lines) with the mark texts its labels gave and
// the header copies read from their data rows. Printer pages and page
// images are drawn from the same plans.

#include <string>
#include <vector>

#include "document/label_document.h"
#include "platform/gdi/device/device_context.h"
#include "print/layout/cut_lines.h"
#include "print/layout/header_file_run.h"
#include "print/layout/page_header_copies.h"
#include "print/layout/page_layout.h"
#include "print/layout/page_marks.h"
#include "render/drawing_run.h"
#include "render/label_renderer.h"
#include "render/raster_surface.h"

namespace qb::print {

struct PagePlan {
  struct Label {
    render::SettledLabel settled;
    render::LabelSlot slot;  // its place and cut marks; no mark texts or check
  };
  int page = 0;   // the page's number in the run, from 1
  int sheet = 0;  // its place among the pages of the document, from 1
  std::vector<Label> labels;
  bool marked = false;  // the page was finished: its number and header drawn
  bool withCutLines = false;
  std::string firstText, lastText;  // the page number's production marks
  PageHeaderCopies header;          // a graphic or file header's copies
};

// What every page of a job is drawn from besides its plan; none of it
// changes while pages are drawn.
struct PlanSources {
  const document::LabelDocument& document;
  const PageLayout& layout;
  const std::vector<CutSegment>& cutSegments;
  const HeaderFileRun* headerFile = nullptr;  // the run's, when it prints one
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

// Draws the plan's labels on a printer page (or the preview's canvas) and,
// on a finished page, its marks.
void drawPagePlan(platform::gdi::DeviceContext& dc, const PlanSources& sources, const PagePlan& plan,
                  const render::DrawingRun& run);
// The same on a page image, with the bitmap renderer, in page pixels.
void drawPagePlanOnImage(render::RasterSurface& page, const PlanSources& sources, const PagePlan& plan,
                         const render::DrawingRun& run);

}  // namespace qb::print
