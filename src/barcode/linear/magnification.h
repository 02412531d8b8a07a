#pragma once
// EAN/UPC standard magnifications: the scale combo's 15 items ("Auto",
// "0.80" … "2.00"), whose index is the step, give the bar height and the text
// gap of the step. Step 0 ("Auto") gives 0 for both. Defined for steps 0–14.

#include "barcode/symbology.h"

namespace qb::barcode {

// Bar height in 0.01 mm: the EAN-8 column for code 23, the other column for every other code.
int eanBarHeightForMagnification(int step, Symbology code);
// Text gap in millimetres: half the X-dimension of the step, to two decimals.
float eanTextSpacingForMagnification(int step, Symbology code);
// The whole symbol's height in 0.01 mm, bars and digits: the GS1 nominal
// 21.31 mm (code 23) or 25.93 mm (every other code) times the step's factor;
// 0 for step 0.
int standardSymbolHeight(int step, Symbology code);
// The digits' font size in points of a step (1 to 14); 0 for step 0.
int eanFontSizeForMagnification(int step);

}  // namespace qb::barcode
