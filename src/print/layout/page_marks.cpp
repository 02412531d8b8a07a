/*
 * Draws page numbers, headers and cut lines around the labels of a page, converting their lengths
 * from 0.01 mm to printer units with the device's resolution. areasOf gives one area per roll
 * column or a single one for a sheet, and numbers and headers are placed relative to these areas.
 * For page numbers the converted lengths go to placePageNumbers as a frame and come back as
 * positioned texts; a header is measured once and then placed area by area. Both count roll slots
 * the same way, so a column before the start slot gets neither.
 */
#include "print/layout/page_marks.h"

#include <cmath>

#include "data/ui/wizard_finish.h"
#include "platform/gdi/objects/pen.h"
#include "platform/text.h"
#include "print/layout/page_numbers.h"
#include "render/barcode/device_linear_target.h"
#include "render/barcode/output_units.h"
#include "render/barcode/printer_barcode.h"
#include "render/label_renderer.h"
#include "render/text_metrics.h"
#include "text/translation_hook.h"

namespace qb::print {
namespace {

namespace gdi = platform::gdi;
using render::toPixelDriverDots;

// The areas that carry a number or header: the roll's labels on a label
// printer, else the page; lengths in printer units.
struct PageAreas {
  // Stays 1 for a sheet; on a label printer it becomes the roll column count.
  int count = 1;
  int width = 0;
  int height = 0;
  int gap = 0;
};

// A landscape page always trades the page's sides; a roll label's sides trade
// only where the device turns the label with the page (headers on the
// printer), not for page numbers nor in page images.
PageAreas areasOf(const render::OutputResolution& r, const document::LabelDocument& document,
                  const PageLayout& layout, bool turnLabelArea) {
  const auto& settings = document.labelSettings;
  PageAreas areas;
  if (settings.printerKind == 1) {
    areas.count = settings.rollColumns;
    // Label sizes in mm are multiplied by 100 and page sides in 0.1 mm by 10, so both reach the
    // converter in 0.01 mm.
    areas.width = toPixelDriverDots(r, document.labelPage.width * 100.0f);
    areas.height = toPixelDriverDots(r, document.labelPage.height * 100.0f);
    if (turnLabelArea && layout.orientation == 1) std::swap(areas.width, areas.height);
  } else {
    areas.width = toPixelDriverDots(r, layout.pageWidth * 10.0f);
    areas.height = toPixelDriverDots(r, layout.pageHeight * 10.0f);
    if (layout.orientation == 1) std::swap(areas.width, areas.height);
  }
  areas.gap = toPixelDriverDots(r, settings.horizontalGap * 100.0f);
  return areas;
}

// The area origin of column i (1-based) of N.
gdi::Point areaOrigin(const render::OutputResolution& r, const document::LabelDocument& document,
                      const PageLayout& layout, const PageAreas& areas, int i) {
  // Mirroring reverses the place only: of 3 columns, column 1 lands in place 2, while the
  // corrections below still go by i.
  const int slot = document.labelSettings.mirror ? areas.count - i : i - 1;
  // The gap correction follows the same growing sum as in slotPosition: columns 1, 2 and 3 move by
  // 0, 1 and 3 corrections. The sum stays in double and is cut to whole units at the end.
  const double x = double(areas.width + areas.gap) * slot + toPixelDriverDots(r, layout.skewCorrectionX) +
                   i * (i - 1) / 2.0 * toPixelDriverDots(r, layout.gapCorrectionX);
  const double y = double(i) * toPixelDriverDots(r, layout.skewCorrectionY);
  return {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace

void drawPageNumberOnPrinter(gdi::DeviceContext& dc, const document::LabelDocument& document,
                             const PageLayout& layout, int page, const std::string& firstText,
                             std::string& lastText) {
  const auto& settings = document.labelSettings;
  if (settings.printPageNumbers != 1) return;
  const render::OutputResolution& r = dc.outputResolution();
  const PageAreas areas = areasOf(r, document, layout, false);
  PageNumberFrame frame;
  frame.columns = areas.count;
  frame.columnWidth = areas.width;
  frame.columnHeight = areas.height;
  frame.gap = areas.gap;
  frame.edgeMargin = toPixelDriverDots(r, settings.pageNumbers.edgeMargin * 100.0f);
  frame.alignOffset = toPixelDriverDots(r, settings.pageNumbers.alignOffset * 100.0f);
  frame.skewX = toPixelDriverDots(r, layout.skewCorrectionX);
  frame.skewY = toPixelDriverDots(r, layout.skewCorrectionY);
  frame.gapCorrectionX = toPixelDriverDots(r, layout.gapCorrectionX);
  frame.mirror = settings.mirror != 0;
  frame.labelPrinter = settings.printerKind == 1;
  frame.startSlot = layout.startSlot;
  render::DeviceLinearTarget target(dc, render::printerUnitsPerPoint(r));
  document::FontSpec font = settings.pageNumbers.font;
  // Texts are measured unrotated; placePageNumbers accounts for the turn in its own formulas.
  font.escapement = 0;
  target.setFont(font);
  target.setTextColor(static_cast<render::WinColor>(settings.pageNumbers.colour));
  const MeasureText measure = [&](const std::string& text) {
    return TextExtent{target.textWidth(text), target.textHeight(text)};
  };
  // The list of marks is complete before the first pass of the loop, so no text is measured after
  // a rotated font has been selected. `lastText` may be filled during this call.
  for (const PageNumberMark& mark : placePageNumbers(settings, frame, page, firstText, lastText, measure)) {
    font.escapement = mark.escapement;
    target.setFont(font);
    target.writeText(mark.x, mark.y, mark.text);
  }
}

namespace {

// Page images write a header text's CR LF lines one below the other; the
// printer writes the text as it stands.
void writeHeaderText(render::DeviceLinearTarget& target, gdi::Point at, const std::string& text,
                     HeaderDevice device) {
  if (device == HeaderDevice::Printer) {
    target.writeText(at.x, at.y, text);
    return;
  }
  for (const std::string& line : render::splitLines(text)) {
    target.writeText(at.x, at.y, line);
    // `at` is a copy, so moving it down leaves the caller's point alone. An empty line is measured
    // as one space to give it a height to step by.
    at.y += target.textHeight(line.empty() ? std::string(" ") : line);
  }
}

}  // namespace

namespace {

// The header's extent across and down in printer units, and the object a
// graphic header draws; false when there is nothing to place.
struct HeaderContentSize {
  int width = 0;
  int height = 0;
  int graphic = 0;  // 1-based object of a graphic header
};

// For a text this also sets the font and colour on the target, and writeHeaderText draws with what
// was set here. A change that measures on another target would have to set them again before
// drawing.
bool headerContentSize(const document::LabelDocument& document, const PageHeaderDrawing& drawing,
                       render::DeviceLinearTarget& target, HeaderContentSize& size) {
  const render::OutputResolution& r = target.dc().outputResolution();
  const auto& header = document.labelSettings.header;
  switch (static_cast<document::HeaderKind>(header.kind)) {
    case document::HeaderKind::Text:
      target.setFont(header.font);
      target.setTextColor(static_cast<render::WinColor>(header.colour));
      size.width = target.textWidth(header.text);
      size.height = target.textHeight(header.text);
      return true;
    case document::HeaderKind::Graphic: {
      // The index counts from 1 and 0 means that no object has this name, hence the minus one when
      // the list is read.
      size.graphic = data::findObjectIndexByName(document, header.graphicName);
      if (size.graphic == 0 || !drawing.graphic) return false;
      const auto& object = document.objectList[static_cast<size_t>(size.graphic - 1)].object;
      size.width = toPixelDriverDots(r, render::headerObjectWidth(object));
      size.height = toPixelDriverDots(r, render::headerObjectHeight(object));
      return true;
    }
    case document::HeaderKind::File:
      if (!drawing.file) return false;
      // The block is already in 0.01 mm, so unlike the label sizes it needs no factor; fractions
      // are dropped before the conversion.
      size.width = toPixelDriverDots(r, std::trunc(drawing.fileBlock.width));
      size.height = toPixelDriverDots(r, std::trunc(drawing.fileBlock.height));
      return true;
  }
  return false;
}

}  // namespace

namespace {

// Has to agree with the count set in areasOf, or pageHeaderCopies would list other copies than the
// drawing loop makes.
int headerAreaCount(const document::LabelDocument& document) {
  const auto& settings = document.labelSettings;
  return settings.printerKind == 1 ? settings.rollColumns : 1;
}

// The number of area i's header copy on page p; 0 or less: the area gets
// none.
int headerCopyNumber(const document::LabelDocument& document, const PageLayout& layout, int page, int count,
                     int i) {
  // With 3 columns, area 1 of page 2 is slot 3 * 1 + 1 = 4; a start slot of 3 takes off 2, which
  // makes it copy 2. On page 1 the same start slot gives -1, 0 and 1, so only the third column
  // gets a header.
  int s = count * (page - 1) + i;
  if (document.labelSettings.printerKind == 1) s -= layout.startSlot - 1;
  return s;
}

// Matches the cases of the alignment switch in drawPageHeaderOnPrinter; an alignment added there
// has to be admitted here too.
bool placedAlignment(int alignment) { return alignment >= 0 && alignment <= 3; }

}  // namespace

// Walks the areas in the drawing order without drawing. Only the alignment and the slot numbers
// count here; whether the header is switched on and which kind it has are not looked at.
std::vector<int> pageHeaderCopies(const document::LabelDocument& document, const PageLayout& layout,
                                  int page) {
  std::vector<int> copies;
  if (!placedAlignment(document.labelSettings.header.alignment)) return copies;
  const int count = headerAreaCount(document);
  for (int i = 1; i <= count; ++i)
    if (const int s = headerCopyNumber(document, layout, page, count, i); s > 0) copies.push_back(s);
  return copies;
}

// True also covers a header that is switched off or of a kind not handled here, so it does not
// mean that something was drawn.
bool drawPageHeaderOnPrinter(gdi::DeviceContext& dc, const document::LabelDocument& document,
                             const PageLayout& layout, int page, const PageHeaderDrawing& drawing) {
  const auto& settings = document.labelSettings;
  const auto& header = settings.header;
  if (settings.printHeader != 1) return true;
  const auto kind = static_cast<document::HeaderKind>(header.kind);
  if (kind != document::HeaderKind::Text && kind != document::HeaderKind::Graphic &&
      kind != document::HeaderKind::File)
    return true;
  const HeaderDevice device = drawing.device;
  const render::OutputResolution& r = dc.outputResolution();
  const PageAreas areas = areasOf(r, document, layout, device == HeaderDevice::Printer);
  const int ml = toPixelDriverDots(r, header.leftMargin * 100.0f);
  const int mt = toPixelDriverDots(r, header.topMargin * 100.0f);
  render::DeviceLinearTarget target(dc, render::printerUnitsPerPoint(r));
  // Page images draw text headers only; the first area that would get a
  // graphic or file header says so.
  const bool notOnImages = kind != document::HeaderKind::Text && device == HeaderDevice::Bitmap;
  HeaderContentSize size;
  // One measurement serves all areas, as the content is the same size in each. A header that page
  // images cannot show skips it and is refused inside the loop, so a page on which no area gets a
  // copy raises no message.
  if (!notOnImages && !headerContentSize(document, drawing, target, size)) return false;
  for (int i = 1; i <= areas.count; ++i) {
    const int s = headerCopyNumber(document, layout, page, areas.count, i);
    if (s <= 0) continue;
    if (notOnImages) {
      if (drawing.refused)
        drawing.refused(text::translated(platform::gbk(
            kind == document::HeaderKind::Graphic ? "目前不支持页眉图形！" : "目前不支持页眉文件！")));
      return false;
    }
    const gdi::Point o = areaOrigin(r, document, layout, areas, i);
    int x = 0;
    // Centring leaves the left margin out, and right alignment uses it as the distance from the
    // right side. An area 800 wide with a header of 200 and a margin of 20 gives x offsets of 20,
    // 300 and 580 for left, centre and right.
    switch (header.alignment) {
      case 0:
      case 3:
        x = o.x + ml;
        break;
      case 1:
        x = o.x + (areas.width - size.width) / 2;
        break;
      case 2:
        x = o.x + areas.width - ml - size.width;
        break;
      default:
        continue;
    }
    // At position 1 the top margin becomes the distance from the bottom: height 600, margin 20 and
    // a header of 50 put its top at 530.
    const int y = header.position == 1 ? o.y + areas.height - mt - size.height : o.y + mt;
    bool drawn = true;
    if (kind == document::HeaderKind::Text) {
      writeHeaderText(target, {x, y}, header.text, device);
    } else if (kind == document::HeaderKind::Graphic) {
      // The number passed on is the slot number less the skipped slots, so a graphic header
      // follows the label in its column.
      drawn = drawing.graphic(size.graphic, s, {x, y});
    } else {
      drawn = drawing.file(s, {x, y});
    }
    if (!drawn) return false;
  }
  return true;
}

void drawCutLinesOnPrinter(gdi::DeviceContext& dc, const PageLayout& layout,
                           const std::vector<CutSegment>& segments) {
  if (layout.cutLineStyle != 3 && layout.cutLineStyle != 4) return;
  const render::OutputResolution& r = dc.outputResolution();
  // The layout keeps this width in mm, unlike the cut-line length, so it is brought to 0.01 mm
  // here.
  const int width = toPixelDriverDots(r, layout.cutLineWidth * 100.0f);
  const auto colour = static_cast<gdi::Rgb>(layout.cutLineColour);
  for (const CutSegment& segment : segments) {
    // Dotted and solid segments can be mixed in one list, so the pen is chosen anew for each
    // segment.
    const bool dotted = segment.penStyle == kPenDotted;
    // Unlike object lines, dotted cut lines keep the cut-line width too.
    dc.selectPen(gdi::Pen{dotted ? gdi::PenStyle::Dot : gdi::PenStyle::Solid, width, colour});
    dc.moveTo({toPixelDriverDots(r, segment.points[0].x), toPixelDriverDots(r, segment.points[0].y)});
    dc.lineTo({toPixelDriverDots(r, segment.points[1].x), toPixelDriverDots(r, segment.points[1].y)});
  }
}

}  // namespace qb::print
