#pragma once
// How the linear page offers its options per symbology, beyond what the
// symbology table says of the data box: which check boxes a symbology
// checks or enables, the caption of the shared start/stop box, the bearer
// bars. The EAN/UPC codes 23 to 27 have a page of their own and no row.

#include "barcode/symbology.h"

namespace qb::editor {

enum class CheckDigitBox { Disabled, Enabled, CheckedFixed };
enum class BearerBarFrame { Hidden, Offered, On };

struct LinearPanelRow {
  CheckDigitBox checkDigit = CheckDigitBox::Disabled;
  // nullptr: the start/stop box stays disabled; "" enabled with its caption
  // "首尾符“*”"; any other text enabled with that caption (UTF-8).
  const char* startStopCaption = nullptr;
  bool startStopChecked = false;  // checked when chosen from the list
  bool affixes = false;           // 附加字符 checked and its button enabled
  bool grouping = false;          // 字符分段 checked and its button enabled
  bool aiBrackets = false;        // 不显示字符括号 offered
  BearerBarFrame bearerBars = BearerBarFrame::Hidden;
};

// The row of a code outside 23 to 27 (an empty row for an unknown code).
const LinearPanelRow& linearPanelRow(barcode::Symbology code);

}  // namespace qb::editor
