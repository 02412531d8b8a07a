#include "barcode_ui/windows/char_input_rules.h"

#include <algorithm>

#include "barcode/linear/check_digits.h"
#include "barcode/symbology_table.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "editor/panel/code_panel_lists.h"

namespace qb::barcode_ui {
namespace {

using K = CharInputKind;
using S = SelfCheckBox;
using editor::isOneOf;

// The data box of the window holds the data without check character and
// add-on, so the EAN/UPC limits are one less than the symbols' lengths.
const CharInputRow kRows[] = {
    {barcode::kEan13Code, 12, K::Digits, S::Always, true},
    {barcode::kEan8Code, 7, K::Digits, S::Always, true},
    {barcode::kUpcACode, 11, K::Digits, S::Always, true},
    {barcode::kUpcECode, 6, K::Digits, S::Always, true},
    {barcode::kUpcE1Code, 6, K::Digits, S::Always, true},
    {barcode::kInterleaved2of5Code, 0, K::Digits, S::Enabled, false},
    {barcode::kIndustrial2of5Code, 0, K::Digits, S::Enabled, false},
    {barcode::kMatrix2of5Code, 0, K::Digits, S::Enabled, false},
    {barcode::kItf14Code, 14, K::Digits, S::EnabledTicked, false},
    {barcode::kScc14ItfCode, 14, K::Digits, S::EnabledTicked, false},
    {barcode::kAddOn2Code, 2, K::Digits, S::Off, false},
    {barcode::kAddOn5Code, 5, K::Digits, S::Off, false},
    {barcode::kMsiPlesseyCode, 0, K::Digits, S::Enabled, false},
    {barcode::kPostnetCode, 0, K::Digits, S::Off, false},
    {barcode::kCode39Code, 0, K::Capitals, S::Enabled, false},
    {barcode::kCode39ExtendedCode, 0, K::Capitals, S::Enabled, false},
    {barcode::kLogmarsCode, 0, K::Capitals, S::Enabled, false},
    {barcode::kCode128ACode, 0, K::Capitals, S::Always, false},
    {barcode::kTelepenCode, 0, K::Capitals, S::Always, false},
    {barcode::kCode11Code, 0, K::Any, S::Enabled, false},
    {barcode::kCode128BCode, 0, K::Any, S::Always, false},
    {barcode::kCode128CCode, 0, K::Digits, S::Always, false},
    {barcode::kGs1128ACode, 0, K::Capitals, S::Off, false},
    {barcode::kGs1128CCode, 0, K::Digits, S::Off, false},
    {barcode::kSupervisionCode, 20, K::Digits, S::Off, false},
    {barcode::kDrugSupervisionCode, 20, K::Digits, S::Off, false},
    {barcode::kEan14Code, 13, K::Digits, S::Always, false},
    {barcode::kScc14Gs1128Code, 13, K::Digits, S::Always, false},
    {barcode::kSscc18Code, 17, K::Digits, S::Always, false},
    {barcode::kCode93Code, 0, K::Capitals, S::Off, false},
    {barcode::kCode93ExtendedCode, 0, K::Capitals, S::Off, false},
    {barcode::kPostalCode, 8, K::Any, S::Always, false},
    {barcode::kCodabarCode, 0, K::Digits, S::Enabled, false},
};

std::string withoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// The typed length at which an EAN/UPC or mail symbol shows its check digit.
int checkedLength(int code) {
  switch (code) {
    case barcode::kEan13Code:
      return 12;
    case barcode::kEan8Code:
      return 7;
    case barcode::kUpcACode:
      return 11;
    case barcode::kUpcECode:
    case barcode::kUpcE1Code:
      return 6;
    case barcode::kPostalCode:
      return 8;
    default:
      return -1;
  }
}

}  // namespace

CharInputRow charInputRow(int code) {
  for (const CharInputRow& row : kRows)
    if (row.code == code) return row;
  return {code};
}

std::string liveCheckDigit(const LiveCheckInput& in) {
  const int code = in.code;
  if (checkedLength(code) >= 0)
    return int(in.typed.size()) == checkedLength(code)
               ? barcode::computeCheckDigit(code, withoutBlanks(in.typed), 0)
               : std::string();
  if (!in.selfCheck) return {};
  const std::string affixed = withoutBlanks(in.affixed);
  if (code == barcode::kCodabarCode)
    return barcode::computeCheckDigit(code, withoutBlanks(in.typed), in.method);
  // Interleaved 2 of 5 pairs its digits: an even count gets a leading zero.
  if (code == barcode::kInterleaved2of5Code)
    return barcode::computeCheckDigit(code, affixed.size() % 2 == 0 ? "0" + affixed : affixed, 0);
  if (isOneOf(code,
              {barcode::kItf14Code, barcode::kScc14ItfCode, barcode::kEan14Code, barcode::kScc14Gs1128Code}))
    return in.affixed.size() == 13 ? barcode::computeCheckDigit(code, affixed, 0) : std::string();
  if (code == barcode::kSscc18Code)
    return in.affixed.size() == 17 ? barcode::computeCheckDigit(code, affixed, 0) : std::string();
  if (isOneOf(code, {barcode::kIndustrial2of5Code, barcode::kMatrix2of5Code}))
    return barcode::computeCheckDigit(code, affixed, 0);
  if (isOneOf(code, {barcode::kCode39Code, barcode::kCode39ExtendedCode, barcode::kLogmarsCode,
                     barcode::kMsiPlesseyCode, barcode::kCode11Code}))
    return barcode::computeCheckDigit(code, affixed, in.method);
  return {};
}

CharInputVerdict checkCharInput(const CharInputEntry& e) {
  CharInputVerdict v;
  if (barcode::isEanUpc(e.code)) {
    if (e.checkDigit.empty()) {
      v.message = messagePiece("输入不正确，请检查长度是否正确！");
    } else if (int(e.addOn.size()) < e.addOnMaxLength) {
      v.message = messagePiece("附加码长度不对！");
    } else {
      v.ok = true;
      v.panelData = e.typed + e.checkDigit + e.addOn;
    }
    return v;
  }
  v.panelData = e.typed;
  const barcode::SymbologyInfo* info = barcode::findSymbology(e.code);
  if (info && info->entryRule == barcode::EntryRule::PrependZeroWhenOdd && e.affixed.size() % 2 == 1)
    v.panelData = "0" + e.typed;
  if (info)
    if (std::optional<EntryProblem> problem = entryRuleProblem(*info, e.typed, e.affixed, e.boxMaxLength)) {
      v.message = problem->message;
      v.icon = problem->icon;
      return v;
    }
  v.ok = true;
  return v;
}

void applyTypeChangePresets(document::BarcodeSettings& b, int code, bool startStopShown) {
  auto group = [&b](const char* rule) {
    b.groupingOn = 1;
    b.groupSeparator.clear();
    b.groupRule = rule;
  };
  auto affixes = [&b](const char* prefix, const char* suffix) {
    b.affixOn = 1;
    b.prefix = prefix;
    b.suffix = suffix;
  };
  switch (code) {
    case barcode::kCodabarCode:
      affixes("A", "A");
      return;
    case barcode::kPostalCode:
      affixes("SA", "11");
      group("2,4,4,1");
      return;
    case barcode::kSupervisionCode:
    case barcode::kDrugSupervisionCode:
      group("5,5,5,5");
      return;
    case barcode::kSscc18Code:
      group(startStopShown ? "1,7,9,1" : "4,1,7,9,1");
      return;
    default:
      b.groupingOn = 0;
      b.groupSeparator.clear();
      b.groupRule.clear();
      affixes("", "");
      b.affixOn = 0;
      return;
  }
}

bool presetsClearSwitches(int code) {
  return !isOneOf(code, {barcode::kCodabarCode, barcode::kPostalCode, barcode::kSupervisionCode,
                         barcode::kDrugSupervisionCode, barcode::kSscc18Code});
}

}  // namespace qb::barcode_ui
