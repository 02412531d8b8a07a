#pragma once
// The rules of the barcode character input window, by symbology: what its
// data box takes, whether the check character is added, chosen or not
// offered, when the live check character shows, what OK accepts, and the
// settings a barcode starts with when the window changes its symbology.
#include <string>

#include "document/barcode_settings.h"
#include "platform/ui/dialogs.h"

namespace qb::barcode_ui {

enum class CharInputKind { Any, Digits, Capitals };
// 启用自校验选择框: not offered, the user's choice, always added (ticked and
// disabled), or offered and ticked.
enum class SelfCheckBox { Off, Enabled, Always, EnabledTicked };

struct CharInputRow {
  barcode::Symbology code{};
  int maxLength = 0;  // of the data box, 0 no limit; the check digit and the add-on excluded
  CharInputKind input = CharInputKind::Any;
  SelfCheckBox selfCheck = SelfCheckBox::Off;
  bool addOn = false;  // the add-on box is shown
};
// The row of a code; codes without a row of their own take free input.
CharInputRow charInputRow(barcode::Symbology code);

// updateLiveCheckDigit: the check character(s) shown for the typed text, or
// "" when the code shows none for it. `affixed` is prefix + typed + suffix.
struct LiveCheckInput {
  barcode::Symbology code{};
  std::string typed;
  std::string affixed;
  bool selfCheck = false;
  int method = 0;  // the check-method list's position
};
std::string liveCheckDigit(const LiveCheckInput& in);

// OK's checks for every code but the GS1 rows' (43): the data the panel's box
// takes, or the message that refuses the input.
struct CharInputEntry {
  barcode::Symbology code{};
  std::string typed;       // 条码数字辅助, GBK
  std::string affixed;     // with the affixes the barcode will have
  std::string checkDigit;  // 条码校验码
  std::string addOn;       // 附加条码数字辅助
  int addOnMaxLength = 0;
  int boxMaxLength = 0;  // 条码数字辅助's limit
};
struct CharInputVerdict {
  bool ok = false;
  std::string panelData;  // GBK
  std::string message;    // GBK, in the UI language
  platform::MessageIcon icon = platform::MessageIcon::Stop;
};
CharInputVerdict checkCharInput(const CharInputEntry& entry);

// The settings a barcode takes when the window changes its symbology to
// `code`: Codabar's start and stop "A", the mail barcode's affixes and digit
// groups, the digit groups of the supervision codes and SSCC-18; every other
// code starts without groups or affixes. `startStopShown` is whether the
// panel shows SSCC-18's AI symbols.
void applyTypeChangePresets(document::BarcodeSettings& barcode, barcode::Symbology code, bool startStopShown);
// Whether those presets leave the panel's grouping and affix switches off.
bool presetsClearSwitches(barcode::Symbology code);

}  // namespace qb::barcode_ui
