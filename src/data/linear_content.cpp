#include <optional>

#include "barcode/symbology_table.h"
#include "data/content_limit.h"
#include "data/design_time.h"
#include "data/label_content_passes.h"
#include "data/object_serial.h"
#include "document/content_modes.h"

namespace qb::data {

namespace {

using barcode::isEanUpc;

std::string checkDigit(const LabelContext& context, barcode::Symbology code, const std::string& data) {
  const BarcodeRules& rules = rulesOf(context);
  return rules.checkDigit ? rules.checkDigit(code, data, 0) : "";
}

// The length of EAN/UPC data that lacks only its check digit.
size_t lengthWithoutCheckDigit(barcode::Symbology code) {
  return static_cast<size_t>(barcode::eanUpcLength(code) - 1);
}

}  // namespace

// Data from a data source or combined data is completed to a whole symbol:
// EAN/UPC data that lacks its check digit gets it, Code 128 C data of odd
// length a leading "0". GS1-128 C data of odd length is left as it is: its
// encoder switches code set for the last digit rather than change the data.
std::string completeLinearData(const LabelContext& context, barcode::Symbology code, std::string data) {
  if (isEanUpc(code) && data.size() == lengthWithoutCheckDigit(code))
    return data + checkDigit(context, code, data);
  if (code == barcode::Symbology::Code128C && data.size() % 2 == 1) return "0" + data;
  return data;
}

namespace {

// The add-on digits of the design's data, which every label of a serial
// EAN/UPC barcode keeps.
std::string addOnDigits(const document::BarcodeSettings& b) {
  if (!b.options.eanUpc.addOnOn) return {};
  const auto length =
      static_cast<size_t>(barcode::eanUpcLength(barcode::addOnSymbology(b.options.eanUpc.addOnLength)));
  return b.data.size() >= length ? b.data.substr(b.data.size() - length) : std::string(length, '0');
}

std::optional<std::string> serialBarcodeValue(document::BarcodeSettings& b, LabelRunState& run,
                                              const LabelContext& context) {
  std::string r = objectSerialText(b.serial, run, context.copyNumber);
  if (ranOut(r)) return std::nullopt;
  if (isEanUpc(b.symbology)) {
    run.checkDigit = checkDigit(context, b.symbology, r);
    run.serialText = r + run.checkDigit + addOnDigits(b);
    return run.serialText;
  }
  if (b.symbology == barcode::Symbology::Gs1128Multi && b.serial.rangeCheck == 1) {
    const BarcodeRules& rules = rulesOf(context);
    run.serialText = r + (rules.rangeCheckDigit ? rules.rangeCheckDigit(r, b.gs1Layout) : "");
    return run.serialText;
  }
  return r;
}

}  // namespace

ContentValue linearBarcodeContent(document::LabelDocument& doc, int i, LabelRunState& run,
                                  const LabelContext& context) {
  document::BarcodeSettings& b = doc.objectList[i - 1].object.barcode();
  using Mode = document::BarcodeContentMode;
  std::string value;
  switch (static_cast<Mode>(b.contentMode)) {
    case Mode::SourceField: {
      if (context.design) {
        const std::optional<std::string> shown = designFieldValue(doc, b.source, *context.design, false);
        value = shown ? completeDisplayedBarcodeData(b.symbology, *shown) : b.data;
        break;
      }
      ContentValue v = fieldValue(context, i);
      if (!v.drawn()) return v;
      value = completeLinearData(context, b.symbology, v.text);
      break;
    }
    case Mode::Serial: {
      if (context.design) {
        value = b.data;
        break;
      }
      auto r = serialBarcodeValue(b, run, context);
      if (!r) return ContentValue::skip();
      value = *r;
      break;
    }
    case Mode::InputAtPrint:
      value = context.device == OutputDevice::Printer ? b.inputPrompt.typedValue : b.data;
      break;
    default:
      value = b.data;
      break;
  }
  std::optional<std::string> processed = processObjectText(doc, i, value, context.contentLimit);
  if (!processed) return ContentValue::stop(contentRefusalText(doc, i, context.contentLimit));
  std::string t = std::move(*processed);
  if (b.affixOn == 1) t = b.prefix + t + b.suffix;
  // The printed symbol's lead; the canvas's painter shows the data as typed.
  if (!context.design && b.symbology == barcode::Symbology::Supervision && t.size() == 20) t = "21" + t;
  return ContentValue::of(std::move(t));
}

}  // namespace qb::data
