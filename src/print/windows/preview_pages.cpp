#include "print/windows/preview_pages.h"

#include <cstdint>
#include <optional>

#include "data/run/source_cache.h"
#include "print/layout/label_row.h"
#include "print/layout/page_plan.h"
#include "print/run/driver_resolution.h"
#include "print/windows/preview_geometry.h"
#include "render/canvas/canvas_surface.h"
#include "render/canvas/canvas_units.h"
#include "render/label_renderer.h"

namespace qb::print {
namespace {

// The canvas cleared white at the page's size.
void readyPreviewCanvas(render::CanvasSurface& canvas, const PageLayout& layout, const PrintHooks& hooks) {
  const PreviewExtent extent = previewPageExtent(layout);
  canvas.setBackground(0xFFFFFF);
  canvas.resize(render::convertCanvasUnits(extent.width, render::CanvasConversion::LogicalToPixelsX),
                render::convertCanvasUnits(extent.height, render::CanvasConversion::LogicalToPixelsY));
  canvas.clear();
  canvas.useCanvasUnits();
  if (hooks.pumpEvents) hooks.pumpEvents();
}

}  // namespace

int PreviewPages::draw(render::CanvasSurface& canvas, int page, const PrintHooks& hooks) {
  document::LabelDocument& document = design_.document();
  const render::OutputResolution units = design_.resolution();
  const PageLayout& layout = run_.layout();
  const PageCount& count = run_.pageCount();
  readyPreviewCanvas(canvas, layout, hooks);
  platform::gdi::DeviceContext& dc = canvas.dc();

  const std::int64_t perPage = std::int64_t{count.labelsAcross} * count.labelsDown;
  if (perPage < 1 || page < 1) return 1;
  const std::int64_t last = std::int64_t{layout.labelCount} + layout.startSlot - 1;
  run_.restartLabels();
  int row = 0;
  int col = 0;
  int pageCounter = 0;
  std::int64_t slotCounter = 0;
  std::int64_t textSlot = 0;
  bool drawing = true;
  bool firstOnPage = false;
  data::RowValues rowValues;
  data::SourceCache& cache = data::runSourceCache();
  const render::DrawingRun drawingRun{&run_.textFits(), &run_.pictureRun()};
  // The page is settled as a printed page is, and drawn from its plan.
  PagePlan plan;
  plan.page = plan.sheet = page;
  auto endPage = [&](bool withCutLines) {
    run_.settlePageMarks(document, plan, data::OutputDevice::Preview, hooks.now, withCutLines);
    drawPagePlan(dc, run_.planSources(document), plan, drawingRun);
  };
  for (std::int64_t i = 1; i <= last; ++i) {
    int copies = 1;
    if (i >= layout.startSlot) {
      const std::optional<int> counted = copiesForLabel(document, cache, run_.nextLabel());
      if (!counted) return 0;
      copies = *counted;
      if (copies == 0) {
        if (i == last && pageCounter == page) endPage(false);
        if (i == last) return 1;
        continue;
      }
    }
    for (int k = 1; k <= copies; ++k) {
      ++slotCounter;
      // A page, and the slot where the run starts, begin the page's texts.
      const bool pageStarts = row == 0 && col == 0;
      if (pageStarts) drawing = ++pageCounter == page;
      firstOnPage = pageStarts || i == layout.startSlot;
      if (firstOnPage) run_.beginPageTexts();
      if (pageCounter == page && i >= layout.startSlot && textSlot != i) {
        textSlot = i;
        readLabelRow(document, cache, run_.labelNumber(), rowValues);
      }
      const SlotPosition position = previewSlotPosition(layout, row, col);
      advanceSlot(layout, count, row, col);
      if (i >= layout.startSlot && drawing) {
        const SlotDrawing label{data::OutputDevice::Preview,
                                k,
                                position,
                                firstOnPage,
                                hooks.barcodeCheck ? &hooks.barcodeCheck : nullptr,
                                units};
        if (run_.settleSlotLabel(document, rowValues, label, hooks.now, plan) ==
            render::LabelOutcome::Stopped) {
          // What the labels drew up to the stop stays shown.
          drawPagePlan(dc, run_.planSources(document), plan, drawingRun);
          return 0;
        }
      }
      if (slotCounter % perPage == 0 || (i == last && k == copies)) {
        if (pageCounter == page) {
          endPage(true);
          return 1;
        }
        row = col = 0;
      }
    }
  }
  return 1;
}

}  // namespace qb::print
