#include "render/barcode/barcode_picture_export.h"

#include "barcode/symbology_table.h"
#include "barcode/twod/maxicode_drawer.h"
#include "barcode/twod/symbol_boxes.h"
#include "barcode/twod/symbol_drawers.h"
#include "barcode/twod/two_d_symbologies.h"
#include "platform/numbers.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/code2d_caption.h"
#include "render/barcode/multicolour.h"
#include "render/barcode/output_rules.h"
#include "render/barcode/output_units.h"
#include "render/barcode/vector_targets.h"

namespace qb::render {

namespace {

using platform::truncToInt;

std::string withAffixes(int on, const std::string& prefix, const std::string& data,
                        const std::string& suffix) {
  return on == 1 ? prefix + data + suffix : data;
}

void loadState(BarcodeExportState& s, const document::LabelObject& o, const std::string& data) {
  s.symbolBox = {0, 0, o.points[1].x - o.points[0].x, o.points[1].y - o.points[0].y};
  if (o.objectType() == document::ObjectType::Barcode) {
    const document::BarcodeSettings& b = o.barcode();
    s.symbology = b.symbology;
    s.text = withAffixes(b.affixOn, b.prefix, b.data, b.suffix);
    s.rotation = b.rotation;
    s.barColour = static_cast<WinColor>(b.barColour);
    s.backgroundColour = static_cast<WinColor>(b.backgroundColour);
  } else {
    const document::Code2DSettings& c = o.code2d();
    s.symbology = c.symbology;
    s.text = withAffixes(c.affixOn, c.prefix, c.data, c.suffix);
    s.rotation = c.rotation;
    s.barColour = static_cast<WinColor>(c.moduleColour);
    s.backgroundColour = static_cast<WinColor>(c.backgroundColour);
  }
  if (!data.empty()) s.text = data;
  if (s.backgroundColour == kTransparent) s.backgroundColour = 0xFFFFFF;
}

// The run rows stored in the object, with every row of the same module width.
bool storedRows(const document::Code2DSettings& c, barcode::ModuleRunRows& rows) {
  rows.assign(c.encodedRows.begin(), c.encodedRows.end());
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return !rows.empty();
}

// A stored matrix is drawn only when it holds the modules its size states.
bool matrixFits(const std::string& matrix, int width, int rows) {
  return width > 0 && rows > 0 && matrix.size() == static_cast<size_t>(width) * static_cast<size_t>(rows);
}

struct Code2DDrawing {
  enum Kind { None, RunRows, RunRowsMatrix, Square, Rect, Maxi } kind = None;
  barcode::ModuleRunRows rows;
  int rowHeight = 1;
  const std::string* matrix = nullptr;
  int width = 0;
  int height = 0;
};

Code2DDrawing storedSymbol(const document::Code2DSettings& c) {
  Code2DDrawing d;
  switch (c.symbology) {
    case barcode::Symbology::Pdf417:
    case barcode::Symbology::MicroPdf417:
      if (storedRows(c, d.rows)) d.kind = Code2DDrawing::RunRows;
      d.rowHeight =
          std::max(1, c.symbology == barcode::Symbology::Pdf417 ? c.pdf417.aspect : c.microPdf417.aspect);
      break;
    case barcode::Symbology::DataMatrix:
      if (storedRows(c, d.rows)) d.kind = Code2DDrawing::RunRowsMatrix;
      break;
    case barcode::Symbology::MaxiCode:
      if (storedRows(c, d.rows) && d.rows.size() == 33) d.kind = Code2DDrawing::Maxi;
      break;
    case barcode::Symbology::QrCode:
    case barcode::Symbology::Gs1QrCode:
      d.matrix = &c.qr.matrix;
      d.width = d.height = c.qr.matrixSize;
      if (matrixFits(c.qr.matrix, d.width, d.height)) d.kind = Code2DDrawing::Square;
      break;
    case barcode::Symbology::Aztec:
      d.matrix = &c.aztec.matrix;
      d.width = d.height = c.aztec.matrixSize;
      if (matrixFits(c.aztec.matrix, d.width, d.height)) d.kind = Code2DDrawing::Square;
      break;
    case barcode::Symbology::Gs1DataMatrix:
      d.matrix = &c.dataMatrix.matrix;
      d.width = c.dataMatrix.matrixWidth;
      d.height = c.dataMatrix.matrixRows;
      if (matrixFits(c.dataMatrix.matrix, d.width, d.height)) d.kind = Code2DDrawing::Rect;
      break;
    default:
      break;
  }
  return d;
}

void measureCode2D(BarcodeExportState& s, const document::LabelObject& o, const Code2DDrawing& d) {
  const document::Code2DSettings& c = o.code2d();
  float mils = c.moduleSize;
  float x2 = 0, y2 = 0;
  switch (d.kind) {
    case Code2DDrawing::RunRows:
      barcode::measureRunRowsSymbolBox(mils, d.rowHeight, s.rotation, d.rows, 0, 0, x2, y2);
      break;
    case Code2DDrawing::RunRowsMatrix:
      barcode::measureRunRowsMatrixBox(mils, s.rotation, d.rows, 0, 0, x2, y2);
      break;
    case Code2DDrawing::Square:
      barcode::measureSquareMatrixBox(mils, d.width, 0, 0, x2, y2);
      break;
    case Code2DDrawing::Rect:
      barcode::measureRectMatrixBox(mils, s.rotation, d.width, d.height, 0, 0, x2, y2);
      break;
    case Code2DDrawing::Maxi:
      barcode::computeMaxiCodeBox(mils, s.rotation, 0, 0, x2, y2, c.maxiCode.fixedSize != 0,
                                  s.units.pixelDriver);
      break;
    case Code2DDrawing::None:
      break;
  }
  s.symbolBox = {0, 0, x2, y2};
  s.outerWidth = x2;
  s.outerHeight = y2;
}

void layoutCaption(BarcodeExportState& s, const document::Code2DSettings& c) {
  const std::vector<std::string> lines = splitCaptionLines(code2DCaptionText(c, s.text), c.textSettings);
  if (c.textSettings.show == 0 || lines.empty()) return;
  VectorSurface scratch;
  scratch.beginMetafile(
      std::nullopt, false,
      {0, 0, truncToInt(s.symbolBox.x2 - s.symbolBox.x1), truncToInt(s.symbolBox.y2 - s.symbolBox.y1)});
  VectorLinearTarget measuring(scratch);
  document::FontSpec font = c.textSettings.font;
  font.escapement = s.rotation == 180 ? 1800 : s.rotation == 90 ? 2700 : s.rotation == 270 ? 900 : 0;
  measuring.setFont(font);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, measuring.textWidth(line));
  layoutExportCaption(c.textSettings, s.rotation, static_cast<int>(lines.size()), measuring.textHeight("a"),
                      widest, s.symbolBox, s.outerWidth, s.outerHeight);
  scratch.endMetafile({}, false);
}

void drawCode2D(VectorSurface& surface, const BarcodeExportState& s, const document::LabelObject& o,
                const Code2DDrawing& d) {
  VectorSymbolCanvas canvas(surface);
  barcode::SymbolPlacement p;
  p.moduleMils = o.code2d().moduleSize;
  p.rotation = s.rotation;
  p.x1 = s.symbolBox.x1;
  p.y1 = s.symbolBox.y1;
  p.x2 = s.symbolBox.x2;
  p.y2 = s.symbolBox.y2;
  p.barColor = s.barColour;
  p.background = s.backgroundColour;
  barcode::paintSymbolBackground(canvas, p);
  canvas.setPenStyle(barcode::PenStyle::None);
  const std::span<const uint8_t> bytes =
      d.matrix
          ? std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(d.matrix->data()), d.matrix->size())
          : std::span<const uint8_t>();
  switch (d.kind) {
    case Code2DDrawing::RunRows:
      barcode::drawRunRowsSymbol(canvas, d.rows, d.rowHeight, p);
      break;
    case Code2DDrawing::RunRowsMatrix:
      barcode::drawRunRowsMatrix(canvas, d.rows, p);
      break;
    case Code2DDrawing::Rect:
      barcode::drawModuleMatrixRect(canvas, bytes, d.width, d.height, p);
      break;
    case Code2DDrawing::Maxi:
      barcode::drawMaxiCode(canvas, d.rows, p);
      break;
    case Code2DDrawing::Square: {
      barcode::MulticolorPicker picker;
      // Finder rings belong to QR symbols only.
      if ((s.symbology == barcode::Symbology::QrCode || s.symbology == barcode::Symbology::Gs1QrCode) &&
          o.code2d().multiColour.enabled == 1) {
        const auto regions = buildColorRegions(o.code2d().multiColour, d.width);
        picker = [&o, regions](int column, int row, WinColor fallback, int side, int& flag) {
          const ModuleColor m = pickModuleColor(o.code2d().multiColour, regions, column, row, side, fallback);
          flag = static_cast<int>(m.finder);
          return m.color;
        };
      }
      barcode::drawModuleMatrix(canvas, bytes, d.width, p, picker);
      break;
    }
    case Code2DDrawing::None:
      break;
  }
  VectorLinearTarget text(surface);
  drawCode2DObjectCaption(text, o.code2d(), s.text, s.symbolBox);
}

void drawLinear(VectorSurface& surface, const BarcodeExportState& s, const document::LabelObject& o) {
  VectorLinearTarget target(surface);
  LinearSymbolRenderer renderer(exportRules());
  renderer.setTarget(&target);
  LinearStyle style = outputStyle(o.barcode(), s.text, OutputKind::Export, s.units);
  style.backgroundColor = s.backgroundColour;
  renderer.setStyle(std::move(style));
  renderer.draw(s.symbolBox, symbolOptionsFrom(o.barcode()));
}

}  // namespace

BarcodePictureExport renderBarcodeToPictureFile(VectorSurface& surface, const document::LabelObject& object,
                                                const OutputResolution& units, const std::string& path,
                                                bool windowsMetafile, const std::string& dataText) {
  BarcodePictureExport result;
  BarcodeExportState& s = result.state;
  loadState(s, object, dataText);
  s.units = units;
  Code2DDrawing code;
  if (barcode::isLinearCode(s.symbology)) {
    LinearSymbolRenderer measuring(exportRules());
    measuring.setStyle(outputStyle(object.barcode(), s.text, OutputKind::Export, s.units));
    s.symbolBox = measuring.measure(s.symbolBox, symbolOptionsFrom(object.barcode()));
    s.outerWidth = measuring.totalWidth();
  } else if (barcode::storedCode(s.symbology) >= barcode::kFirstTwoDCode) {
    code = storedSymbol(object.code2d());
    measureCode2D(s, object, code);
    if (code2DHasCaption(s.symbology)) layoutCaption(s, object.code2d());
  }
  const platform::gdi::Rect bounds =
      barcode::isLinearCode(s.symbology)
          ? platform::gdi::Rect{0, 0, truncToInt(s.symbolBox.x2), truncToInt(s.symbolBox.y2)}
          : platform::gdi::Rect{0, 0, truncToInt(s.outerWidth), truncToInt(s.outerHeight)};
  if (!surface.beginMetafile(std::nullopt, windowsMetafile, bounds)) return result;
  surface.brushStyle(1);
  surface.brushColor(s.barColour);
  surface.penStyle(0);
  surface.penColor(s.barColour);
  if (barcode::isLinearCode(s.symbology)) {
    drawLinear(surface, s, object);
  } else if (barcode::storedCode(s.symbology) >= barcode::kFirstTwoDCode) {
    drawCode2D(surface, s, object, code);
  } else {
    surface.brushColor(s.backgroundColour);
    surface.fillRect(0, 0, truncToInt(s.symbolBox.x2), truncToInt(s.symbolBox.y2));
  }
  result.written = surface.endMetafile(path, true);
  return result;
}

void keepEncodedSymbol(document::Code2DSettings& c, const EncodedSymbol& symbol) {
  using Kind = EncodedSymbol::Kind;
  const std::string matrix(symbol.matrix.begin(), symbol.matrix.end());
  switch (symbol.kind) {
    case Kind::RunRows:
    case Kind::RunRowsMatrix:
    case Kind::MaxiCode:
      c.encodedRows.assign(symbol.rows.begin(), symbol.rows.end());
      break;
    case Kind::SquareMatrix:
      if (c.symbology == barcode::Symbology::Aztec) {
        c.aztec.matrixSize = symbol.width;
        c.aztec.matrix = matrix;
      } else {
        c.qr.matrixSize = symbol.width;
        c.qr.matrix = matrix;
      }
      break;
    case Kind::RectMatrix:
      c.dataMatrix.matrixWidth = symbol.width;
      c.dataMatrix.matrixRows = symbol.height;
      c.dataMatrix.matrix = matrix;
      break;
  }
}

}  // namespace qb::render
