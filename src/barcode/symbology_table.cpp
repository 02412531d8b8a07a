#include "barcode/symbology_table.h"

#include <algorithm>

#include "barcode/linear/check_digits.h"
#include "barcode/twod/two_d_symbologies.h"
#include "platform/text.h"

namespace qb::barcode {

namespace {

using E = LinearEncoder;

const std::vector<std::string> kCode39Methods = {"MOD 43", "MOD 10", "MOD 10_MSI", "MOD 10_UNISON"};
const std::vector<std::string> kCodabarMethods = {"MOD 10", "MOD 10_UNISON"};
const std::vector<std::string> kCode11Methods = {"MOD C,K", "MOD C"};
const std::vector<std::string> kMsiMethods = {"MOD 10", "MOD 10&10", "MOD 11", "MOD 11&10"};

struct Row {
  int code;
  const char* utf8Name;
  int list;
  bool replaces;
  LinearEncoder encoder;
  int encodeAs;  // 0 = the code itself
};

// Codes, stored names, combo positions, control-name replacement and encoders.
const Row kRows[] = {
    {kInterleaved2of5Code, "Interleaved 2of5", 22, false, E::Interleaved2of5, 0},
    {kIndustrial2of5Code, "Industrial 2of5 ", 23, false, E::Industrial2of5, 0},
    {kMatrix2of5Code, "Matrix 25 (矩阵25码)", 24, false, E::Matrix2of5, 0},
    {kCode39Code, "Code 39", 18, false, E::Code39, 0},
    {kCode39ExtendedCode, "Code 39 Extended", 19, true, E::Code39FullAscii, 0},
    {kCode128ACode, "Code 128 A", 8, true, E::Code128FixedSet, 0},
    {kCode128BCode, "Code 128 B", 9, true, E::Code128FixedSet, 0},
    {kCode128CCode, "Code 128 C", 10, false, E::Code128FixedSet, 0},
    {kCode93Code, "Code 93", 20, false, E::Code93, 0},
    {kCode93ExtendedCode, "Code 93 Extended", 21, false, E::Code93FullAscii, 0},
    {kMsiPlesseyCode, "Code MSI Plessey", 33, false, E::Msi, 0},
    {kPostnetCode, "Code PostNet", 34, false, E::Postnet, 0},
    {kCodabarCode, "Codabar (NW-7)", 17, false, E::Codabar, 0},
    {kEan8Code, "EAN-8/JAN-8", 2, false, E::Ean8, 0},
    {kEan13Code, "EAN-13/JAN-13", 1, false, E::Ean13, 0},
    {kUpcACode, "UPC-A", 3, false, E::UpcA, 0},
    {kUpcECode, "UPC-E", 4, false, E::UpcE, 0},
    {kUpcE1Code, "UPC-E Number system 1", 5, false, E::UpcE, 0},
    {kAddOn2Code, "UPC_Supp2", 6, false, E::AddOn2, 0},
    {kAddOn5Code, "UPC_Supp5", 7, false, E::AddOn5, 0},
    {kGs1128ACode, "UCC/EAN(GS1)-128 A ", 12, true, E::Code128FixedSet, 0},
    {kGs1128BCode, "UCC/EAN(GS1)-128 B", 13, true, E::Code128FixedSet, 0},
    {kGs1128CCode, "UCC/EAN(GS1)-128 C", 14, false, E::Code128FixedSet, 0},
    {kCode128AutoCode, "Code 128 Auto", 11, true, E::Code128Auto, 0},
    {kGs1128AutoCode, "UCC/EAN(GS1)-128 Auto", 15, true, E::Gs1128Auto, 0},
    {kSupervisionCode, "电子监管码", 36, false, E::Code128FixedSet, kGs1128CCode},
    {kItf14Code, "ITF-14", 26, false, E::Interleaved2of5, 0},
    {kSscc18Code, "SSCC-18", 29, false, E::Gs1128Auto, 0},
    {kEan14Code, "EAN-14", 25, false, E::Gs1128Auto, 0},
    {kScc14ItfCode, "SCC-14 (ITF)", 27, false, E::Interleaved2of5, 0},
    {kScc14Gs1128Code, "SCC-14 (EAN-128)", 28, false, E::Gs1128Auto, 0},
    {kGs1128MultiCode, "UCC/EAN(GS1)-128 Multi", 16, false, E::Gs1128Multi, 0},
    {kDrugSupervisionCode, "药品监管码", 35, false, E::Code128FixedSet, kCode128CCode},
    {kPostalCode, "邮件条码", 37, false, E::Code128Auto, 0},
    {kCode11Code, "Code 11 (USD-8)", 30, false, E::Code11, 0},
    {kTelepenCode, "Telepen", 32, true, E::Telepen, 0},
    {kLogmarsCode, "LOGMARS", 31, false, E::Code39, 0},
    {kGenericDataCode, "", 0, false, E::None, 0},
};

// The EAN/UPC main symbols and their add-ons: the symbol's digits with its
// check digit, and the quiet zones in modules before and after the bars.
struct EanUpcRow {
  int code;
  bool main;
  int length;
  int leftQuiet;
  int rightQuiet;
};

constexpr EanUpcRow kEanUpcRows[] = {
    {kEan8Code, true, 8, 7, 7},     // EAN-8
    {kEan13Code, true, 13, 11, 7},  // EAN-13
    {kUpcACode, true, 12, 9, 9},    // UPC-A
    {kUpcECode, true, 7, 9, 7},     // UPC-E
    {kUpcE1Code, true, 7, 9, 7},    // UPC-E number system 1
    {kAddOn2Code, false, 2, 0, 0},  // two-digit add-on
    {kAddOn5Code, false, 5, 0, 0},  // five-digit add-on
};

const EanUpcRow* eanUpcRow(int code) {
  for (const EanUpcRow& row : kEanUpcRows)
    if (row.code == code) return &row;
  return nullptr;
}

// The data box's maximum length per code (0 for every code not listed); the
// EAN/UPC codes take their symbol's length.
int dataBoxMaxLength(int code) {
  if (const EanUpcRow* row = eanUpcRow(code)) return row->length;
  switch (code) {
    case kItf14Code:
    case kScc14ItfCode:
      return 14;
    case kSscc18Code:
      return 17;
    case kEan14Code:
    case kScc14Gs1128Code:
      return 13;
    case kSupervisionCode:
    case kDrugSupervisionCode:
      return 20;
    case kPostalCode:
      return 8;
    default:
      return 0;
  }
}

// The print-time input length of the fixed-length symbologies; the EAN/UPC
// codes take their symbol's length.
int fixedInputLength(int code) {
  if (const EanUpcRow* row = eanUpcRow(code)) return row->length;
  switch (code) {
    case kItf14Code:
    case kScc14ItfCode:
      return 14;
    case kSupervisionCode:
    case kDrugSupervisionCode:
      return 20;
    case kEan14Code:
    case kScc14Gs1128Code:
      return 13;
    case kSscc18Code:
      return 17;
    case kPostalCode:
      return 8;
    default:
      return 0;
  }
}

void setEntryRule(SymbologyInfo& info) {
  auto rule = [&info](EntryRule r, std::vector<int> lengths = {}) {
    info.entryRule = r;
    info.entryLengths = std::move(lengths);
  };
  switch (info.code) {
    case kCode128CCode:
      rule(EntryRule::PrependZeroWhenOdd);
      break;
    case kCodabarCode:
      rule(EntryRule::CodabarEnds);
      break;
    case kCode11Code:
      rule(EntryRule::Code11Characters);
      break;
    case kPostnetCode:
      rule(EntryRule::FullTextLengths, {5, 9, 11});
      break;
    case kItf14Code:
    case kScc14ItfCode:
      rule(EntryRule::FullTextLengths, {13, 14});
      break;
    case kEan14Code:
    case kScc14Gs1128Code:
      rule(EntryRule::FullTextLengths, {13});
      break;
    case kSscc18Code:
      rule(EntryRule::FullTextLengths, {17});
      break;
    case kPostalCode:
      rule(EntryRule::DataLengths, {8});
      break;
    case kSupervisionCode:
    case kDrugSupervisionCode:
      rule(EntryRule::DataLengths, {20});
      break;
    // GS1-128 C (32) among them: odd data stays as it is, because its
    // encoder writes the last digit in code set B and a "0" appended at entry
    // would change the value of the last element string.
    default:
      rule(EntryRule::MaxLength);
      break;
  }
}

std::vector<std::string> checkMethodsOf(int code) {
  switch (code) {
    case kCode39Code:
    case kCode39ExtendedCode:
    case kLogmarsCode:
      return kCode39Methods;
    case kCodabarCode:
      return kCodabarMethods;
    case kCode11Code:
      return kCode11Methods;
    case kMsiPlesseyCode:
      return kMsiMethods;
    case kGenericDataCode: {
      const auto& all = genericCheckMethodNames();
      return {all.begin(), all.begin() + 8};
    }
    default:
      return {};
  }
}

bool usesRatio(int code) {
  switch (code) {
    case kInterleaved2of5Code:
    case kIndustrial2of5Code:
    case kMatrix2of5Code:
    case kCode39Code:
    case kCode39ExtendedCode:
    case kMsiPlesseyCode:
    case kCodabarCode:
    case kItf14Code:
    case kScc14ItfCode:
    case kCode11Code:
    case kLogmarsCode:
      return true;
    default:
      return false;
  }
}

// The data box's input: digits only, capitals, or any text.
enum class Input { Any, Digits, Capitals };

struct EntryRow {
  int code;
  Input input;
  const char* sample;  // nullptr: the eight-digit sample
};

const EntryRow kEntryRows[] = {
    {kInterleaved2of5Code, Input::Digits, nullptr},
    {kIndustrial2of5Code, Input::Digits, nullptr},
    {kMatrix2of5Code, Input::Digits, nullptr},
    {kCode39Code, Input::Capitals, nullptr},
    {kCode39ExtendedCode, Input::Capitals, nullptr},
    {kCode128ACode, Input::Capitals, nullptr},
    {kCode128BCode, Input::Any, nullptr},
    {kCode128CCode, Input::Digits, nullptr},
    {kCode93Code, Input::Capitals, nullptr},
    {kCode93ExtendedCode, Input::Capitals, nullptr},
    {kMsiPlesseyCode, Input::Digits, nullptr},
    {kPostnetCode, Input::Digits, "12345"},
    {kCodabarCode, Input::Digits, nullptr},
    {kEan8Code, Input::Digits, "69012341"},
    {kEan13Code, Input::Digits, "6901234567892"},
    {kUpcACode, Input::Digits, "001234567895"},
    {kUpcECode, Input::Digits, "0123457"},
    {kUpcE1Code, Input::Digits, "0123454"},
    {kAddOn2Code, Input::Digits, "12"},
    {kAddOn5Code, Input::Digits, "12345"},
    {kGs1128ACode, Input::Capitals, "010123456789"},
    {kGs1128BCode, Input::Any, "010123456789"},
    {kGs1128CCode, Input::Digits, "0120081123450013"},
    {kCode128AutoCode, Input::Any, nullptr},
    {kGs1128AutoCode, Input::Any, "0101234567890128"},
    {kSupervisionCode, Input::Digits, "00000144000000918388"},
    {kItf14Code, Input::Digits, "20081234567808"},
    {kSscc18Code, Input::Digits, "10012300123456789"},
    {kEan14Code, Input::Digits, "0123456000001"},
    {kScc14ItfCode, Input::Digits, "20081234567808"},
    {kScc14Gs1128Code, Input::Digits, "0123456000001"},
    {kGs1128MultiCode, Input::Any, "0101234567890128"},
    {kDrugSupervisionCode, Input::Digits, "09612017000001000001"},
    {kPostalCode, Input::Any, nullptr},
    {kCode11Code, Input::Any, nullptr},
    {kTelepenCode, Input::Any, nullptr},
    {kLogmarsCode, Input::Capitals, nullptr},
};

void setEntryInput(SymbologyInfo& info) {
  for (const EntryRow& row : kEntryRows)
    if (row.code == info.code) {
      info.digitsOnly = row.input == Input::Digits;
      info.upperCase = row.input == Input::Capitals;
      info.sampleData = row.sample ? row.sample : kEightDigitSample;
    }
}

std::vector<SymbologyInfo> buildTable() {
  std::vector<SymbologyInfo> table;
  for (const Row& row : kRows) {
    SymbologyInfo info;
    info.code = row.code;
    info.name = platform::gbk(row.utf8Name);
    info.listPosition = row.list;
    info.replacesControlSymbols = row.replaces;
    info.encoder = row.encoder;
    info.encodeAs = row.encodeAs ? row.encodeAs : row.code;
    info.checkMethods = checkMethodsOf(row.code);
    info.dataBoxMaxLength = dataBoxMaxLength(row.code);
    info.fixedInputLength = fixedInputLength(row.code);
    setEntryRule(info);
    info.usesRatio = usesRatio(row.code);
    setEntryInput(info);
    if (const EanUpcRow* ean = eanUpcRow(row.code)) {
      info.eanUpc = ean->main;
      info.thirteenthMarks = true;
      info.eanUpcLength = ean->length;
      info.leftQuietModules = ean->leftQuiet;
      info.rightQuietModules = ean->rightQuiet;
    }
    table.push_back(std::move(info));
  }
  return table;
}

}  // namespace

const std::vector<SymbologyInfo>& linearSymbologies() {
  static const std::vector<SymbologyInfo> table = buildTable();
  return table;
}

const SymbologyInfo* findSymbology(int code) {
  const auto& table = linearSymbologies();
  auto it =
      std::find_if(table.begin(), table.end(), [code](const SymbologyInfo& s) { return s.code == code; });
  return it == table.end() ? nullptr : &*it;
}

std::vector<const SymbologyInfo*> symbologiesInListOrder() {
  std::vector<const SymbologyInfo*> listed;
  for (const SymbologyInfo& info : linearSymbologies())
    if (info.listPosition > 0) listed.push_back(&info);
  std::sort(listed.begin(), listed.end(),
            [](const SymbologyInfo* a, const SymbologyInfo* b) { return a->listPosition < b->listPosition; });
  return listed;
}

namespace {

// The row of a code, or a row of nothing for a code that is not linear.
const SymbologyInfo& factsOf(int code) {
  static const SymbologyInfo none;
  const SymbologyInfo* info = findSymbology(code);
  return info ? *info : none;
}

}  // namespace

bool isEanUpc(int code) { return factsOf(code).eanUpc; }
bool hasThirteenthMarks(int code) { return factsOf(code).thirteenthMarks; }
int eanUpcLength(int code) { return factsOf(code).eanUpcLength; }
int eanUpcLeftQuietModules(int code) { return factsOf(code).leftQuietModules; }
int eanUpcRightQuietModules(int code) { return factsOf(code).rightQuietModules; }
int addOnSymbology(int addOnLength) { return addOnLength == 0 ? kAddOn2Code : kAddOn5Code; }

bool isLinearCode(int code) { return code >= kInterleaved2of5Code && code < kFirstTwoDCode; }
bool isItfFamily(int code) { return code == kInterleaved2of5Code || isItf14Symbol(code); }
bool isItf14Symbol(int code) { return code == kItf14Code || code == kScc14ItfCode; }

bool choosesCheckMethod(int code) {
  switch (code) {
    case kCode39Code:
    case kCode39ExtendedCode:
    case kLogmarsCode:
    case kMsiPlesseyCode:
    case kCodabarCode:
    case kCode11Code:
      return true;
    default:
      return false;
  }
}

bool choosesCode128Set(int code) {
  return code == kCode128AutoCode || code == kGs1128AutoCode || code == kGs1128MultiCode ||
         code == kPostalCode;
}

}  // namespace qb::barcode
