#include "barcode/gs1/ai_formats.h"

#include <string>

namespace qb::barcode {

namespace {

// Ranges of AIs of the same number of digits with one format (GS1 General
// Specifications, the AIs of the program's AI table).
struct FormatRow {
  const char* first;
  const char* last;
  Gs1AiFormat format;
};

constexpr int kAll = kAllGs1Digits;

const FormatRow kRows[] = {
    {"00", "00", {kAll, Gs1DateForm::None, 18}},     // SSCC
    {"01", "02", {kAll, Gs1DateForm::None, 14}},     // GTIN
    {"11", "17", {kAll, Gs1DateForm::Day00, 0}},     // dates YYMMDD
    {"20", "20", {kAll, Gs1DateForm::None, 0}},      // variant
    {"30", "30", {kAll, Gs1DateForm::None, 0}},      // count
    {"37", "37", {kAll, Gs1DateForm::None, 0}},      // count of trade items
    {"242", "242", {kAll, Gs1DateForm::None, 0}},    // made-to-order variation
    {"402", "402", {kAll, Gs1DateForm::None, 17}},   // GSIN
    {"410", "415", {kAll, Gs1DateForm::None, 13}},   // GLN
    {"421", "421", {3, Gs1DateForm::None, 0}},       // ISO country code, then the postal code
    {"422", "426", {kAll, Gs1DateForm::None, 0}},    // countries
    {"3100", "3699", {kAll, Gs1DateForm::None, 0}},  // measures
    {"3900", "3939", {kAll, Gs1DateForm::None, 0}},  // amounts
    {"7001", "7001", {kAll, Gs1DateForm::None, 0}},  // NSN
    {"7003", "7003", {kAll, Gs1DateForm::DateTime, 0}},
    {"7004", "7004", {kAll, Gs1DateForm::None, 0}},   // active potency
    {"7030", "7039", {3, Gs1DateForm::None, 0}},      // ISO country code, then the approval number
    {"8001", "8001", {kAll, Gs1DateForm::None, 0}},   // roll products
    {"8003", "8003", {14, Gs1DateForm::None, 14}},    // GRAI: the GTIN part, then a serial
    {"8005", "8005", {kAll, Gs1DateForm::None, 0}},   // price per unit
    {"8006", "8006", {kAll, Gs1DateForm::None, 14}},  // ITIP: the GTIN, then piece and total
    {"8008", "8008", {kAll, Gs1DateForm::None, 0}},   // production date and time
    {"8018", "8018", {kAll, Gs1DateForm::None, 18}},  // GSRN
    {"8100", "8102", {kAll, Gs1DateForm::None, 0}},   // coupon codes
};

bool within(std::string_view ai, const FormatRow& row) {
  const std::string_view first = row.first, last = row.last;
  return ai.size() == first.size() && ai >= first && ai <= last;
}

}  // namespace

Gs1AiFormat gs1AiFormat(std::string_view ai) {
  for (const FormatRow& row : kRows)
    if (within(ai, row)) return row.format;
  return {};
}

bool isGs1Character(char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  static constexpr std::string_view kPunctuation = "!\"%&'()*+,-./:;<=>?_";
  return kPunctuation.find(c) != std::string_view::npos;
}

}  // namespace qb::barcode
