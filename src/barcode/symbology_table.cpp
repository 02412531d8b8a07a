#include "barcode/symbology_table.h"

#include <algorithm>

#include "barcode/linear/check_digits.h"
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
    {10, "Interleaved 2of5", 22, false, E::Interleaved2of5, 0},
    {11, "Industrial 2of5 ", 23, false, E::Industrial2of5, 0},
    {12, "Matrix 25 (矩阵25码)", 24, false, E::Matrix2of5, 0},
    {13, "Code 39", 18, false, E::Code39, 0},
    {14, "Code 39 Extended", 19, true, E::Code39FullAscii, 0},
    {15, "Code 128 A", 8, true, E::Code128FixedSet, 0},
    {16, "Code 128 B", 9, true, E::Code128FixedSet, 0},
    {17, "Code 128 C", 10, false, E::Code128FixedSet, 0},
    {18, "Code 93", 20, false, E::Code93, 0},
    {19, "Code 93 Extended", 21, false, E::Code93FullAscii, 0},
    {20, "Code MSI Plessey", 33, false, E::Msi, 0},
    {21, "Code PostNet", 34, false, E::Postnet, 0},
    {22, "Codabar (NW-7)", 17, false, E::Codabar, 0},
    {23, "EAN-8/JAN-8", 2, false, E::Ean8, 0},
    {24, "EAN-13/JAN-13", 1, false, E::Ean13, 0},
    {25, "UPC-A", 3, false, E::UpcA, 0},
    {26, "UPC-E", 4, false, E::UpcE, 0},
    {27, "UPC-E Number system 1", 5, false, E::UpcE, 0},
    {28, "UPC_Supp2", 6, false, E::AddOn2, 0},
    {29, "UPC_Supp5", 7, false, E::AddOn5, 0},
    {30, "UCC/EAN(GS1)-128 A ", 12, true, E::Code128FixedSet, 0},
    {31, "UCC/EAN(GS1)-128 B", 13, true, E::Code128FixedSet, 0},
    {32, "UCC/EAN(GS1)-128 C", 14, false, E::Code128FixedSet, 0},
    {33, "Code 128 Auto", 11, true, E::Code128Auto, 0},
    {34, "UCC/EAN(GS1)-128 Auto", 15, true, E::Gs1128Auto, 0},
    {35, "电子监管码", 36, false, E::Code128FixedSet, 32},
    {36, "ITF-14", 26, false, E::Interleaved2of5, 0},
    {37, "SSCC-18", 29, false, E::Gs1128Auto, 0},
    {38, "EAN-14", 25, false, E::Gs1128Auto, 0},
    {39, "SCC-14 (ITF)", 27, false, E::Interleaved2of5, 0},
    {40, "SCC-14 (EAN-128)", 28, false, E::Gs1128Auto, 0},
    {43, "UCC/EAN(GS1)-128 Multi", 16, false, E::Gs1128Multi, 0},
    {44, "药品监管码", 35, false, E::Code128FixedSet, 17},
    {45, "邮件条码", 37, false, E::Code128Auto, 0},
    {46, "Code 11 (USD-8)", 30, false, E::Code11, 0},
    {47, "Telepen", 32, true, E::Telepen, 0},
    {48, "LOGMARS", 31, false, E::Code39, 0},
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
    {23, true, 8, 7, 7},    // EAN-8
    {24, true, 13, 11, 7},  // EAN-13
    {25, true, 12, 9, 9},   // UPC-A
    {26, true, 7, 9, 7},    // UPC-E
    {27, true, 7, 9, 7},    // UPC-E number system 1
    {28, false, 2, 0, 0},   // two-digit add-on
    {29, false, 5, 0, 0},   // five-digit add-on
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
    case 36:
    case 39:
      return 14;
    case 37:
      return 17;
    case 38:
    case 40:
      return 13;
    case 35:
    case 44:
      return 20;
    case 45:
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
    case 36:
    case 39:
      return 14;
    case 35:
    case 44:
      return 20;
    case 38:
    case 40:
      return 13;
    case 37:
      return 17;
    case 45:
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
    case 17:
      rule(EntryRule::PrependZeroWhenOdd);
      break;
    case 22:
      rule(EntryRule::CodabarEnds);
      break;
    case 46:
      rule(EntryRule::Code11Characters);
      break;
    case 21:
      rule(EntryRule::FullTextLengths, {5, 9, 11});
      break;
    case 36:
    case 39:
      rule(EntryRule::FullTextLengths, {13, 14});
      break;
    case 38:
    case 40:
      rule(EntryRule::FullTextLengths, {13});
      break;
    case 37:
      rule(EntryRule::FullTextLengths, {17});
      break;
    case 45:
      rule(EntryRule::DataLengths, {8});
      break;
    case 35:
    case 44:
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
    case 13:
    case 14:
    case 48:
      return kCode39Methods;
    case 22:
      return kCodabarMethods;
    case 46:
      return kCode11Methods;
    case 20:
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
  return (code >= 10 && code <= 14) || code == 20 || code == 22 || code == 36 || code == 39 || code == 46 ||
         code == 48;
}

// The data box's input: digits only, capitals, or any text.
enum class Input { Any, Digits, Capitals };

struct EntryRow {
  int code;
  Input input;
  const char* sample;  // nullptr: the eight-digit sample
};

const EntryRow kEntryRows[] = {
    {10, Input::Digits, nullptr},   {11, Input::Digits, nullptr},
    {12, Input::Digits, nullptr},   {13, Input::Capitals, nullptr},
    {14, Input::Capitals, nullptr}, {15, Input::Capitals, nullptr},
    {16, Input::Any, nullptr},      {17, Input::Digits, nullptr},
    {18, Input::Capitals, nullptr}, {19, Input::Capitals, nullptr},
    {20, Input::Digits, nullptr},   {21, Input::Digits, "12345"},
    {22, Input::Digits, nullptr},   {23, Input::Digits, "69012341"},
    {24, Input::Digits, "6901234567892"}, {25, Input::Digits, "001234567895"},
    {26, Input::Digits, "0123457"}, {27, Input::Digits, "0123454"},
    {28, Input::Digits, "12"},      {29, Input::Digits, "12345"},
    {30, Input::Capitals, "010123456789"}, {31, Input::Any, "010123456789"},
    {32, Input::Digits, "0120081123450013"}, {33, Input::Any, nullptr},
    {34, Input::Any, "0101234567890128"}, {35, Input::Digits, "00000144000000918388"},
    {36, Input::Digits, "20081234567808"}, {37, Input::Digits, "10012300123456789"},
    {38, Input::Digits, "0123456000001"}, {39, Input::Digits, "20081234567808"},
    {40, Input::Digits, "0123456000001"}, {43, Input::Any, "0101234567890128"},
    {44, Input::Digits, "09612017000001000001"}, {45, Input::Any, nullptr},
    {46, Input::Any, nullptr},      {47, Input::Any, nullptr},
    {48, Input::Capitals, nullptr},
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
int addOnSymbology(int addOnLength) { return addOnLength == 0 ? 28 : 29; }

}  // namespace qb::barcode
