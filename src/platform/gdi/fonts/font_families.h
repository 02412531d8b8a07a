#pragma once
// The installed font families as the font list and the face matching see
// them: the faces of the alias table whose stand-in is installed, then the
// installed families themselves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/fonts/font_request.h"

namespace qb::platform::gdi {

// One family, with the face part of a logical font record.
struct FontFamilyInfo {
  std::string faceName;  // GBK
  uint8_t charSet = 1;
  uint8_t outPrecision = 3;
  uint8_t clipPrecision = 2;
  uint8_t quality = 1;
  uint8_t pitchAndFamily = 0;
};

const std::vector<FontFamilyInfo>& installedFontFamilies();
// The family whose face equals the GBK name byte for byte.
std::optional<FontFamilyInfo> findInstalledFamily(std::string_view gbkFace);
// The system's standard interface font (the icon-title font): the default
// face, 9 points on the reference screen.
FontRequest iconTitleFont();

}  // namespace qb::platform::gdi
