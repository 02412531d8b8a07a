#pragma once
// The pictures of the colour code's pattern styles: a small QR Code drawn in
// each style with the default colours, as the style radios of the window
// 多彩二维码设置 show them.
#include <QPixmap>

namespace qb::barcode_ui {

inline constexpr int kPatternPictureSide = 60;

// Style 1 to 8, kPatternPictureSide pixels square; a null picture for any
// other style.
QPixmap codeColourPatternPicture(int style);

}  // namespace qb::barcode_ui
