#include "print/windows/layout_thumbnail.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/gdi/objects/brush.h"
#include "platform/numbers.h"
#include "render/canvas/canvas_units.h"
#include "render/canvas/label_page_drawing.h"

namespace qb::print {
namespace {

namespace gdi = platform::gdi;
using platform::truncToInt;
using render::CanvasConversion;

// The scaled page: canvas and slot sizes, margins and gaps in pixels.
struct Scaled {
  int width = 0, height = 0;  // the canvas
  int slotWidth = 0, slotHeight = 0;
  int left = 0, top = 0, gapX = 0, gapY = 0, corner = 0;
};

bool usable(double f) { return std::isfinite(f) && f > 1e-7; }

// Keeps a scaled length inside what a bitmap can hold.
int whole(double pixels) { return truncToInt(std::clamp(pixels, -1e6, 1e6)); }

std::optional<Scaled> scalePage(const document::LabelSettings& s, const document::LabelPage& label,
                                const ThumbnailRun& run) {
  const double paperW = thumbnailPixelsX(s.paperWidth), paperH = thumbnailPixelsY(s.paperHeight);
  const double labelW = thumbnailPixelsX(label.width), labelH = thumbnailPixelsY(label.height);
  const double gapH = thumbnailPixelsX(s.horizontalGap);
  const bool landscape = s.orientation != 0;
  const double controlW = std::max(1, run.controlWidth), controlH = std::max(1, run.controlHeight);
  Scaled out;
  double f = 0.0;
  if (s.printerKind == 0) {
    f = landscape ? paperH / controlH : paperW / controlW;
    if (!usable(f)) return std::nullopt;
    out.slotWidth = whole(labelW / f);
    out.slotHeight = whole(labelH / f);
    out.width = whole((landscape ? paperH : paperW) / f);
    out.height = whole((landscape ? paperW : paperH) / f);
  } else {
    const double c = s.rollColumns <= 0 ? 1 : s.rollColumns;
    const double gaps = (c - 1) * gapH;
    if (!landscape) {
      f = (labelW * c + gaps) / controlW;
      if (!usable(f)) return std::nullopt;
      out.slotWidth = whole(labelW / f);
      out.slotHeight = whole(labelH / f);
      out.width = whole(gaps / f + c * out.slotWidth);
      out.height = out.slotHeight;
    } else {
      f = labelH / controlH;
      if (!usable(f)) return std::nullopt;
      out.slotWidth = whole(labelH / f);
      out.slotHeight = whole(labelW / f);
      out.width = whole(gaps / f + c * std::trunc(labelH / f));
      out.height = whole(labelW / f);
    }
  }
  out.left = whole(thumbnailPixelsX(s.leftMargin) / f);
  out.top = whole(thumbnailPixelsY(s.topMargin) / f);
  out.gapX = whole(gapH / f);
  out.gapY = whole(thumbnailPixelsY(s.verticalGap) / f);
  out.corner = whole(thumbnailPixelsY(label.cornerSize) / f);
  return out;
}

void drawOutline(gdi::DeviceContext& dc, std::int32_t shape, const gdi::Rect& box, int corner) {
  switch (static_cast<document::LabelShape>(shape)) {
    case document::LabelShape::Ellipse:
      dc.ellipse(box);
      break;
    case document::LabelShape::RoundedRectangle:
      dc.roundRect(box, {corner, corner});
      break;
    case document::LabelShape::Diamond: {
      const auto v = render::computeDiamondVertices(float(box.left), float(box.top), float(box.right),
                                                    float(box.bottom));
      dc.polygon(v);
      break;
    }
    default:
      dc.rectangle(box);
  }
}

}  // namespace

int thumbnailPixelsX(float mm) {
  return render::convertCanvasUnits(truncToInt(mm * 100.0), CanvasConversion::LogicalToPixelsX);
}
int thumbnailPixelsY(float mm) {
  return render::convertCanvasUnits(truncToInt(mm * 100.0), CanvasConversion::LogicalToPixelsY);
}

int visibleSlots(int count, int start, int step, int extent) {
  if (count <= 0 || start >= extent) return 0;
  if (step <= 0) return 1;
  return std::min(count, (extent - start - 1) / step + 1);
}

void drawLayoutThumbnail(render::CanvasSurface& canvas, const document::LabelSettings& settings,
                         const document::LabelPage& label, const ThumbnailRun& run) {
  canvas.setBackground(settings.printerKind == 0 ? kThumbnailSheetColour : kThumbnailRollColour);
  const std::optional<Scaled> e = scalePage(settings, label, run);
  if (!e || e->width < 1 || e->height < 1) {
    canvas.resize(1, 1);
    canvas.clear();
    return;
  }
  canvas.resize(e->width, e->height);
  canvas.clear();
  gdi::RasterDc& dc = canvas.dc();
  dc.setMapMode(gdi::MapMode::Text);
  dc.selectBrush(gdi::Brush::solid(kThumbnailSheetColour));
  dc.setBkMode(gdi::BkMode::Transparent);
  const gdi::Size one = dc.textExtent("1");
  const int start = std::max(1, settings.startPosition);
  const std::int64_t last = start + run.quantity - 1;
  const bool acrossFirst = settings.arrangement == 0;
  const int stepX = e->slotWidth + e->gapX, stepY = e->slotHeight + e->gapY;
  const int columns = visibleSlots(run.across, e->left, stepX, e->width);
  const int rows = visibleSlots(run.down, e->top, stepY, e->height);
  const gdi::Pen labelPen{}, emptyPen{.color = kThumbnailEmptySlotColour};
  for (int i = 0; i < rows; ++i) {
    for (int k = 0; k < columns; ++k) {
      const std::int64_t j =
          acrossFirst ? std::int64_t{i} * run.across + k + 1 : std::int64_t{k} * run.down + i + 1;
      const int x = settings.mirror != 0 ? e->width - e->left - e->slotWidth * (k + 1) - e->gapX * k
                                         : e->left + k * stepX;
      const int y = e->top + i * stepY;
      // The whole sheet shows: a slot the run leaves empty (before the
      // start slot, after its last label) as a grey outline.
      const bool printed = j >= start && j <= last;
      dc.selectPen(printed ? labelPen : emptyPen);
      drawOutline(dc, label.shape, {x, y, x + e->slotWidth, y + e->slotHeight}, e->corner);
      if (!printed) continue;
      const std::string number = std::to_string(j - start + 1);
      const int textWidth = truncToInt(double(one.cx) * double(number.size()));
      dc.textOut({x + (e->slotWidth - textWidth) / 2, y + (e->slotHeight - one.cy) / 2}, number);
    }
  }
}

}  // namespace qb::print
