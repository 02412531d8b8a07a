/*
 * Holds the input rules of the linear symbologies apart from any widget. A table gives the limits
 * and the character kind for a symbology, liveCheckDigit computes the check character while the
 * user types, and checkCharInput judges the finished entry and assembles the text for the panel.
 * These work only on the values passed in. applyTypeChangePresets alone changes something, the
 * barcode settings it is given, and presetsClearSwitches tells which symbologies take its clearing
 * branch.
 */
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
    {barcode::Symbology::Ean13, 12, K::Digits, S::Always, true},
    {barcode::Symbology::Ean8, 7, K::Digits, S::Always, true},
    {barcode::Symbology::UpcA, 11, K::Digits, S::Always, true},
    {barcode::Symbology::UpcE, 6, K::Digits, S::Always, true},
    {barcode::Symbology::UpcE1, 6, K::Digits, S::Always, true},
    {barcode::Symbology::Interleaved2of5, 0, K::Digits, S::Enabled, false},
    {barcode::Symbology::Industrial2of5, 0, K::Digits, S::Enabled, false},
    {barcode::Symbology::Matrix2of5, 0, K::Digits, S::Enabled, false},
    {barcode::Symbology::Itf14, 14, K::Digits, S::EnabledTicked, false},
    {barcode::Symbology::Scc14Itf, 14, K::Digits, S::EnabledTicked, false},
    {barcode::Symbology::AddOn2, 2, K::Digits, S::Off, false},
    {barcode::Symbology::AddOn5, 5, K::Digits, S::Off, false},
    {barcode::Symbology::MsiPlessey, 0, K::Digits, S::Enabled, false},
    {barcode::Symbology::Postnet, 0, K::Digits, S::Off, false},
    {barcode::Symbology::Code39, 0, K::Capitals, S::Enabled, false},
    {barcode::Symbology::Code39Extended, 0, K::Capitals, S::Enabled, false},
    {barcode::Symbology::Logmars, 0, K::Capitals, S::Enabled, false},
    {barcode::Symbology::Code128A, 0, K::Capitals, S::Always, false},
    {barcode::Symbology::Telepen, 0, K::Capitals, S::Always, false},
    {barcode::Symbology::Code11, 0, K::Any, S::Enabled, false},
    {barcode::Symbology::Code128B, 0, K::Any, S::Always, false},
    {barcode::Symbology::Code128C, 0, K::Digits, S::Always, false},
    {barcode::Symbology::Gs1128A, 0, K::Capitals, S::Off, false},
    {barcode::Symbology::Gs1128C, 0, K::Digits, S::Off, false},
    {barcode::Symbology::Supervision, 20, K::Digits, S::Off, false},
    {barcode::Symbology::DrugSupervision, 20, K::Digits, S::Off, false},
    {barcode::Symbology::Ean14, 13, K::Digits, S::Always, false},
    {barcode::Symbology::Scc14Gs1128, 13, K::Digits, S::Always, false},
    {barcode::Symbology::Sscc18, 17, K::Digits, S::Always, false},
    {barcode::Symbology::Code93, 0, K::Capitals, S::Off, false},
    {barcode::Symbology::Code93Extended, 0, K::Capitals, S::Off, false},
    {barcode::Symbology::Postal, 8, K::Any, S::Always, false},
    {barcode::Symbology::Codabar, 0, K::Digits, S::Enabled, false},
};

// Removes spaces only; tabs and other white space stay.
std::string withoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// The typed length at which an EAN/UPC or mail symbol shows its check digit.
int checkedLength(barcode::Symbology code) {
  // The value -1 marks a symbology without a fixed length, which liveCheckDigit then handles by
  // its later rules.
  switch (code) {
    case barcode::Symbology::Ean13:
      return 12;
    case barcode::Symbology::Ean8:
      return 7;
    case barcode::Symbology::UpcA:
      return 11;
    case barcode::Symbology::UpcE:
    case barcode::Symbology::UpcE1:
      return 6;
    case barcode::Symbology::Postal:
      return 8;
    default:
      return -1;
  }
}

}  // namespace

CharInputRow charInputRow(barcode::Symbology code) {
  for (const CharInputRow& row : kRows)
    if (row.code == code) return row;
  // A symbology without a row gets the default members of CharInputRow.
  return {code};
}

std::string liveCheckDigit(const LiveCheckInput& in) {
  const barcode::Symbology code = in.code;
  // These symbologies ignore selfCheck and the affixes. For Ean13 the digit appears at exactly 12
  // typed characters; 11 or 13 give an empty string.
  if (checkedLength(code) >= 0)
    return int(in.typed.size()) == checkedLength(code)
               ? barcode::computeCheckDigit(code, withoutBlanks(in.typed), 0)
               : std::string();
  // From here on a check character is shown only while the self check is on.
  if (!in.selfCheck) return {};
  const std::string affixed = withoutBlanks(in.affixed);
  // Codabar is computed from the typed text alone, so the "A" before and after it that
  // applyTypeChangePresets sets stays out of the sum.
  if (code == barcode::Symbology::Codabar)
    return barcode::computeCheckDigit(code, withoutBlanks(in.typed), in.method);
  // Interleaved 2 of 5 pairs its digits: an even count gets a leading zero.
  if (code == barcode::Symbology::Interleaved2of5)
    return barcode::computeCheckDigit(code, affixed.size() % 2 == 0 ? "0" + affixed : affixed, 0);
  // The length counts prefix and suffix: a prefix of 2 characters leaves room for 11 typed ones.
  // Any other total shows no digit.
  if (isOneOf(code, {barcode::Symbology::Itf14, barcode::Symbology::Scc14Itf, barcode::Symbology::Ean14,
                     barcode::Symbology::Scc14Gs1128}))
    return in.affixed.size() == 13 ? barcode::computeCheckDigit(code, affixed, 0) : std::string();
  if (code == barcode::Symbology::Sscc18)
    return in.affixed.size() == 17 ? barcode::computeCheckDigit(code, affixed, 0) : std::string();
  if (isOneOf(code, {barcode::Symbology::Industrial2of5, barcode::Symbology::Matrix2of5}))
    return barcode::computeCheckDigit(code, affixed, 0);
  if (isOneOf(code,
              {barcode::Symbology::Code39, barcode::Symbology::Code39Extended, barcode::Symbology::Logmars,
               barcode::Symbology::MsiPlessey, barcode::Symbology::Code11}))
    return barcode::computeCheckDigit(code, affixed, in.method);
  // Symbologies with no rule above, such as Code128A or Telepen, show nothing even with the self
  // check on.
  return {};
}

CharInputVerdict checkCharInput(const CharInputEntry& e) {
  CharInputVerdict v;
  if (barcode::isEanUpc(e.code)) {
    // An empty check digit stands for a wrong length, as liveCheckDigit gives these symbologies
    // one only at the exact length.
    if (e.checkDigit.empty()) {
      v.message = messagePiece("输入不正确，请检查长度是否正确！");
    } else if (int(e.addOn.size()) < e.addOnMaxLength) {
      // An offered add-on must be complete: with a maximum of 5, four digits are refused. A
      // maximum of 0 asks for none.
      v.message = messagePiece("附加码长度不对！");
    } else {
      v.ok = true;
      // For Ean13 with a five-digit add-on this makes 12 + 1 + 5 = 18 characters.
      v.panelData = e.typed + e.checkDigit + e.addOn;
    }
    return v;
  }
  v.panelData = e.typed;
  const barcode::SymbologyInfo* info = barcode::findSymbology(e.code);
  // Parity is taken with the affixes, but the zero goes before the typed text. "12345" without
  // affixes becomes "012345"; with a one-character prefix the total is 6 and it stays as typed.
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

// Codabar changes only the affixes, and the supervision codes and Sscc18 only the grouping;
// whatever the other settings held before stays.
void applyTypeChangePresets(document::BarcodeSettings& b, barcode::Symbology code, bool startStopShown) {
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
    case barcode::Symbology::Codabar:
      affixes("A", "A");
      return;
    case barcode::Symbology::Postal:
      affixes("SA", "11");
      group("2,4,4,1");
      return;
    case barcode::Symbology::Supervision:
    case barcode::Symbology::DrugSupervision:
      // Four groups of five cover the 20 digits these codes are limited to in kRows.
      group("5,5,5,5");
      return;
    case barcode::Symbology::Sscc18:
      // 1 + 7 + 9 + 1 = 18 covers the 17 entered digits and the check digit; with start and stop
      // not shown, a group of four comes first.
      group(startStopShown ? "1,7,9,1" : "4,1,7,9,1");
      return;
    default:
      b.groupingOn = 0;
      b.groupSeparator.clear();
      b.groupRule.clear();
      affixes("", "");
      // Must follow affixes("", ""), which empties both texts but also switches the affixes on.
      b.affixOn = 0;
      return;
  }
}

// The list mirrors the named cases of the switch above; a symbology given presets there has to be
// added here too.
bool presetsClearSwitches(barcode::Symbology code) {
  return !isOneOf(code,
                  {barcode::Symbology::Codabar, barcode::Symbology::Postal, barcode::Symbology::Supervision,
                   barcode::Symbology::DrugSupervision, barcode::Symbology::Sscc18});
}

}  // namespace qb::barcode_ui
