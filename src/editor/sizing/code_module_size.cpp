#include "editor/sizing/code_module_size.h"

#include <cmath>

#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/symbol_boxes.h"
#include "barcode/twod/two_d_symbologies.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/code_2d_bindings.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "platform/ui/control_events.h"
#include "render/barcode/output_units.h"

namespace qb::editor {
namespace {

bool alongX(int rotation) { return rotation == 0 || rotation == 180; }

// How a code's box follows from its module size.
enum class Sizing { Symbol, MaxiCode, WantedBox, Untouched };

Sizing sizingOf(barcode::Symbology symbology) {
  switch (symbology) {
    case barcode::Symbology::Pdf417:
    case barcode::Symbology::QrCode:
    case barcode::Symbology::DataMatrix:
    case barcode::Symbology::MicroPdf417:
    case barcode::Symbology::Aztec:
    case barcode::Symbology::Gs1QrCode:
    case barcode::Symbology::Gs1DataMatrix:
      return Sizing::Symbol;
    case barcode::Symbology::MaxiCode:
      return Sizing::MaxiCode;
    case barcode::Symbology::Reserved105:
    case barcode::Symbology::Reserved107:
    case barcode::Symbology::Reserved108:
      return Sizing::WantedBox;
    default:
      return Sizing::Untouched;
  }
}

}  // namespace

float modulesAcross(barcode::Symbology symbology, const std::optional<render::EncodedSymbol>& symbol) {
  if (symbology == barcode::Symbology::MaxiCode) return kMaxiCodeModules;
  if (!symbol) return 0;
  using Kind = render::EncodedSymbol::Kind;
  if (symbol->kind == Kind::SquareMatrix || symbol->kind == Kind::RectMatrix) return float(symbol->width);
  if (symbol->kind == Kind::MaxiCode) return kMaxiCodeModules;
  if (symbol->rows.empty()) return 0;
  return float(barcode::runRowModules(symbol->rows.front()));
}

bool computeModuleSizeFromExtent(float& moduleMils, int rotation, float modules, float x1, float y1, float x2,
                                 float y2, const render::OutputResolution& units) {
  if (!(modules > 0)) return false;
  const double extent = alongX(rotation) ? std::fabs(double(x2) - x1) : std::fabs(double(y2) - y1);
  const double mils = platform::roundHalfAway(extent / modules / 2.54, 3);
  moduleMils = render::snapModuleWidthToPrinterDots(units, float(mils));
  return true;
}

void sizeMaxiCodeBox(CanvasEditor& editor, document::Code2DSettings& code, float x1, float y1, float& x2,
                     float& y2) {
  const bool fixed = code.maxiCode.fixedSize != 0;
  barcode::computeMaxiCodeBox(code.moduleSize, code.rotation, x1, y1, x2, y2, fixed,
                              editor.document().labelSettings.pixelDriver != 0);
  if (fixed && editor.attached()) {
    platform::SuppressControlEvents suppressed;
    showMember(editor.controls(), code2DModuleSizeBinding(), code);
  }
}

void resize2DCodeModules(CanvasEditor& editor, int index, float& x1, float& y1, float& x2, float& y2) {
  document::LabelDocument& doc = editor.document();
  if (index < 1 || index > int(doc.objectList.size())) return;
  document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
  document::Code2DSettings& code = o.code2d();
  const Sizing sizing = sizingOf(code.symbology);
  if (sizing == Sizing::Untouched) return;
  if (sizing != Sizing::WantedBox) {
    std::optional<render::EncodedSymbol> symbol;
    if (sizing == Sizing::Symbol) symbol = render::encodeCode2D(code, code.data);
    // A code that encodes to nothing has no module count: it keeps its module and takes the wanted box.
    if (computeModuleSizeFromExtent(code.moduleSize, code.rotation, modulesAcross(code.symbology, symbol), x1,
                                    y1, x2, y2, editor.design().resolution())) {
      float w = 0, h = 0;
      if (sizing == Sizing::MaxiCode) {
        sizeMaxiCodeBox(editor, code, x1, y1, x2, y2);
      } else if (render::measureSymbolExtent(*symbol, code.moduleSize * 2.54f, code.rotation, w, h)) {
        x2 = x1 + w;
        y2 = y1 + h;
      }
    }
  }
  o.points = {document::DocPoint{x1, y1}, document::DocPoint{x2, y2}};
}

}  // namespace qb::editor
