#pragma once
// EAN/UPC standard magnifications: the scale combo's 15 items ("Auto",
// "0.80" … "2.00"), whose index is the step, give the bar height and the text
// gap of the step. Step 0 ("Auto") gives 0 for both. Defined for steps 0–14.

namespace qb::barcode {

// Bar height in 0.01 mm: the EAN-8 column for code 23, the other column for every other code.
int eanBarHeightForMagnification(int step, int code);
// Text gap in millimetres: half the X-dimension of the step, to two decimals.
float eanTextSpacingForMagnification(int step, int code);

}  // namespace qb::barcode
