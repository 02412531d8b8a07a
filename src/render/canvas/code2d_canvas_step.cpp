#include "render/canvas/code2d_canvas_step.h"

#include <algorithm>
#include <cmath>

#include "barcode/twod/device_symbol_canvas.h"
#include "barcode/twod/two_d_symbologies.h"
#include "render/barcode/code2d_caption.h"
#include "render/barcode/code2d_text_layout.h"
#include "render/barcode/device_linear_target.h"
#include "render/canvas/canvas_units.h"
#include "render/canvas/code2d_boxes.h"
#include "render/symbol_refusal.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

constexpr float kFrameMargin = 50.0f;

// What the encoding depends on: the data and the symbology's options, not
// the rotation, colours, caption or the working members of the last draw.
document::Code2DSettings encodingKey(const document::Code2DSettings& s) {
  document::Code2DSettings key;
  key.symbology = s.symbology;
  key.pdf417 = s.pdf417;
  key.qr = s.qr;
  key.dataMatrix = s.dataMatrix;
  key.maxiCode = s.maxiCode;
  key.microPdf417 = s.microPdf417;
  key.aztec = s.aztec;
  key.gs1Layout = s.gs1Layout;
  return key;
}

// The codes with an encoder and a drawer (every listed one).
bool symbolDrawn(barcode::Symbology symbology) { return barcode::findTwoDSymbology(symbology) != nullptr; }

void drawSymbol(const CanvasStepContext& context, const EncodedSymbol& symbol,
                const document::Code2DSettings& s, const CanvasBox& box) {
  const double perPixel = canvasPixelsPerUnit();
  barcode::SymbolPlacement placement;
  placement.moduleMils = s.moduleSize > 0.0f ? s.moduleSize : 10.0f;
  placement.rotation = s.rotation;
  // Each module at its exact length in screen pixels, as the printed page
  // has it (12 mils at 100 % are 1.152 pixels): the modules' edges fall on
  // the pixels their places fall in, so the symbol shows at the size it
  // prints. Modules rounded to whole pixels would draw a 144-module symbol
  // 5 mm short of its box at 100 % and past it at 150 %. A module is never
  // less than the pixel the screen can show it in.
  placement.moduleOverride =
      static_cast<float>(std::max(1.0, placement.moduleMils * 2.54 * context.zoom * perPixel));
  placement.x1 = static_cast<float>(std::lround(box.x1 * perPixel));
  placement.y1 = static_cast<float>(std::lround(box.y1 * perPixel));
  placement.x2 = static_cast<float>(std::lround(box.x2 * perPixel));
  placement.y2 = static_cast<float>(std::lround(box.y2 * perPixel));
  placement.barColor = static_cast<barcode::WinColor>(s.moduleColour);
  placement.background = static_cast<barcode::WinColor>(s.backgroundColour);
  gdi::DeviceContext& dc = context.canvas.dc();
  const int saved = dc.saveDc();
  dc.setMapMode(gdi::MapMode::Text);
  dc.setWindowOrg({0, 0});
  dc.setViewportOrg({0, 0});
  barcode::DeviceSymbolCanvas target(dc);
  drawEncodedSymbol(target, symbol, placement, &s.multiColour);
  dc.restoreDc(saved);
}

}  // namespace

CanvasBox CanvasStepContext::boxOf(const document::LabelObject& object) const {
  const auto map = [this](double v, double origin) { return static_cast<float>(v * zoom + origin); };
  return {map(object.points[0].x, originX), map(object.points[0].y, originY),
          map(object.points[1].x, originX), map(object.points[1].y, originY)};
}

void drawCode2DOnCanvas(const CanvasStepContext& context, int i, document::LabelObject& copy) {
  document::LabelObject& stored = context.document.objectList[static_cast<size_t>(i - 1)].object;
  const document::Code2DSettings& s = copy.code2d();
  CanvasBox box = context.boxOf(stored);
  Code2DSymbolCache local;
  Code2DSymbolCache& cache = context.codes ? *context.codes : local;
  Code2DSymbolCache::Entry& entry = cache.entry(i);
  if (symbolDrawn(s.symbology)) {
    const document::Code2DSettings key = encodingKey(s);
    // A failed encoding is tried again at every redraw, so that corrected
    // data shows its symbol at once.
    if (!(entry.options == key) || entry.data != s.data || stored.runtimeFlag == 0 || !entry.symbol) {
      entry.options = key;
      entry.data = s.data;
      entry.symbol = encodeCode2D(s, s.data);
      entry.measured = false;
      ++cache.encodings;
      stored.runtimeFlag = entry.symbol ? 1 : 0;
    }
    if (stored.runtimeFlag != 0 && entry.symbol) {
      if (!entry.measured || entry.moduleSize != s.moduleSize) {
        if (fitCode2DBox(stored, *entry.symbol, s.moduleSize, s.rotation)) box = context.boxOf(stored);
        entry.measured = true;
        entry.moduleSize = s.moduleSize;
      }
      drawSymbol(context, *entry.symbol, s, box);
    }
  }
  context.canvas.useCanvasUnits();
  // The marks and the handles' hit test surround a captioned code by this
  // box, kept in document units from the canvas's corner.
  DeviceLinearTarget caption(context.canvas.dc(), kHundredthsMmPerPoint);
  const CaptionUnits units = canvasCaptionUnits(static_cast<float>(context.zoom));
  if (s.textSettings.show == 1 && context.zoom > 0.0) {
    // The box of symbol and text, and the text band's size.
    CanvasBox outer = box;
    Code2DTextArea area;
    if (code2DHasCaption(s.symbology))
      layoutCode2DText(caption, code2DCaptionText(s, s.data), s.textSettings, s.rotation, outer.x1, outer.y1,
                       outer.x2, outer.y2, area, units);
    const auto unzoomed = [&](float v) { return static_cast<float>(v / context.zoom); };
    stored.code2d().outerBox = {{unzoomed(outer.x1), unzoomed(outer.y1)},
                                {unzoomed(outer.x2), unzoomed(outer.y2)},
                                {unzoomed(area.width), unzoomed(area.height)}};
  }
  if (s.symbology != barcode::Symbology::MaxiCode)
    drawCode2DObjectCaption(caption, s, s.data, {box.x1, box.y1, box.x2, box.y2}, units);
  if (s.contentMode > 0) {
    drawVariableFrame(context.canvas, box, kFrameMargin);
    if (s.contentMode == 1 && context.settings.dataSourceDisplay == 1)
      writeCentredName(context.canvas, box, s.source.fieldName);
  }
  if (symbolDrawn(s.symbology) && stored.runtimeFlag == 0)
    drawFailurePicture(context.canvas, box);
  else if (symbolDrawn(s.symbology) && objectRunsOffLabel(stored, context.document.labelPage))
    drawOffLabelMark(context.canvas, box);
}

}  // namespace qb::render
