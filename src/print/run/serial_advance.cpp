#include "print/run/serial_advance.h"

#include <cmath>
#include <string>

#include "barcode/linear/check_digits.h"
#include "barcode/symbology_table.h"
#include "data/radix_counter.h"
#include "document/content_modes.h"
#include "document/label_object.h"
#include "render/barcode/linear_symbol.h"

namespace qb::print {
namespace {

using document::ObjectType;

// The members one serial is advanced with, whichever record holds them.
struct SerialView {
  std::int32_t decrement;
  std::int32_t step;
  std::int32_t thresholdOn;
  std::int32_t threshold;
  std::int32_t& wrapBase;
  const document::RadixCounter& counter;
};

std::string nextValue(SerialView serial, int labelsPrinted, const document::BarcodeSettings* ean) {
  std::int64_t n = static_cast<std::int64_t>(std::trunc(double(serial.step) * labelsPrinted));
  if (serial.threshold < 2 || serial.thresholdOn == 0) {
    serial.wrapBase = 0;
  } else if (n % serial.threshold == 0) {
    serial.wrapBase = static_cast<std::int32_t>(n);
  }
  std::string value = serial.decrement == 0 ? data::counterValueAt(serial.counter, n - serial.wrapBase)
                                            : data::counterValueAt(serial.counter, serial.wrapBase - n);
  bool below = serial.decrement != 0 && value == "-1";
  if (ean == nullptr) return below ? "0" : value;
  if (below) value = std::string(static_cast<size_t>(barcode::eanUpcLength(ean->symbology)), '0');
  // The add-on digits stay those of the start text it replaces.
  std::string addOn;
  const auto& options = ean->options.eanUpc;
  if (options.addOnOn != 0) {
    const auto length =
        static_cast<size_t>(barcode::eanUpcLength(barcode::addOnSymbology(options.addOnLength)));
    if (ean->data.size() >= length) addOn = ean->data.substr(ean->data.size() - length);
  }
  return value + barcode::computeCheckDigit(ean->symbology, value, 0) + addOn;
}

SerialView viewOf(document::SerialSettings& s) {
  return {s.decrement, s.step, s.thresholdOn, s.threshold, s.wrapBase, s.counter};
}

SerialView viewOf(document::CombinedSerial& s) {
  return {s.decrement, s.step, s.thresholdOn, s.threshold, s.wrapBase, s.counter};
}

bool advanceElements(document::CombinedElementList& elements, int labelsPrinted,
                     const document::BarcodeSettings* ean) {
  bool advanced = false;
  for (auto& element : elements) {
    if (element.kind != static_cast<std::int32_t>(document::CombinedElementKind::SerialValue) ||
        element.serial.updateAfterPrint != 1)
      continue;
    element.serial.startText = nextValue(viewOf(element.serial), labelsPrinted, ean);
    advanced = true;
  }
  return advanced;
}

bool advanceOwn(document::SerialSettings& serial, std::string& startText, int labelsPrinted,
                const document::BarcodeSettings* ean) {
  if (serial.updateAfterPrint != 1) return false;
  startText = nextValue(viewOf(serial), labelsPrinted, ean);
  return true;
}

bool advanceObject(document::LabelObject& object, int labelsPrinted) {
  switch (object.objectType()) {
    case ObjectType::Text: {
      auto& text = object.text();
      if (text.contentMode == static_cast<int>(document::TextContentMode::Serial))
        return advanceOwn(text.serial, text.text, labelsPrinted, nullptr);
      if (text.contentMode == static_cast<int>(document::TextContentMode::Combined))
        return advanceElements(text.combinedElements, labelsPrinted, nullptr);
      return false;
    }
    case ObjectType::Barcode: {
      auto& code = object.barcode();
      const document::BarcodeSettings* ean = barcode::isEanUpc(code.symbology) ? &code : nullptr;
      if (code.contentMode == static_cast<int>(document::BarcodeContentMode::Serial))
        return advanceOwn(code.serial, code.data, labelsPrinted, ean);
      if (code.contentMode == static_cast<int>(document::BarcodeContentMode::Combined))
        return advanceElements(code.combinedElements, labelsPrinted, ean);
      return false;
    }
    case ObjectType::Code2D: {
      auto& code = object.code2d();
      if (code.contentMode == static_cast<int>(document::Code2DContentMode::Serial))
        return advanceOwn(code.serial, code.data, labelsPrinted, nullptr);
      if (code.contentMode == static_cast<int>(document::Code2DContentMode::Combined))
        return advanceElements(code.combinedElements, labelsPrinted, nullptr);
      return false;
    }
    default:
      return false;
  }
}

}  // namespace

void advanceSerialsAfterPrint(document::LabelDocument& document, int labelsPrinted,
                              const std::vector<int>& pageList) {
  if (!pageList.empty()) return;
  bool advanced = false;
  for (auto& entry : document.objectList) advanced = advanceObject(entry.object, labelsPrinted) || advanced;
  // A label without serials that carry on is as it was saved.
  if (advanced) document.documentModified = 1;
}

}  // namespace qb::print
