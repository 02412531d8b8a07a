#include "render/bitmap_label_renderer.h"

#include <algorithm>

#include "platform/numbers.h"
#include "render/barcode/output_units.h"
#include "render/bitmap_code_steps.h"
#include "render/bitmap_renderer_steps.h"
#include "render/bitmap_text_step.h"
#include "render/label_clip.h"
#include "render/pixel_driver_units.h"
#include "render/renderer_paragraph.h"
#include "render/renderer_picture.h"

namespace qb::render {

namespace {

namespace gdi = platform::gdi;
using document::ObjectType;

struct LabelBox {
  PixelBox box;
  int shape = 0;
  int corner = 0;  // pixels, rounded-rectangle labels
};

LabelBox labelBoxOf(const OutputResolution& r, const document::LabelDocument& document,
                    const BitmapLabelSlot& slot) {
  const auto& page = document.labelPage;
  LabelBox label;
  label.box = {static_cast<float>(toOutputPixels(r, slot.labelX)),
               static_cast<float>(toOutputPixels(r, slot.labelY)),
               static_cast<float>(toOutputPixels(r, slot.labelX + 100.0 * page.width)),
               static_cast<float>(toOutputPixels(r, slot.labelY + 100.0 * page.height))};
  label.shape = page.shape;
  label.corner = page.shape == 2 ? toOutputPixels(r, 100.0 * page.cornerSize) : 0;
  return label;
}

gdi::Rect rectOf(const PixelBox& b) {
  const int x1 = platform::truncToInt(b.x1), y1 = platform::truncToInt(b.y1);
  const int x2 = platform::truncToInt(b.x2), y2 = platform::truncToInt(b.y2);
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The label's outline shape, filled or as a frame with the current style.
void drawOutline(RasterSurface& page, const LabelBox& label, bool filled) {
  const gdi::Rect r = rectOf(label.box);
  switch (label.shape) {
    case 0:
      if (filled)
        page.fillRect(r.left, r.top, r.right, r.bottom);
      else
        page.drawRectangle(r.left, r.top, r.right, r.bottom, false);
      break;
    case 1:
      page.drawEllipse(r.left, r.top, r.right, r.bottom, filled);
      break;
    case 2:
      page.drawRoundRect(r.left, r.top, r.right, r.bottom, label.corner, label.corner, filled);
      break;
    case 3: {
      const auto points =
          RasterSurface::diamondPoints(label.box.x1, label.box.y1, label.box.x2, label.box.y2);
      page.drawPolygon(points, 4);
      break;
    }
    default:
      break;
  }
}

bool knownShape(int shape) { return shape >= 0 && shape <= 3; }

// The outline as the clip, then the background in it.
void drawBackground(RasterSurface& page, const document::LabelDocument& document, const LabelBox& label) {
  if (!knownShape(label.shape)) return;
  if (page.dc())
    clipToLabelOutline(*page.dc(), {rectOf(label.box), label.shape, label.corner}, {.deviceUnits = true});
  const auto& lp = document.labelPage;
  if (static_cast<Rgb>(lp.backgroundColour) == 0xFFFFFF && lp.texture == 1) return;
  DrawStyle style;
  style.penStyle = 0;
  style.filled = true;
  // Fill patterns are not drawn on bitmaps: a texture paints its colour.
  style.fillColor = static_cast<Rgb>(lp.texture == 1 ? lp.backgroundColour : lp.textureColour);
  style.textBackColor = static_cast<Rgb>(lp.backgroundColour);
  if (*style.fillColor == gdi::kNoColor) return;
  page.applyDrawStyle(style);
  drawOutline(page, label, true);
}

void drawCutMarks(RasterSurface& page, const LabelBox& label, const BitmapLabelSlot& slot) {
  const Rgb colour = static_cast<Rgb>(slot.cutLineColour);
  DrawStyle style;
  style.penWidthMm = slot.cutLineWidth;
  style.penColor = colour;
  if (slot.cutLineStyle == 1) {
    style.penStyle = 0;
    style.filled = true;
    style.fillColor = colour;
    page.applyDrawStyle(style);
    const int r = toOutputPixels(page.outputResolution(), 30);
    const gdi::Rect b = rectOf(label.box);
    for (gdi::Point c : {gdi::Point{b.left, b.top}, gdi::Point{b.left, b.bottom}, gdi::Point{b.right, b.top},
                         gdi::Point{b.right, b.bottom}})
      page.drawEllipse(c.x - r, c.y - r, c.x + r, c.y + r, true);
  } else if (slot.cutLineStyle == 2) {
    style.penStyle = 1;
    style.filled = false;
    style.fillColor = gdi::kNoColor;
    style.textBackColor = gdi::kNoColor;
    page.applyDrawStyle(style);
    drawOutline(page, label, false);
  }
}

void clipToPage(RasterSurface& page, const BitmapLabelSlot& slot) {
  float w = slot.pageWidth, h = slot.pageHeight;
  if (slot.orientation == 1) std::swap(w, h);
  // The page's rectangle replaces the label's outline.
  if (page.dc())
    page.dc()->setClipRegion(
        gdi::ClipRegion::rectangle(gdi::Rect{0, 0, toOutputPixels(page.outputResolution(), 10.0 * w),
                                             toOutputPixels(page.outputResolution(), 10.0 * h)}));
}

PixelBox pixelBoxOf(const OutputResolution& r, const document::LabelObject& object,
                    const BitmapLabelSlot& slot) {
  return {static_cast<float>(toOutputPixels(r, object.points[0].x + double{slot.labelX})),
          static_cast<float>(toOutputPixels(r, object.points[0].y + double{slot.labelY})),
          static_cast<float>(toOutputPixels(r, object.points[1].x + double{slot.labelX})),
          static_cast<float>(toOutputPixels(r, object.points[1].y + double{slot.labelY}))};
}

// Paragraphs and pictures are the printer's steps, drawn in page pixels.
void drawPrinterStep(RasterSurface& page, const document::LabelDocument& document,
                     const document::LabelObject& object, const PixelBox& box, const std::string& text,
                     int index, const DrawingRun& run) {
  if (!page.dc()) return;
  PixelDriverUnits pixels(*page.dc());
  const DeviceBox device{platform::truncToInt(box.x1), platform::truncToInt(box.y1),
                         platform::truncToInt(box.x2), platform::truncToInt(box.y2)};
  if (object.objectType() == ObjectType::Paragraph)
    drawParagraphStep(*page.dc(), document, index, device, paragraphSourceLines(object.paragraph(), text));
  else
    drawPictureStep(*page.dc(), object, device, document.currentFilePath, text, run);
}

void drawObject(RasterSurface& page, const document::LabelDocument& document,
                const document::LabelObject& object, const BitmapLabelSlot& slot, const std::string& text,
                int index, const DrawingRun& run) {
  PixelBox box = pixelBoxOf(page.outputResolution(), object, slot);
  const CodeWay way = document.labelSettings.pixelDriver == 1 ? CodeWay::Direct : CodeWay::Scratch;
  switch (object.objectType()) {
    case ObjectType::Paragraph:
    case ObjectType::Picture:
      drawPrinterStep(page, document, object, box, text, index, run);
      break;
    case ObjectType::Line:
      drawLineBitmap(page, object, box);
      break;
    case ObjectType::Curve:
    case ObjectType::Polygon:
      drawPointShapeBitmap(page, object, platform::truncToInt(slot.labelX),
                           platform::truncToInt(slot.labelY));
      break;
    case ObjectType::Circle:
    case ObjectType::Rectangle:
    case ObjectType::FilledRectangle:
    case ObjectType::Diamond:
      drawShapeBitmap(page, object, box);
      break;
    case ObjectType::Text:
      drawTextBitmap(page, object, slot.labelX, slot.labelY, text, run);
      break;
    case ObjectType::Barcode:
      drawBarcodeBitmap(page, object, box, text, way);
      break;
    case ObjectType::Code2D:
      drawCode2DBitmap(page, object, box, text, way);
      break;
    default:
      break;
  }
}

}  // namespace

void drawSettledLabelOnBitmap(RasterSurface& page, const document::LabelDocument& document,
                              const SettledLabel& label, const BitmapLabelSlot& slot, const DrawingRun& run) {
  const LabelBox box = labelBoxOf(page.outputResolution(), document, slot);
  drawBackground(page, document, box);
  for (const SettledLabel::Object& object : label.objects)
    drawObject(page, document, document.objectList[static_cast<size_t>(object.index - 1)].object, slot,
               object.text, object.index, run);
  if (label.outcome == LabelOutcome::Stopped) return;
  clipToPage(page, slot);
  drawCutMarks(page, labelBoxOf(page.outputResolution(), document, slot), slot);
}

LabelOutcome renderLabelToBitmap(RasterSurface& page, const document::LabelDocument& document,
                                 const data::LabelTexts& texts, const data::LabelContext& context,
                                 const BitmapLabelSlot& slot, const BitmapLabelEvents& events,
                                 const DrawingRun& run) {
  LabelSlot unchecked = slot;
  unchecked.barcodeCheck = nullptr;
  const SettledLabel settled = settleLabel(document, texts, context, unchecked, [&] {
    if (events.cancelled && events.cancelled()) return true;
    if (events.processEvents) events.processEvents();
    return false;
  });
  drawSettledLabelOnBitmap(page, document, settled, slot, run);
  return settled.outcome;
}

}  // namespace qb::render
