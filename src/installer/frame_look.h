#pragma once
// The look of the installer's full-screen frame, without widgets: where the
// banner goes and the colours of the gradient background.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qb::installer {

// The banner's top-left corner for a position code of the three-by-three
// grid (0 top-left ... 8 bottom-right, above 8 like 8); nothing for a
// negative code. The banner may reach past the edge when it is larger.
std::optional<QPoint> bannerPlace(int code, QSize client, QSize banner);

// A picture block of the data file (BMP, JPEG, GIF, PNG, icon) as an image;
// a null image for an empty block or bytes that do not decode.
QImage pictureFromBlock(const std::string& bytes);

// The gradient background: `mode` 0-7 gives the direction (0 top to bottom,
// 1 left to right, 2-3 the diagonals from the top, 4-7 the reverses), the
// colours are Windows RGB values and kNoColour ones are left out. A null
// image when fewer than two colours are left or the mode is unknown.
QImage gradientImage(int mode, const std::array<std::uint32_t, 3>& colours, QSize size);

}  // namespace qb::installer
