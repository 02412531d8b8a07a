#pragma once
// A page's graphic or file header, settled on the job's thread: what each
// header copy of the page draws, read from its data rows at the point of
// the run where the page ends, so that the page can be drawn on any thread
// from plain values.

#include <functional>
#include <vector>

#include "data/label_content.h"
#include "document/label_document.h"
#include "platform/gdi/device/device_context.h"
#include "print/layout/header_file_run.h"
#include "print/layout/page_layout.h"
#include "print/layout/page_marks.h"
#include "render/drawing_run.h"
#include "render/header_file_renderer.h"
#include "render/label_renderer.h"
#include "text/moment.h"

namespace qb::print {

struct PageHeaderCopies {
  struct Copy {
    int number = 0;  // the label a graphic header shows, or the header file's copy
    render::SettledHeaderGraphic graphic;
    render::SettledHeaderFile file;
  };
  // In the order the page draws them, up to the first that stops the header.
  std::vector<Copy> copies;

  const Copy* find(int number) const;
};

// Page p's header copies; none for a text header or none, for a graphic
// header whose object is gone, or a header file the run did not load.
// `headerFile` is the run's; `device` the one its header file is drawn for.
PageHeaderCopies settlePageHeader(document::LabelDocument& document, HeaderFileRun& headerFile,
                                  const PageLayout& layout, int page, data::OutputDevice device,
                                  const std::function<text::Moment()>& now);

// How drawPageHeaderOnPrinter draws the settled copies on `dc`; `headerFile`
// is the run's header file (null when it prints none).
PageHeaderDrawing settledHeaderDrawing(platform::gdi::DeviceContext& dc,
                                       const document::LabelDocument& document,
                                       const HeaderFileRun* headerFile, const PageHeaderCopies& copies,
                                       const render::DrawingRun& run);

}  // namespace qb::print
