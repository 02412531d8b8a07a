#include "barcode/symbology_table.h"

#include <algorithm>
#include <optional>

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
  Symbology code;
  int list;
  bool replaces;
  LinearEncoder encoder;
  std::optional<Symbology> encodeAs = std::nullopt;  // none: the code itself
};

// Codes, combo positions, control-name replacement and encoders (the stored
// names are the symbologies' table's).
const Row kRows[] = {
    {Symbology::Interleaved2of5, 22, false, E::Interleaved2of5},
    {Symbology::Industrial2of5, 23, false, E::Industrial2of5},
    {Symbology::Matrix2of5, 24, false, E::Matrix2of5},
    {Symbology::Code39, 18, false, E::Code39},
    {Symbology::Code39Extended, 19, true, E::Code39FullAscii},
    {Symbology::Code128A, 8, true, E::Code128FixedSet},
    {Symbology::Code128B, 9, true, E::Code128FixedSet},
    {Symbology::Code128C, 10, false, E::Code128FixedSet},
    {Symbology::Code93, 20, false, E::Code93},
    {Symbology::Code93Extended, 21, false, E::Code93FullAscii},
    {Symbology::MsiPlessey, 33, false, E::Msi},
    {Symbology::Postnet, 34, false, E::Postnet},
    {Symbology::Codabar, 17, false, E::Codabar},
    {Symbology::Ean8, 2, false, E::Ean8},
    {Symbology::Ean13, 1, false, E::Ean13},
    {Symbology::UpcA, 3, false, E::UpcA},
    {Symbology::UpcE, 4, false, E::UpcE},
    {Symbology::UpcE1, 5, false, E::UpcE},
    {Symbology::AddOn2, 6, false, E::AddOn2},
    {Symbology::AddOn5, 7, false, E::AddOn5},
    {Symbology::Gs1128A, 12, true, E::Code128FixedSet},
    {Symbology::Gs1128B, 13, true, E::Code128FixedSet},
    {Symbology::Gs1128C, 14, false, E::Code128FixedSet},
    {Symbology::Code128Auto, 11, true, E::Code128Auto},
    {Symbology::Gs1128Auto, 15, true, E::Gs1128Auto},
    {Symbology::Supervision, 36, false, E::Code128FixedSet, Symbology::Gs1128C},
    {Symbology::Itf14, 26, false, E::Interleaved2of5},
    {Symbology::Sscc18, 29, false, E::Gs1128Auto},
    {Symbology::Ean14, 25, false, E::Gs1128Auto},
    {Symbology::Scc14Itf, 27, false, E::Interleaved2of5},
    {Symbology::Scc14Gs1128, 28, false, E::Gs1128Auto},
    {Symbology::Gs1128Multi, 16, false, E::Gs1128Multi},
    {Symbology::DrugSupervision, 35, false, E::Code128FixedSet, Symbology::Code128C},
    {Symbology::Postal, 37, false, E::Code128Auto},
    {Symbology::Code11, 30, false, E::Code11},
    {Symbology::Telepen, 32, true, E::Telepen},
    {Symbology::Logmars, 31, false, E::Code39},
    {Symbology::GenericData, 0, false, E::None},
};

// The EAN/UPC main symbols and their add-ons: the symbol's digits with its
// check digit, and the quiet zones in modules before and after the bars.
struct EanUpcRow {
  Symbology code;
  bool main;
  int length;
  int leftQuiet;
  int rightQuiet;
};

constexpr EanUpcRow kEanUpcRows[] = {
    {Symbology::Ean8, true, 8, 7, 7},     // EAN-8
    {Symbology::Ean13, true, 13, 11, 7},  // EAN-13
    {Symbology::UpcA, true, 12, 9, 9},    // UPC-A
    {Symbology::UpcE, true, 7, 9, 7},     // UPC-E
    {Symbology::UpcE1, true, 7, 9, 7},    // UPC-E number system 1
    {Symbology::AddOn2, false, 2, 0, 0},  // two-digit add-on
    {Symbology::AddOn5, false, 5, 0, 0},  // five-digit add-on
};

const EanUpcRow* eanUpcRow(Symbology code) {
  for (const EanUpcRow& row : kEanUpcRows)
    if (row.code == code) return &row;
  return nullptr;
}

// The data box's maximum length per code (0 for every code not listed); the
// EAN/UPC codes take their symbol's length.
int dataBoxMaxLength(Symbology code) {
  if (const EanUpcRow* row = eanUpcRow(code)) return row->length;
  switch (code) {
    case Symbology::Itf14:
    case Symbology::Scc14Itf:
      return 14;
    case Symbology::Sscc18:
      return 17;
    case Symbology::Ean14:
    case Symbology::Scc14Gs1128:
      return 13;
    case Symbology::Supervision:
    case Symbology::DrugSupervision:
      return 20;
    case Symbology::Postal:
      return 8;
    default:
      return 0;
  }
}

// The print-time input length of the fixed-length symbologies; the EAN/UPC
// codes take their symbol's length.
int fixedInputLength(Symbology code) {
  if (const EanUpcRow* row = eanUpcRow(code)) return row->length;
  switch (code) {
    case Symbology::Itf14:
    case Symbology::Scc14Itf:
      return 14;
    case Symbology::Supervision:
    case Symbology::DrugSupervision:
      return 20;
    case Symbology::Ean14:
    case Symbology::Scc14Gs1128:
      return 13;
    case Symbology::Sscc18:
      return 17;
    case Symbology::Postal:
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
    case Symbology::Code128C:
      rule(EntryRule::PrependZeroWhenOdd);
      break;
    case Symbology::Codabar:
      rule(EntryRule::CodabarEnds);
      break;
    case Symbology::Code11:
      rule(EntryRule::Code11Characters);
      break;
    case Symbology::Postnet:
      rule(EntryRule::FullTextLengths, {5, 9, 11});
      break;
    case Symbology::Itf14:
    case Symbology::Scc14Itf:
      rule(EntryRule::FullTextLengths, {13, 14});
      break;
    case Symbology::Ean14:
    case Symbology::Scc14Gs1128:
      rule(EntryRule::FullTextLengths, {13});
      break;
    case Symbology::Sscc18:
      rule(EntryRule::FullTextLengths, {17});
      break;
    case Symbology::Postal:
      rule(EntryRule::DataLengths, {8});
      break;
    case Symbology::Supervision:
    case Symbology::DrugSupervision:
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

std::vector<std::string> checkMethodsOf(Symbology code) {
  switch (code) {
    case Symbology::Code39:
    case Symbology::Code39Extended:
    case Symbology::Logmars:
      return kCode39Methods;
    case Symbology::Codabar:
      return kCodabarMethods;
    case Symbology::Code11:
      return kCode11Methods;
    case Symbology::MsiPlessey:
      return kMsiMethods;
    case Symbology::GenericData: {
      const auto& all = genericCheckMethodNames();
      return {all.begin(), all.begin() + 8};
    }
    default:
      return {};
  }
}

bool usesRatio(Symbology code) {
  switch (code) {
    case Symbology::Interleaved2of5:
    case Symbology::Industrial2of5:
    case Symbology::Matrix2of5:
    case Symbology::Code39:
    case Symbology::Code39Extended:
    case Symbology::MsiPlessey:
    case Symbology::Codabar:
    case Symbology::Itf14:
    case Symbology::Scc14Itf:
    case Symbology::Code11:
    case Symbology::Logmars:
      return true;
    default:
      return false;
  }
}

// The data box's input: digits only, capitals, or any text.
enum class Input { Any, Digits, Capitals };

struct EntryRow {
  Symbology code;
  Input input;
  const char* sample;  // nullptr: the eight-digit sample
};

const EntryRow kEntryRows[] = {
    {Symbology::Interleaved2of5, Input::Digits, nullptr},
    {Symbology::Industrial2of5, Input::Digits, nullptr},
    {Symbology::Matrix2of5, Input::Digits, nullptr},
    {Symbology::Code39, Input::Capitals, nullptr},
    {Symbology::Code39Extended, Input::Capitals, nullptr},
    {Symbology::Code128A, Input::Capitals, nullptr},
    {Symbology::Code128B, Input::Any, nullptr},
    {Symbology::Code128C, Input::Digits, nullptr},
    {Symbology::Code93, Input::Capitals, nullptr},
    {Symbology::Code93Extended, Input::Capitals, nullptr},
    {Symbology::MsiPlessey, Input::Digits, nullptr},
    {Symbology::Postnet, Input::Digits, "12345"},
    {Symbology::Codabar, Input::Digits, nullptr},
    {Symbology::Ean8, Input::Digits, "69012341"},
    {Symbology::Ean13, Input::Digits, "6901234567892"},
    {Symbology::UpcA, Input::Digits, "001234567895"},
    {Symbology::UpcE, Input::Digits, "0123457"},
    {Symbology::UpcE1, Input::Digits, "0123454"},
    {Symbology::AddOn2, Input::Digits, "12"},
    {Symbology::AddOn5, Input::Digits, "12345"},
    {Symbology::Gs1128A, Input::Capitals, "0101234567890128"},
    {Symbology::Gs1128B, Input::Any, "0101234567890128"},
    {Symbology::Gs1128C, Input::Digits, "0120081123450013"},
    {Symbology::Code128Auto, Input::Any, nullptr},
    {Symbology::Gs1128Auto, Input::Any, "0101234567890128"},
    {Symbology::Supervision, Input::Digits, "00000144000000918388"},
    {Symbology::Itf14, Input::Digits, "20081234567808"},
    {Symbology::Sscc18, Input::Digits, "10012300123456789"},
    {Symbology::Ean14, Input::Digits, "0123456000001"},
    {Symbology::Scc14Itf, Input::Digits, "20081234567808"},
    {Symbology::Scc14Gs1128, Input::Digits, "0123456000001"},
    {Symbology::Gs1128Multi, Input::Any, "0101234567890128"},
    {Symbology::DrugSupervision, Input::Digits, "09612017000001000001"},
    {Symbology::Postal, Input::Any, nullptr},
    {Symbology::Code11, Input::Any, nullptr},
    {Symbology::Telepen, Input::Any, nullptr},
    {Symbology::Logmars, Input::Capitals, nullptr},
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
    info.name = platform::gbk(findSymbologyRow(row.code)->utf8Name);
    info.listPosition = row.list;
    info.replacesControlSymbols = row.replaces;
    info.encoder = row.encoder;
    info.encodeAs = row.encodeAs.value_or(row.code);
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

const SymbologyInfo* findSymbology(Symbology code) {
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
const SymbologyInfo& factsOf(Symbology code) {
  static const SymbologyInfo none;
  const SymbologyInfo* info = findSymbology(code);
  return info ? *info : none;
}

}  // namespace

bool isEanUpc(Symbology code) { return factsOf(code).eanUpc; }
bool hasThirteenthMarks(Symbology code) { return factsOf(code).thirteenthMarks; }
int eanUpcLength(Symbology code) { return factsOf(code).eanUpcLength; }
int eanUpcLeftQuietModules(Symbology code) { return factsOf(code).leftQuietModules; }
int eanUpcRightQuietModules(Symbology code) { return factsOf(code).rightQuietModules; }
Symbology addOnSymbology(int addOnLength) { return addOnLength == 0 ? Symbology::AddOn2 : Symbology::AddOn5; }

bool isLinearCode(Symbology code) {
  return storedCode(code) >= storedCode(Symbology::Interleaved2of5) && storedCode(code) < kFirstTwoDCode;
}
bool isItfFamily(Symbology code) { return hasSymbologyFlag(code, kItfFamily); }
bool isItf14Symbol(Symbology code) { return hasSymbologyFlag(code, kItf14); }
bool isGs1ElementSymbol(Symbology code) { return hasSymbologyFlag(code, kGs1Elements); }
bool isGs1KeySymbol(Symbology code) { return hasSymbologyFlag(code, kGs1Key); }

bool choosesCheckMethod(Symbology code) { return hasSymbologyFlag(code, kCheckMethodChoice); }
bool choosesCode128Set(Symbology code) { return hasSymbologyFlag(code, kCode128SetChoice); }

bool serialCountsInDigits(Symbology code) {
  static constexpr Symbology kCodes[] = {Symbology::Interleaved2of5,
                                         Symbology::Industrial2of5,
                                         Symbology::Matrix2of5,
                                         Symbology::Code128C,
                                         Symbology::MsiPlessey,
                                         Symbology::Postnet,
                                         Symbology::Codabar,
                                         Symbology::Ean8,
                                         Symbology::Ean13,
                                         Symbology::UpcA,
                                         Symbology::UpcE,
                                         Symbology::UpcE1,
                                         Symbology::AddOn2,
                                         Symbology::AddOn5,
                                         Symbology::Gs1128C,
                                         Symbology::Supervision,
                                         Symbology::Itf14,
                                         Symbology::Sscc18,
                                         Symbology::Ean14,
                                         Symbology::Scc14Itf,
                                         Symbology::Scc14Gs1128,
                                         Symbology::DrugSupervision,
                                         Symbology::Postal,
                                         Symbology::Code11};
  return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

}  // namespace qb::barcode
