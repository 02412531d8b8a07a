#include "render/symbol_refusal.h"

#include <algorithm>

#include "barcode/aztec/aztec_code.h"
#include "barcode/gs1/element_check.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/twod/symbol_boxes.h"
#include "barcode/twod/two_d_symbologies.h"
#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "render/barcode/output_units.h"

namespace qb::render {

namespace {

using document::ObjectType;

constexpr float kUnitsPerMm = 100.0f;
constexpr float kUnitsPerInch = 2540.0f;
// Half a hundredth of a millimetre: a box that ends on the edge is on it.
constexpr float kEdgeTolerance = 0.5f;
constexpr float kDefaultModuleMils = 10.0f;

std::string millimetres(float units) { return platform::formatFixed(units / kUnitsPerMm, 2); }

// A code's data as a message shows it: its start, so that a line of data
// without a break fits the question's window.
std::string shownCodeData(std::string_view data) {
  constexpr int kShownCharacters = 24;
  const std::string start = platform::midCharacters(data, 1, kShownCharacters);
  return start.size() < data.size() ? start + barcode::checkPiece("…") : start;
}

LabelBox normalisedBox(const document::LabelObject& object) {
  const auto& p = object.points;
  return {std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
          std::max(p[0].y, p[1].y)};
}

// The symbol's natural width and height at the rotation; MaxiCode's is the
// box the designer gives it.
bool naturalExtent(const EncodedSymbol& symbol, float module, int rotation, float& width, float& height) {
  if (symbol.kind == EncodedSymbol::Kind::MaxiCode) {
    barcode::maxiCodeExtent(module, rotation, width, height);
    return true;
  }
  return measureSymbolExtent(symbol, module, rotation, width, height);
}

// A box edge may fall one printer dot either way of its place in 0.01 mm.
float edgeTolerance(const platform::gdi::OutputResolution& units) {
  if (units.pixelDriver && units.pixelDriverDpi > 0)
    return std::max(kEdgeTolerance, kUnitsPerInch / static_cast<float>(units.pixelDriverDpi));
  return kEdgeTolerance;
}

barcode::BarcodeCheckResult refusal(std::string question) {
  return {.accepted = false, .question = std::move(question), .kind = 1, .correctedData = {}};
}

SymbolSettle settleCode2D(const document::LabelDocument& document, const document::LabelObject& object,
                          const std::string& text, const platform::gdi::OutputResolution& units) {
  SymbolSettle settled;
  const document::Code2DSettings& settings = object.code2d();
  if (!barcode::findTwoDSymbology(settings.symbology)) return settled;
  std::optional<EncodedSymbol> symbol = encodeCode2D(settings, text);
  if (!symbol) {
    settled.refusal = refusal(refusedCodeMessage(settings, text));
    return settled;
  }
  settled.symbol = std::make_shared<const EncodedSymbol>(std::move(*symbol));
  const float mils = settings.moduleSize > 0.0f ? settings.moduleSize : kDefaultModuleMils;
  const std::optional<LabelBox> box =
      printedSymbolBox(object, *settled.symbol, printedModuleLength(units, mils));
  if (box && boxRunsOffLabel(*box, document.labelPage, edgeTolerance(units)))
    settled.refusal = refusal(offLabelCodeMessage(box->x2 - box->x1, box->y2 - box->y1, document.labelPage));
  return settled;
}

}  // namespace

bool boxRunsOffLabel(const LabelBox& box, const document::LabelPage& page, float tolerance) {
  const float width = page.width * kUnitsPerMm, height = page.height * kUnitsPerMm;
  return box.x1 < -tolerance || box.y1 < -tolerance || box.x2 > width + tolerance ||
         box.y2 > height + tolerance;
}

bool objectRunsOffLabel(const document::LabelObject& object, const document::LabelPage& page) {
  return boxRunsOffLabel(normalisedBox(object), page, kEdgeTolerance);
}

std::optional<LabelBox> printedSymbolBox(const document::LabelObject& object, const EncodedSymbol& symbol,
                                         float module) {
  const document::Code2DSettings& settings = object.code2d();
  float width = 0, height = 0;
  if (!naturalExtent(symbol, module, settings.rotation, width, height)) return std::nullopt;
  LabelBox box = normalisedBox(object);
  // A shown caption sits against the symbol, drawn from the box's first corner.
  if (settings.textSettings.show == 1 && symbol.kind != EncodedSymbol::Kind::MaxiCode) {
    box.x2 = box.x1 + width;
    box.y2 = box.y1 + height;
    return box;
  }
  barcode::anchorSymbolBox(settings.rotation, width, height, box.x1, box.y1, box.x2, box.y2);
  return box;
}

float printedModuleLength(const platform::gdi::OutputResolution& units, float mils) {
  if (units.pixelDriver && units.pixelDriverDpi > 0)
    return static_cast<float>(std::max(1, milsToPrinterDots(units, mils))) * kUnitsPerInch /
           static_cast<float>(units.pixelDriverDpi);
  return mils * 2.54f;
}

SymbolSettle settleSymbol(const document::LabelDocument& document, const document::LabelObject& object,
                          const std::string& text, const platform::gdi::OutputResolution& units) {
  if (object.objectType() == ObjectType::Code2D) return settleCode2D(document, object, text, units);
  SymbolSettle settled;
  if (object.objectType() != ObjectType::Barcode) return settled;
  const LabelBox box = normalisedBox(object);
  if (boxRunsOffLabel(box, document.labelPage, edgeTolerance(units)))
    settled.refusal = refusal(offLabelCodeMessage(box.x2 - box.x1, box.y2 - box.y1, document.labelPage));
  return settled;
}

std::string unencodableCodeMessage(std::string_view data) {
  return barcode::checkPiece("二维码") + barcode::checkPiece("“") + shownCodeData(data) +
         barcode::checkPiece("”") +
         barcode::checkPiece("的数据超出所选大小和纠错级别的容量（或有不能编码的字符），生成不了条码！");
}

std::optional<barcode::Gs1Fault> code2DGs1Fault(const document::Code2DSettings& settings,
                                                std::string_view text) {
  if (settings.symbology == barcode::Symbology::Aztec)
    return settings.aztec.gs1 != 0 ? barcode::aztecGs1Text(text).fault : std::nullopt;
  if (!barcode::isGs1TwoDCode(settings.symbology)) return std::nullopt;
  return barcode::gs1EncoderText(barcode::replaceControlSymbols(text), settings.gs1Layout).fault;
}

std::string refusedCodeMessage(const document::Code2DSettings& settings, std::string_view text) {
  const std::optional<barcode::Gs1Fault> fault = code2DGs1Fault(settings, text);
  if (!fault) return unencodableCodeMessage(text);
  return barcode::checkPiece("二维码") + barcode::checkPiece("“") + shownCodeData(text) +
         barcode::checkPiece("”") + barcode::checkPiece("的") + barcode::gs1FaultReason(*fault) +
         barcode::checkPiece("，生成不了条码！");
}

std::string offLabelCodeMessage(float width, float height, const document::LabelPage& page) {
  const std::string by = barcode::checkPiece(" × ");
  return barcode::checkPiece("条码 ") + millimetres(width) + by + millimetres(height) +
         barcode::checkPiece(" mm 超出标签 ") + millimetres(page.width * kUnitsPerMm) + by +
         millimetres(page.height * kUnitsPerMm) + barcode::checkPiece(" mm，超出部分打印不出来！");
}

}  // namespace qb::render
