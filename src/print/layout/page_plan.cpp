#include "print/layout/page_plan.h"

#include "render/bitmap_label_renderer.h"
#include "render/pixel_driver_units.h"

namespace qb::print {

void drawPageMarks(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                   const PageMarks& marks, const PageHeaderDrawing& header) {
  drawPageNumberOnPrinter(dc, document, marks.layout, marks.page, marks.firstText, marks.lastText);
  drawPageHeaderOnPrinter(dc, document, marks.layout, marks.page, header);
  if (marks.withCutLines) drawCutLinesOnPrinter(dc, marks.layout, marks.cutSegments);
}

void drawPagePlan(platform::gdi::DeviceContext& dc, const PlanSources& sources, const PagePlan& plan,
                  const render::DrawingRun& run) {
  for (const PagePlan::Label& label : plan.labels)
    render::drawSettledLabel(dc, sources.document, label.settled, label.slot, run);
  if (!plan.marked) return;
  std::string lastText = plan.lastText;
  drawPageMarks(dc, sources.document,
                {sources.layout, sources.cutSegments, plan.page, plan.firstText, lastText, plan.withCutLines},
                settledHeaderDrawing(dc, sources.document, sources.headerFile, plan.header, run));
}

namespace {

render::BitmapLabelSlot imageSlotOf(const render::LabelSlot& slot, const PageLayout& layout) {
  render::BitmapLabelSlot at;
  static_cast<render::LabelSlot&>(at) = slot;
  at.pageWidth = layout.pageWidth;
  at.pageHeight = layout.pageHeight;
  at.orientation = layout.orientation;
  return at;
}

}  // namespace

void drawPagePlanOnImage(render::RasterSurface& page, const PlanSources& sources, const PagePlan& plan,
                         const render::DrawingRun& run) {
  for (const PagePlan::Label& label : plan.labels)
    render::drawSettledLabelOnBitmap(page, sources.document, label.settled,
                                     imageSlotOf(label.slot, sources.layout), run);
  if (!plan.marked || !page.dc()) return;
  // The printer's page marks in page pixels; page images draw text headers
  // only.
  render::PixelDriverUnits pixels(*page.dc());
  std::string lastText = plan.lastText;
  PageHeaderDrawing header;
  header.device = HeaderDevice::Bitmap;
  drawPageMarks(*page.dc(), sources.document,
                {sources.layout, sources.cutSegments, plan.page, plan.firstText, lastText, plan.withCutLines},
                header);
}

}  // namespace qb::print
