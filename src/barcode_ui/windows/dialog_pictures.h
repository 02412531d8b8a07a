#pragma once
// The small pictures of the bearer-bar and add-on windows, drawn when the
// window is built: a barcode with six digits under it and its bearer bars as
// a kind draws them, and an EAN symbol with its two-digit add-on (in red) as
// a style places it.
#include <QPixmap>

namespace qb::barcode_ui {

// Kinds 0 to 3: frame with the digits outside, frame around bars and digits,
// bars above and below with the digits outside, the same around the digits.
QPixmap bearerBarPicture(int kind);  // 64 × 48
// Styles 0 to 2: digits above short add-on bars, digits above bars down to the
// guard bars, bars as tall as the main bars with the digits below.
QPixmap addOnStylePicture(int style);  // 64 × 64
// A short symbol at the left (0), the right (1) or the centre (2) of a frame.
QPixmap alignmentPicture(int alignment);  // 24 × 16

}  // namespace qb::barcode_ui
