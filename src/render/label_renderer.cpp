#include "render/label_renderer.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"
#include "render/barcode/output_units.h"
#include "render/input_frame.h"
#include "render/label_clip.h"
#include "render/object_step.h"
#include "render/object_text_source.h"
#include "render/page_mark_text.h"
#include "render/renderer_shapes.h"
#include "render/symbol_refusal.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::ObjectType;

namespace {

constexpr gdi::Rgb kWhite = 0xFFFFFF;

struct LabelFrame {
  gdi::Rect box;  // the label's box in printer units
  int shape = 0;
  int corner = 0;
};

LabelFrame frameOf(const gdi::OutputResolution& r, const document::LabelDocument& document,
                   const LabelSlot& slot) {
  const auto& page = document.labelPage;
  const float w = page.width * 100.0f, h = page.height * 100.0f;
  // The label keeps its own sides on a landscape roll: the landscape page
  // already turns the device.
  LabelFrame frame;
  frame.box = {toPixelDriverDots(r, slot.labelX), toPixelDriverDots(r, slot.labelY),
               toPixelDriverDots(r, slot.labelX + w), toPixelDriverDots(r, slot.labelY + h)};
  frame.shape = page.shape;
  frame.corner = toPixelDriverDots(r, page.cornerSize * 100.0f);
  return frame;
}

void drawOutline(gdi::DeviceContext& dc, const LabelFrame& frame) {
  const gdi::Rect& r = frame.box;
  switch (frame.shape) {
    case 0:
      dc.rectangle(r);
      break;
    case 1:
      dc.ellipse(r);
      break;
    case 2:
      dc.roundRect(r, {frame.corner, frame.corner});
      break;
    case 3: {
      const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      const std::array<gdi::Point, 4> points{{{cx, r.top}, {r.right, cy}, {cx, r.bottom}, {r.left, cy}}};
      dc.polygon(points);
      break;
    }
    default:
      break;
  }
}

void drawBackground(gdi::DeviceContext& dc, const document::LabelDocument& document,
                    const LabelFrame& frame) {
  const auto& page = document.labelPage;
  if (static_cast<gdi::Rgb>(page.backgroundColour) == kWhite && page.texture == 1) return;
  // The texture is the brush, its lines in the texture colour over the
  // background colour; a rectangle is filled without an outline, the other
  // shapes take an outline in the background colour.
  ShapeFill fill;
  fill.fillColour = page.backgroundColour;
  fill.brushCode = page.texture;
  fill.hatchColour = page.textureColour;
  applyShapeStyle(dc, frame.shape == 0 ? 0 : 1, 0.0f, page.backgroundColour, fill);
  drawOutline(dc, frame);
}

void drawCutMarks(gdi::DeviceContext& dc, const LabelFrame& frame, const LabelSlot& slot) {
  const gdi::Rgb colour = static_cast<gdi::Rgb>(slot.cutLineColour);
  if (slot.cutLineStyle == 1) {
    const int r = toPixelDriverDots(dc.outputResolution(), 20.0f);
    dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, colour});
    dc.selectBrush(gdi::Brush::solid(colour));
    const gdi::Rect& b = frame.box;
    for (gdi::Point c : {gdi::Point{b.left, b.top}, gdi::Point{b.left, b.bottom}, gdi::Point{b.right, b.top},
                         gdi::Point{b.right, b.bottom}})
      dc.ellipse({c.x - r, c.y - r, c.x + r, c.y + r});
  } else if (slot.cutLineStyle == 2) {
    dc.selectPen(gdi::Pen{gdi::PenStyle::Solid,
                          toPixelDriverDots(dc.outputResolution(), slot.cutLineWidth * 100.0f), colour});
    dc.selectBrush(gdi::Brush::null());
    drawOutline(dc, frame);
  }
}

DeviceBox boxOf(const gdi::OutputResolution& r, const document::LabelObject& object, const LabelSlot& slot) {
  return {toPixelDriverDots(r, object.points[0].x + slot.labelX),
          toPixelDriverDots(r, object.points[0].y + slot.labelY),
          toPixelDriverDots(r, object.points[1].x + slot.labelX),
          toPixelDriverDots(r, object.points[1].y + slot.labelY)};
}

}  // namespace

namespace {

enum class ObjectStep { Draw, Leave, Stop };

// The text object i draws with: its computed text for texts, codes and
// barcodes, the data row's value for the objects that take one.
ObjectStep objectText(const document::LabelDocument& document, const data::LabelTexts& texts,
                      const data::LabelContext& context, int i, std::string& text) {
  const document::LabelObject& object = document.objectList[static_cast<size_t>(i - 1)].object;
  if (!takesLabelText(object.objectType()) && !takesRowText(object)) return ObjectStep::Draw;
  data::ContentValue value;
  if (takesLabelText(object.objectType())) {
    if (static_cast<size_t>(i) <= texts.size()) value = texts[static_cast<size_t>(i - 1)];
  } else if (context.row) {
    // The data row's value; its markers act as a text's.
    value = context.row->objectValue(i);
  }
  if (value.isStop()) return ObjectStep::Stop;
  // A page image still draws a picture whose row names no file: it reads
  // none, and still marks the page.
  const bool marksPage =
      context.device == data::OutputDevice::Bitmap && object.objectType() == ObjectType::Picture;
  if (marksPage ? value.isSkip() : !value.drawn()) return ObjectStep::Leave;
  text = value.text;
  return ObjectStep::Draw;
}

// A linear barcode's data that fails its check is fixed, skipped or ends the
// job as the slot's check says; the fixed data replaces `text`.
ObjectStep checkedBarcodeData(const document::LabelObject& object, int index, const LabelSlot& slot,
                              std::string& text) {
  if (object.objectType() != ObjectType::Barcode || !slot.barcodeCheck || !*slot.barcodeCheck)
    return ObjectStep::Draw;
  const barcode::BarcodeCheckResult result =
      barcode::barcodeDataCheck(object.barcode().symbology, text, object.barcode().gs1Layout);
  if (result.accepted) return ObjectStep::Draw;
  switch ((*slot.barcodeCheck)(result, index)) {
    case BarcodeCheckAction::Fix:
      text = result.correctedData;
      return ObjectStep::Draw;
    case BarcodeCheckAction::Skip:
      return ObjectStep::Leave;
    case BarcodeCheckAction::End:
      break;
  }
  return ObjectStep::Stop;
}

// A code that cannot print as the label asks (data that makes no symbol, a
// symbol past the label's edge) is left out or ends the job as the slot's
// check says: nothing is fixed, a wrong symbol is never printed. The
// symbol it encoded is kept for drawing.
ObjectStep checkedSymbol(const document::LabelDocument& document, const document::LabelObject& object,
                         int index, const LabelSlot& slot, const std::string& text,
                         std::shared_ptr<const EncodedSymbol>& symbol) {
  if (!slot.barcodeCheck || !*slot.barcodeCheck) return ObjectStep::Draw;
  SymbolSettle settled = settleSymbol(document, object, text, slot.units);
  symbol = std::move(settled.symbol);
  if (!settled.refusal) return ObjectStep::Draw;
  symbol.reset();
  return (*slot.barcodeCheck)(*settled.refusal, index) == BarcodeCheckAction::End ? ObjectStep::Stop
                                                                                  : ObjectStep::Leave;
}

// Settles object `i` of the label: whether it draws, and with which text.
ObjectStep settleObject(const document::LabelDocument& document, const data::LabelTexts& texts,
                        const data::LabelContext& context, const LabelSlot& slot, int i,
                        SettledLabel::Object& settled) {
  const document::LabelObject& object = document.objectList[static_cast<size_t>(i - 1)].object;
  std::string& text = settled.text;
  const ObjectStep step = objectText(document, texts, context, i, text);
  if (step != ObjectStep::Draw) return step;
  std::string* mark = slot.firstOnPage ? slot.firstMarkText : slot.lastMarkText;
  if (i == document.labelSettings.pageNumbers.markObjectIndex && mark) {
    if (auto markText = pageMarkText(object, text, document.currentFilePath)) *mark = std::move(*markText);
  }
  const ObjectStep checked = checkedBarcodeData(object, i, slot, text);
  if (checked != ObjectStep::Draw) return checked;
  return checkedSymbol(document, object, i, slot, text, settled.symbol);
}

void drawSettledObject(gdi::DeviceContext& page, const document::LabelDocument& document,
                       const LabelSlot& slot, data::OutputDevice device, const SettledLabel::Object& settled,
                       const DrawingRun& run) {
  const int i = settled.index;
  const document::LabelObject& object = document.objectList[static_cast<size_t>(i - 1)].object;
  const DeviceBox box = boxOf(page.outputResolution(), object, slot);
  drawObjectStep(page, document, object, box, {slot.labelX, slot.labelY, 0, 0}, settled.text, i,
                 CaptionBox::Measured, run, settled.symbol.get());
  markInputAtPrint(page, object, box, device);
}

}  // namespace

SettledLabel settleLabel(const document::LabelDocument& document, const data::LabelTexts& texts,
                         const data::LabelContext& context, const LabelSlot& slot,
                         const SettleInterrupt& interrupt) {
  SettledLabel settled;
  settled.device = context.device;
  const int count = static_cast<int>(document.objectList.size());
  for (int i = 1; i <= count; ++i) {
    if (interrupt && interrupt()) {
      settled.outcome = LabelOutcome::Stopped;
      break;
    }
    const data::ObjectFilter filter = data::filterObject(document, i, context);
    if (filter == data::ObjectFilter::EndPass) break;
    if (filter == data::ObjectFilter::Skip) continue;
    SettledLabel::Object object{i, {}, {}};
    const ObjectStep step = settleObject(document, texts, context, slot, i, object);
    if (step == ObjectStep::Stop) {
      settled.outcome = LabelOutcome::Stopped;
      break;
    }
    if (step == ObjectStep::Draw) settled.objects.push_back(std::move(object));
  }
  return settled;
}

void drawSettledLabel(gdi::DeviceContext& page, const document::LabelDocument& document,
                      const SettledLabel& label, const LabelSlot& slot, const DrawingRun& run) {
  const LabelFrame frame = frameOf(page.outputResolution(), document, slot);
  const int saved = page.saveDc();
  // The background and every object are cut at the label's shape.
  clipToLabelOutline(page, {frame.box, frame.shape, frame.corner});
  drawBackground(page, document, frame);
  for (const SettledLabel::Object& object : label.objects)
    drawSettledObject(page, document, slot, label.device, object, run);
  if (label.outcome == LabelOutcome::Drawn) {
    // The marks sit on the label's box, outside a shaped label's outline.
    page.setClipRegion(std::nullopt);
    drawCutMarks(page, frame, slot);
  }
  page.restoreDc(saved);
}

LabelOutcome renderLabelToPrinter(gdi::DeviceContext& page, const document::LabelDocument& document,
                                  const data::LabelTexts& texts, const data::LabelContext& context,
                                  const LabelSlot& slot, const DrawingRun& run) {
  const SettledLabel settled = settleLabel(document, texts, context, slot);
  drawSettledLabel(page, document, settled, slot, run);
  return settled.outcome;
}

SettledHeaderGraphic settleHeaderGraphic(const document::LabelDocument& document,
                                         const data::LabelTexts& texts, const data::LabelContext& context,
                                         int index) {
  SettledHeaderGraphic settled;
  settled.device = context.device;
  if (index < 1 || index > static_cast<int>(document.objectList.size())) return settled;
  switch (objectText(document, texts, context, index, settled.text)) {
    case ObjectStep::Draw:
      settled.step = SettledHeaderGraphic::Step::Draw;
      break;
    case ObjectStep::Leave:
      settled.step = SettledHeaderGraphic::Step::Leave;
      break;
    case ObjectStep::Stop:
      break;
  }
  return settled;
}

bool drawSettledHeaderGraphic(gdi::DeviceContext& page, const document::LabelDocument& document, int index,
                              const SettledHeaderGraphic& settled, gdi::Point topLeft,
                              const DrawingRun& run) {
  if (settled.step == SettledHeaderGraphic::Step::Stop) return false;
  if (settled.step == SettledHeaderGraphic::Step::Leave) return true;
  const document::LabelObject& object = document.objectList[static_cast<size_t>(index - 1)].object;
  const gdi::OutputResolution& r = page.outputResolution();
  const DeviceBox box{topLeft.x, topLeft.y, topLeft.x + toPixelDriverDots(r, headerObjectWidth(object)),
                      topLeft.y + toPixelDriverDots(r, headerObjectHeight(object))};
  const int saved = page.saveDc();
  // Points of curves and polygons keep their place relative to the
  // object's first corner.
  const LabelOrigin origin{0.0f, 0.0f, topLeft.x - toPixelDriverDots(r, object.points[0].x),
                           topLeft.y - toPixelDriverDots(r, object.points[0].y)};
  drawObjectStep(page, document, object, box, origin, settled.text, index, CaptionBox::Stored, run);
  markInputAtPrint(page, object, box, settled.device);
  page.restoreDc(saved);
  return true;
}

float headerObjectWidth(const document::LabelObject& object) {
  return std::trunc(object.points[1].x - object.points[0].x);
}

float headerObjectHeight(const document::LabelObject& object) {
  return std::trunc(object.points[1].y - object.points[0].y);
}

}  // namespace qb::render
