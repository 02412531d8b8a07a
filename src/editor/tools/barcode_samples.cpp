#include "editor/tools/barcode_samples.h"

#include <map>

#include "barcode/linear/check_digits.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/maxicode_message.h"

namespace qb::editor {
namespace {

using barcode::Symbology;

constexpr const char* kEightDigits = "12345678";

std::string withMod10(const std::string& digits) { return digits + barcode::computeMod10CheckDigit(digits); }

const std::map<Symbology, std::string>& samples() {
  static const std::map<Symbology, std::string> table = [] {
    std::map<Symbology, std::string> t;
    for (Symbology code :
         {Symbology::Interleaved2of5, Symbology::Industrial2of5, Symbology::Matrix2of5, Symbology::Code39,
          Symbology::Code39Extended, Symbology::Code128A, Symbology::Code128B, Symbology::Code128C,
          Symbology::Code93, Symbology::Code93Extended, Symbology::MsiPlessey, Symbology::Codabar,
          Symbology::Code128Auto, Symbology::Postal, Symbology::Code11, Symbology::Telepen,
          Symbology::Logmars})
      t[code] = kEightDigits;
    const std::string itf14 = withMod10("2008123456789");
    t[Symbology::Postnet] = "12345";
    t[Symbology::Ean8] = "69012341";
    t[Symbology::Ean13] = ean13Sample();
    t[Symbology::UpcA] = withMod10("00123456789");
    t[Symbology::UpcE] = "0123457";
    t[Symbology::UpcE1] = "0123454";
    t[Symbology::AddOn2] = "12";
    t[Symbology::AddOn5] = "12345";
    // A GS1 element string: AI 01 and a GTIN with its check digit.
    t[Symbology::Gs1128A] = "0120081123450013";
    t[Symbology::Gs1128B] = "0120081123450013";
    t[Symbology::Gs1128C] = "0120081123450013";
    t[Symbology::Gs1128Auto] = "0120081123450013";
    t[Symbology::Supervision] = "00000144000000918388";
    t[Symbology::Itf14] = itf14;
    t[Symbology::Sscc18] = "12345678901234567";
    t[Symbology::Ean14] = "0123456000001";
    t[Symbology::Scc14Itf] = itf14;
    t[Symbology::Scc14Gs1128] = "0123456000001";
    t[Symbology::Gs1128Multi] = "0120081123450013";
    t[Symbology::DrugSupervision] = "09612017000001000001";
    return t;
  }();
  return table;
}

}  // namespace

std::string ean13Sample() { return withMod10("690123456789"); }

std::optional<std::string> sampleBarcodeData(barcode::Symbology symbology) {
  auto it = samples().find(symbology);
  if (it == samples().end()) return std::nullopt;
  return it->second;
}

std::string code2DSampleData(barcode::Symbology symbology) {
  if (barcode::isGs1TwoDCode(symbology)) return "010" + ean13Sample();
  if (symbology != barcode::Symbology::MaxiCode) return "Quilbar";
  // The message of the MaxiCode window's starting texts, without the
  // street address box's placeholder.
  document::MaxiCodeMessageFields fields;
  fields.streetAddress.clear();
  return document::buildMaxiCodeMessage(fields);
}

}  // namespace qb::editor
