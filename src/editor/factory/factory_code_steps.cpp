// The factory's steps for codes and data sources. A two-dimensional code is
// encoded at once, its module size fitted to the dragged extent and its box
// sized from the symbol; a linear barcode is fitted by the barcode painter
// and its bar height follows from the box. Data that does not encode still
// makes the object: it keeps the defaults' module size and shows the
// painter's refusal, never a size derived from a module count of zero.
#include <cmath>

#include "barcode/linear/data_check.h"
#include "barcode/symbology_table.h"
#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/symbol_boxes.h"
#include "barcode/twod/two_d_symbologies.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/factory/object_factory_steps.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "editor/sizing/code_module_size.h"
#include "platform/numbers.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::editor {
namespace {

void recordEncodedOptions(document::Code2DSettings& s) {
  switch (s.symbology) {
    case barcode::Symbology::Pdf417:
      s.lastPdf417 = s.pdf417;
      return;
    case barcode::Symbology::QrCode:
    case barcode::Symbology::Gs1QrCode:
      s.lastQr = s.qr;
      return;
    case barcode::Symbology::DataMatrix:
    case barcode::Symbology::Gs1DataMatrix:
      s.lastDataMatrix = s.dataMatrix;
      return;
    case barcode::Symbology::MaxiCode:
      s.lastMaxiCode = s.maxiCode;
      return;
    case barcode::Symbology::MicroPdf417:
      s.lastMicroPdf417 = s.microPdf417;
      return;
    case barcode::Symbology::Aztec:
      s.lastAztec = s.aztec;
      return;
    default:
      return;
  }
}

}  // namespace

std::optional<render::EncodedSymbol> fitCode2DModule(document::LabelObject& o, document::Code2DSettings& s,
                                                     const render::OutputResolution& units) {
  std::optional<render::EncodedSymbol> symbol = render::encodeCode2D(s, s.data);
  o.runtimeFlag = symbol ? 1 : 0;
  const bool dragged = o.points[0].x != o.points[1].x && o.points[0].y != o.points[1].y;
  // MaxiCode has a fixed shape: it is sized whatever its encoder said.
  if (dragged)
    computeModuleSizeFromExtent(s.moduleSize, s.rotation, modulesAcross(s.symbology, symbol), o.points[0].x,
                                o.points[0].y, o.points[1].x, o.points[1].y, units);
  return symbol;
}

void sizeCode2DBox(CanvasEditor& editor, document::LabelObject& o, document::Code2DSettings& s,
                   const std::optional<render::EncodedSymbol>& symbol) {
  if (s.symbology == barcode::Symbology::MaxiCode) {
    sizeMaxiCodeBox(editor, s, o.points[0].x, o.points[0].y, o.points[1].x, o.points[1].y);
  } else if (symbol) {
    float w = 0, h = 0;
    if (render::measureSymbolExtent(*symbol, s.moduleSize * 2.54f, s.rotation, w, h)) {
      o.points[1].x = o.points[0].x + w;
      o.points[1].y = o.points[0].y + h;
    }
  }
}

void makeCode2DObject(FactoryStep& step) {
  document::LabelObject& o = step.object;
  document::Code2DSettings& s = step.defaults.code2d;
  const std::optional<render::EncodedSymbol> symbol =
      fitCode2DModule(o, s, step.editor.design().resolution());
  s.lastData = s.data;
  s.lastModuleSize = s.moduleSize;
  sizeCode2DBox(step.editor, o, s, symbol);
  recordEncodedOptions(s);
  o.setKind(document::ObjectType::Code2D);
  o.code2d() = s;
}

void makeBarcodeObject(FactoryStep& step) {
  document::LabelObject& o = step.object;
  document::BarcodeSettings& b = step.defaults.barcode;
  if (step.click) o.points[1] = {0, 0};
  render::NaturalBox n = render::naturalBoxFrom(o, b, b.affixOn != 0 ? b.prefix + b.data + b.suffix : b.data);
  n.fit = std::fabs(o.points[1].x) > 1e-7 ? 1 : 0;
  // Data the symbology cannot hold has no modules to fit a width to.
  if (!barcode::linearDataEncodable(b.symbology, n.dataText)) n.fit = 0;
  n.units = step.editor.design().resolution();
  render::BarcodePainter& painter = render::barcodePainter();
  painter.computeNaturalBox(n);
  o.points[1] = {n.x2, n.y2};
  b.options.ratio = n.ratio;
  b.options.moduleWidth = n.moduleMils;
  o.setKind(document::ObjectType::Barcode);
  o.barcode() = b;
  const bool eanUpc = barcode::isEanUpc(b.symbology);
  if (!(step.click && eanUpc)) o.barcode().barHeight = painter.computeBarHeight(o);
}

void makeDataSourceObject(FactoryStep& step) {
  step.object.setKind(document::ObjectType::DataSource);
  step.object.dataSource() = step.defaults.dataSource;
}

}  // namespace qb::editor
