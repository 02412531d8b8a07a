#pragma once
// The data box of the linear page: Enter commits its text to the current
// barcode after the symbology's checks (lengths, start and stop characters,
// character set), then offers to correct a wrong EAN, UPC or ITF-14 check
// digit. The print-time input length of a fixed-length symbology.
#include <optional>
#include <string>

#include "platform/ui/dialogs.h"

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode {
struct SymbologyInfo;
}

namespace qb::barcode_ui {

// The key code of Enter, as the panel's key events report it.
inline constexpr int kEnterKey = 13;

// commitBarcodeData: only Enter (kEnterKey) with an object current does anything.
void commitBarcodeData(editor::CanvasEditor& editor, int key);
// offerCheckDigitFix: true when it asked (and then it has redrawn and taken
// the snapshot itself).
bool offerCheckDigitFix(editor::CanvasEditor& editor, int objectIndex);
// showFixedDataLength: 条码_限制长度文字框 shows the fixed length (disabled)
// or "0" (enabled) for the symbology selected in 条码类型组合框.
void showFixedDataLength(editor::PanelControls& controls);

// The GBK piece of a message in the UI language.
std::string messagePiece(const char* utf8);

// A data text the symbology refuses: the message (GBK, UI language) and its icon.
struct EntryProblem {
  std::string message;
  platform::MessageIcon icon = platform::MessageIcon::Exclamation;
};
// The symbology's entry rule on the typed text (`typed`) and on the text with
// its affixes (`full`); `maxLength` is the data box's limit for the rule of
// the symbologies whose length only the box fixes. The zero that Code 128 C
// takes in front of an odd length is the caller's to add.
std::optional<EntryProblem> entryRuleProblem(const barcode::SymbologyInfo& info, const std::string& typed,
                                             const std::string& full, int maxLength);

}  // namespace qb::barcode_ui
