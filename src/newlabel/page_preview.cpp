/*
 * Draws a reduced picture of one printed page with its numbered labels. Settings are first turned
 * into thumbnail pixels, then scaleExtents divides them by a single scale so that the page fits
 * one side of the canvas. drawNewLabelPreview sizes the surface from the result and walks the
 * grid, placing, outlining and numbering each label it draws. A page without extent gives no scale
 * and ends as an empty surface of one pixel.
 */
#include "newlabel/page_preview.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/geometry/shape_points.h"
#include "platform/gdi/objects/brush.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "print/windows/layout_thumbnail.h"

namespace qb::newlabel {
namespace {

namespace gdi = platform::gdi;
using platform::truncToInt;

using print::thumbnailPixelsX;
using print::thumbnailPixelsY;

// Lengths in preview pixels, after scaling. For a landscape page pageWidth and pageHeight are
// still those of the upright page and are exchanged when the surface is sized. For a landscape
// roll the label sides have already been exchanged.
struct Extents {
  int pageWidth = 0, pageHeight = 0;  // PW, PH
  int labelWidth = 0, labelHeight = 0;
  int left = 0, top = 0, gapX = 0, gapY = 0, corner = 0;
};

// Cuts towards zero, so 7.9 becomes 7. Each length is cut on its own, and a sum of scaled parts
// can be a little shorter than the scaled sum.
int scaled(double pixels, float scale) { return truncToInt(pixels / scale); }

// The scale (source pixels per preview pixel) and the scaled lengths; no
// scale when the page has no extent to scale.
std::optional<Extents> scaleExtents(int previewWidth, int previewHeight, const document::LabelSettings& s,
                                    const document::LabelPage& label, const PreviewChoices& c) {
  Extents e;
  int pw = thumbnailPixelsX(s.paperWidth), ph = thumbnailPixelsY(s.paperHeight);
  int lw = thumbnailPixelsX(label.width), lh = thumbnailPixelsY(label.height);
  const int gh = thumbnailPixelsX(s.horizontalGap);
  float scale = 0.0f;
  if (c.ordinaryPrinter) {
    scale = c.portrait ? float(pw) / float(previewWidth) : float(ph) / float(previewHeight);
    // Stops before any division by a zero scale, as for a paper width of 0. The negated test would
    // refuse NaN too.
    if (!(scale > 0.0f)) return std::nullopt;
    pw = scaled(pw, scale), ph = scaled(ph, scale), lw = scaled(lw, scale), lh = scaled(lh, scale);
  } else {
    // A roll with 0 columns counts as one, which also keeps the number of gaps, k - 1, from going
    // negative.
    const int k = s.rollColumns == 0 ? 1 : s.rollColumns;
    scale = c.portrait ? float(double(lw) * k + double(gh) * (k - 1)) / float(previewWidth)
                       : float(lh) / float(previewHeight);
    if (!(scale > 0.0f)) return std::nullopt;
    lw = scaled(lw, scale), lh = scaled(lh, scale);
    if (c.portrait) {
      // lw is already scaled here but gh is not, so only the gaps are divided. With labels of 150,
      // gaps of 15, three columns and a canvas 240 wide, the scale is 480 / 240 = 2 and the width
      // 75 * 3 + 15 * 2 / 2 = 240.
      pw = truncToInt(double(lw) * k + double(gh) * (k - 1) / scale);
      ph = lh;
    } else {
      pw = lw;
      ph = truncToInt(double(lh) * k + double(gh) * (k - 1) / scale);
      // On a landscape roll the labels lie on their side. The swap has to follow the two page
      // lengths, which need the sides as they were.
      std::swap(lw, lh);
    }
  }
  e.pageWidth = pw, e.pageHeight = ph, e.labelWidth = lw, e.labelHeight = lh;
  e.corner = scaled(thumbnailPixelsY(label.cornerSize), scale);
  e.left = scaled(thumbnailPixelsX(s.leftMargin), scale);
  e.top = scaled(thumbnailPixelsY(s.topMargin), scale);
  e.gapX = scaled(gh, scale);
  e.gapY = scaled(thumbnailPixelsY(s.verticalGap), scale);
  return e;
}

using print::visibleSlots;

void drawLabel(gdi::RasterDc& dc, int shape, const gdi::Rect& box, int corner) {
  switch (shape) {
    case 1:
      dc.ellipse(box);
      break;
    case 2:
      dc.roundRect(box, {corner, corner});
      break;
    case 3: {
      const auto v = editor::computeDiamondVertices(float(box.left), float(box.top), float(box.right),
                                                    float(box.bottom));
      const gdi::Point points[] = {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}};
      dc.polygon(points);
      break;
    }
    default:
      dc.rectangle(box);
  }
}

}  // namespace

void drawNewLabelPreview(render::CanvasSurface& page, int previewWidth, int previewHeight,
                         const document::LabelSettings& settings, const document::LabelPage& label,
                         const PreviewChoices& choices, const PreviewGrid& grid) {
  page.setBackground(choices.ordinaryPrinter ? kSheetColour : kRollColour);
  const std::optional<Extents> e =
      scaleExtents(std::max(1, previewWidth), std::max(1, previewHeight), settings, label, choices);
  if (!e) {
    page.resize(1, 1);
    page.clear();
    return;
  }
  if (choices.portrait)
    page.resize(e->pageWidth, e->pageHeight);
  else
    page.resize(e->pageHeight, e->pageWidth);
  page.clear();
  gdi::RasterDc& dc = page.dc();
  dc.setMapMode(gdi::MapMode::Text);
  dc.selectPen(gdi::Pen{});
  dc.selectBrush(gdi::Brush::solid(kSheetColour));
  dc.setBkMode(gdi::BkMode::Transparent);
  const gdi::Size one = dc.textExtent("1");
  const int width = page.widthPixels(), height = page.heightPixels();
  const int stepX = e->labelWidth + e->gapX, stepY = e->labelHeight + e->gapY;
  // The slot counts only bound the loops. Numbers below are computed from the full grid, so
  // drawing fewer slots does not renumber the labels.
  const int columns = visibleSlots(grid.across, e->left, stepX, width);
  const int rows = visibleSlots(grid.down, e->top, stepY, height);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      // In a grid 3 across and 7 down, the first label of the second row is number 4 row by row
      // and 2 column by column. The 1LL factor keeps the product from overflowing int.
      const long long number = choices.rowByRow ? 1LL * j * grid.across + i + 1 : 1LL * i * grid.down + j + 1;
      // Skips instead of ending the loop: in column order a number past the limit can be followed
      // by lower ones in the next row.
      if (number > grid.labels) continue;
      // Mirrored, the left margin counts from the right edge and columns run leftwards. With width
      // 240, margin 10, labels of 60 and gaps of 5, the columns start at x 170 and 105.
      const int x =
          choices.mirror ? width - e->left - e->labelWidth * (i + 1) - e->gapX * i : e->left + stepX * i;
      const int y = e->top + stepY * j;
      drawLabel(dc, label.shape, {x, y, x + e->labelWidth, y + e->labelHeight}, e->corner);
      const std::string digits = std::to_string(number);
      // Takes each digit to be as wide as "1". If that is 6 pixels, "12" counts as 12 and starts
      // 14 pixels into a label 40 wide.
      const int textWidth = truncToInt(double(one.cx) * double(digits.size()));
      dc.textOut({x + (e->labelWidth - textWidth) / 2, y + (e->labelHeight - one.cy) / 2}, digits);
    }
  }
}

}  // namespace qb::newlabel
