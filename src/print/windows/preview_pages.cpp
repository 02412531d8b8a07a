#include "print/windows/preview_pages.h"

#include <cmath>

#include "data/run/source_cache.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "print/layout/label_row.h"
#include "print/layout/page_plan.h"
#include "print/run/driver_resolution.h"
#include "print/run/print_engine.h"
#include "render/canvas/canvas_surface.h"
#include "render/canvas/canvas_units.h"
#include "render/label_renderer.h"

namespace qb::print {
namespace {

std::int32_t hundredths(float tenths) { return platform::truncToInt(double(tenths) * 10.0); }

std::string sizeText(double width, double height) {
  return platform::formatFixed(width, 2) + platform::gbk(" mm × ") + platform::formatFixed(height, 2) +
         platform::gbk(" mm");
}

}  // namespace

PreviewExtent previewPageExtent(const PageLayout& layout) {
  const std::int32_t w = hundredths(layout.pageWidth), h = hundredths(layout.pageHeight);
  if (layout.orientation == 1 && !layout.labelPrinter) return {h, w};
  return {w, h};
}

SlotPosition previewSlotPosition(const PageLayout& layout, int row, int col) {
  const bool landscapeRoll = landscapeLabelPrinter(layout);
  // A landscape roll's layout holds its margins exchanged for the printer,
  // which runs the roll down the device page; the preview shows it across.
  const double mx = std::trunc(landscapeRoll ? layout.topMargin : layout.leftMargin);
  const double my = std::trunc(landscapeRoll ? layout.leftMargin : layout.topMargin);
  const double w = layout.labelWidth, h = layout.labelHeight;
  const double stepX = (landscapeRoll ? h : w) + layout.horizontalGap;
  const double footprint = landscapeRoll ? h : w;
  const double stepY = (landscapeRoll ? w : h) + layout.verticalGap;
  const double edge = previewPageExtent(layout).width;
  const double r = row, c = col;
  const double corrections = (r + 1.0) * layout.skewCorrectionX + c * (c + 1.0) / 2.0 * layout.gapCorrectionX;
  double x = (mx + c * stepX) * 100.0 + corrections;
  if (layout.mirror != 0) x = edge - (mx + footprint + c * stepX) * 100.0 + corrections;
  const double y = (my + r * stepY) * 100.0 + (c + 1.0) * layout.skewCorrectionY +
                   r * (r + 1.0) / 2.0 * layout.gapCorrectionY;
  return {static_cast<float>(x), static_cast<float>(y)};
}

std::string pageSizeText(const PageLayout& layout) {
  return sizeText(layout.pageWidth / 10.0, layout.pageHeight / 10.0);
}

std::string labelSizeText(const document::LabelPage& label) { return sizeText(label.width, label.height); }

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

int PrintEngine::renderPreviewPage(render::DesignContext& design, render::CanvasSurface& canvas, int page,
                                   const PrintHooks& hooks) {
  document::LabelDocument& document = design.document();
  const render::OutputResolution units = design.resolution();
  readyPreviewCanvas(canvas, layout_, hooks);
  platform::gdi::DeviceContext& dc = canvas.dc();

  const std::int64_t perPage = std::int64_t{count_.labelsAcross} * count_.labelsDown;
  if (perPage < 1 || page < 1) return 1;
  const std::int64_t last = std::int64_t{layout_.labelCount} + layout_.startSlot - 1;
  labelNumber_ = 0;
  row_ = col_ = 0;
  int pageCounter = 0;
  std::int64_t slotCounter = 0;
  std::int64_t textSlot = 0;
  bool drawing = true;
  bool firstOnPage = false;
  data::RowValues rowValues;
  data::SourceCache& cache = data::runSourceCache();
  // The page is settled as a printed page is, and drawn from its plan.
  PagePlan plan;
  plan.page = plan.sheet = page;
  auto endPage = [&](bool withCutLines) {
    settlePageMarks(document, plan, data::OutputDevice::Preview, hooks, withCutLines);
    drawPagePlan(dc, planSources(document), plan, {&fits_, &pictures_});
  };
  for (std::int64_t i = 1; i <= last; ++i) {
    int copies = 1;
    if (i >= layout_.startSlot) {
      const std::optional<int> counted = copiesForLabel(document, cache, ++labelNumber_);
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
      const bool pageStarts = row_ == 0 && col_ == 0;
      if (pageStarts) drawing = ++pageCounter == page;
      firstOnPage = pageStarts || i == layout_.startSlot;
      if (firstOnPage) {
        firstPageText_.clear();
        lastPageText_.clear();
      }
      if (pageCounter == page && i >= layout_.startSlot && textSlot != i) {
        textSlot = i;
        readLabelRow(document, cache, labelNumber_, rowValues);
      }
      const SlotPosition position = previewSlotPosition(layout_, row_, col_);
      advanceSlot(layout_, count_, row_, col_);
      if (i >= layout_.startSlot && drawing) {
        const SlotDrawing label{data::OutputDevice::Preview,
                                k,
                                position,
                                firstOnPage,
                                hooks.barcodeCheck ? &hooks.barcodeCheck : nullptr,
                                units};
        if (settleSlotLabel(document, rowValues, label, hooks, plan) == render::LabelOutcome::Stopped) {
          // What the labels drew up to the stop stays shown.
          drawPagePlan(dc, planSources(document), plan, {&fits_, &pictures_});
          return 0;
        }
      }
      if (slotCounter % perPage == 0 || (i == last && k == copies)) {
        if (pageCounter == page) {
          endPage(true);
          return 1;
        }
        row_ = col_ = 0;
      }
    }
  }
  return 1;
}

}  // namespace qb::print
