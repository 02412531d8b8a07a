#pragma once
// Which installed family draws a face name that labels store (Windows faces
// such as "宋体" or "Arial"). The stored name itself is never changed.

#include <QString>
#include <string_view>
#include <vector>

namespace qb::platform::gdi {

struct FontAlias {
  const char* face;  // UTF-8 face name as labels store it (in GBK there)
  // Installed families to try, best first.
  std::vector<const char*> families;
  uint8_t charSet;         // the character set the face is listed with
  uint8_t pitchAndFamily;  // as the face is listed
};

// The table, in the order faces are listed.
const std::vector<FontAlias>& fontAliases();
// The alias of a GBK face name, or nullptr.
const FontAlias* findFontAlias(std::string_view gbkFace);
// The installed family that draws a GBK face: the alias target that is
// installed, the face itself when it is an installed family, else the
// default face's family.
QString installedFamilyFor(std::string_view gbkFace);

}  // namespace qb::platform::gdi
