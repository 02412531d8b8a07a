#include "support/label_printer_labels.h"

#include "barcode/symbology_table.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/object_names.h"
#include "print/run/driver_resolution.h"
#include "render/barcode/barcode_painter.h"
#include "support/sample_codes.h"

namespace qb::print::test {
namespace {

constexpr int kLinear = 8, kCode2D = 14;

// Where each symbol's box starts on the label, 0.01 mm: the linear symbols
// one under the other, the two codes side by side under them.
constexpr float kLeft = 500, kLinearTop = 500, kLinearPitch = 2000, kCodeTop = 10800, kCodeSize = 3800;

document::LayerEntry objectEntry(int type, int number, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry;
  entry.name = document::objectTypePrefix(document::objectTypeOf(type)) + std::to_string(number);
  entry.object.setKind(document::objectTypeOf(type));
  entry.object.points[0] = {x1, y1};
  entry.object.points[1] = {x2, y2};
  return entry;
}

}  // namespace

const std::vector<TableSymbol>& tableSymbols() {
  static const std::vector<TableSymbol> symbols{
      {"EAN-13", kLinear, barcode::Symbology::Ean13, "6901234567892", "6901234567892", "EAN13"},
      {"Code 128", kLinear, barcode::Symbology::Code128Auto, "QB71-LABEL", "QB71-LABEL", "Code128"},
      {"Code 39", kLinear, barcode::Symbology::Code39, "QB71", "QB71", "Code39"},
      {"Interleaved 2 of 5", kLinear, barcode::Symbology::Interleaved2of5, "1234567890", "1234567890", "ITF"},
      {"GS1-128", kLinear, barcode::Symbology::Gs1128Auto, "0109501101530003", "0109501101530003", "Code128"},
      {"QR Code", kCode2D, barcode::Symbology::QrCode, "https://quilbar.example/71",
       "https://quilbar.example/71", "QRCode"},
      {"Data Matrix", kCode2D, barcode::Symbology::DataMatrix, "QUILBAR-71-DM", "QUILBAR-71-DM",
       "DataMatrix"},
  };
  return symbols;
}

namespace {

// An empty label of the size for a label printer, one label a page.
document::LabelDocument labelPrinterLabel(float widthMm, float heightMm) {
  document::LabelDocument doc;
  doc.labelPage.width = widthMm;
  doc.labelPage.height = heightMm;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  doc.labelPage.texture = 1;
  auto& s = doc.labelSettings;
  s.printerKind = 1;
  s.paperWidth = widthMm;
  s.paperHeight = heightMm;
  s.rollColumns = 1;
  s.columns = 1;
  s.rows = 1;
  s.labelQuantity = 1;
  s.startPosition = 1;
  doc.documentOpen = 1;
  return doc;
}

// Each linear symbol's box as the program fits it to the symbol; with the
// pixel driver every module snapped to whole dots, as the print settings
// window snaps them when the driver is chosen.
void finishLabel(document::LabelDocument& doc, bool pixelDriver, int designDpi) {
  for (int i = 1; i <= static_cast<int>(doc.objectList.size()); ++i)
    if (doc.objectList[static_cast<size_t>(i - 1)].object.objectType() == document::objectTypeOf(kLinear))
      render::barcodePainter().encodeObject(doc, i);
  if (!pixelDriver) return;
  doc.labelSettings.pixelDriver = 1;
  doc.labelSettings.designDpi = designDpi;
  render::DesignContext design{doc};
  checkPrinterDriverResolution(design, DriverCheckMode::SettingsChanged, 0, {});
}

document::LayerEntry linearEntry(const TableSymbol& symbol, int number, float left, float top, float mils) {
  document::LayerEntry entry = objectEntry(kLinear, number, left, top, left + 8000, top + 1600);
  auto& b = entry.object.barcode();
  b = qb::test::sampleBarcode(barcode::storedCode(symbol.symbology), symbol.data);
  b.options.moduleWidth = mils;
  b.barHeight = 1200;
  return entry;
}

}  // namespace

const std::vector<TableSymbol>& pairSymbols() {
  static const std::vector<TableSymbol> symbols{
      {"EAN-13", kLinear, barcode::Symbology::Ean13, "6901234567892", "6901234567892", "EAN13"},
      {"Code 128", kLinear, barcode::Symbology::Code128Auto, "QB84-7", "QB84-7", "Code128"},
  };
  return symbols;
}

document::LabelDocument symbolPairLabel(const PairLabelOptions& options) {
  document::LabelDocument doc = labelPrinterLabel(options.widthMm, options.heightMm);
  // 6 mm in from the left and well below the top: inside the margins of
  // the DYMO driver (0.7 mm at the sides, 5.3 mm at the ends).
  constexpr float kPairLeft = 600, kPairTop = 1500, kPairPitch = 3000;
  for (size_t i = 0; i < pairSymbols().size(); ++i)
    doc.objectList.push_back(linearEntry(pairSymbols()[i], static_cast<int>(i + 1), kPairLeft,
                                         kPairTop + kPairPitch * static_cast<float>(i), options.mils));
  finishLabel(doc, options.pixelDriver, options.designDpi);
  return doc;
}

document::LabelDocument symbolTableLabel(const SymbolTableOptions& options) {
  document::LabelDocument doc = labelPrinterLabel(100, 150);
  int linear = 0, codes = 0;
  for (const TableSymbol& symbol : tableSymbols()) {
    if (symbol.objectType == kLinear) {
      const float top = kLinearTop + kLinearPitch * static_cast<float>(linear);
      doc.objectList.push_back(linearEntry(symbol, ++linear, kLeft, top, options.linearMils));
    } else {
      const float left = kLeft + (kCodeSize + 500) * static_cast<float>(codes);
      document::LayerEntry entry =
          objectEntry(kCode2D, ++codes, left, kCodeTop, left + kCodeSize, kCodeTop + kCodeSize);
      auto& c = entry.object.code2d();
      c = qb::test::sampleCode2D(barcode::storedCode(symbol.symbology), symbol.data);
      c.moduleColour = 0;
      c.backgroundColour = 0xFFFFFF;
      c.moduleSize = options.codeMils;
      doc.objectList.push_back(entry);
    }
  }
  finishLabel(doc, options.pixelDriver, options.designDpi);
  return doc;
}

}  // namespace qb::print::test
