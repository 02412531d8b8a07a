#include "editor/tools/barcode_samples.h"

#include <map>

#include "barcode/linear/check_digits.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/maxicode_message.h"

namespace qb::editor {
namespace {

constexpr const char* kEightDigits = "12345678";

std::string withMod10(const std::string& digits) { return digits + barcode::computeMod10CheckDigit(digits); }

const std::map<int, std::string>& samples() {
  static const std::map<int, std::string> table = [] {
    std::map<int, std::string> t;
    for (int code : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 33, 45, 46, 47, 48})
      t[code] = kEightDigits;
    const std::string itf14 = withMod10("2008123456789");
    t[21] = "12345";
    t[23] = "69012341";
    t[24] = ean13Sample();
    t[25] = withMod10("00123456789");
    t[26] = "0123457";
    t[27] = "0123454";
    t[28] = "12";
    t[29] = "12345";
    t[30] = "012345678901";
    t[31] = "012345678901";
    t[32] = "0120081123450013";
    t[34] = "0120081123450013";
    t[35] = "00000144000000918388";
    t[36] = itf14;
    t[37] = "12345678901234567";
    t[38] = "0123456000001";
    t[39] = itf14;
    t[40] = "0123456000001";
    t[43] = "0120081123450013";
    t[44] = "09612017000001000001";
    return t;
  }();
  return table;
}

}  // namespace

std::string ean13Sample() { return withMod10("690123456789"); }

std::optional<std::string> sampleBarcodeData(int symbology) {
  auto it = samples().find(symbology);
  if (it == samples().end()) return std::nullopt;
  return it->second;
}

std::string code2DSampleData(int symbology) {
  if (barcode::isGs1TwoDCode(symbology)) return "010" + ean13Sample();
  if (symbology != barcode::kMaxiCode) return "Quilbar";
  // The message of the MaxiCode window's starting texts, without the
  // street address box's placeholder.
  document::MaxiCodeMessageFields fields;
  fields.streetAddress.clear();
  return document::buildMaxiCodeMessage(fields);
}

}  // namespace qb::editor
