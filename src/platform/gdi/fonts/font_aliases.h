#pragma once
// Which installed family draws a face name that labels store (Windows faces
// such as "宋体" or "Arial"), and which Chinese family draws the characters
// that family lacks. The stored name itself is never changed.

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace qb::platform::gdi {

// The look of the Chinese font that stands in for a face's missing
// characters.
enum class CjkStyle : uint8_t { Sans, Serif };

struct FontAlias {
  const char* face;  // UTF-8 face name as labels store it (in GBK there)
  // Installed families to try, best first.
  std::vector<const char*> families;
  CjkStyle fallback;       // the Chinese font of the characters it lacks
  uint8_t charSet;         // the character set the face is listed with
  uint8_t pitchAndFamily;  // as the face is listed
};

// The script of the Chinese fallback fonts: the interface language's.
enum class FallbackScript : uint8_t { Simplified, Traditional };

// The Chinese families of one style and script, best first.
struct FallbackFamilies {
  CjkStyle style;
  FallbackScript script;
  std::vector<const char*> families;
};

// The table, in the order faces are listed.
const std::vector<FontAlias>& fontAliases();
// The Chinese fallback families of every style and script.
const std::vector<FallbackFamilies>& fallbackFamilies();
// The alias of a GBK face name, or nullptr.
const FontAlias* findFontAlias(std::string_view gbkFace);
// The installed family that draws a GBK face: the alias target that is
// installed, the face itself when it is an installed family, else the
// default face's family.
QString installedFamilyFor(std::string_view gbkFace);
// Whether that family is another than the face (an alias's, or the
// default face's).
bool isStandIn(std::string_view gbkFace);
// The installed Chinese family that draws what the face's family lacks, in
// the script chosen now.
QString fallbackFamilyFor(std::string_view gbkFace);
// Both, for a QFont's family list: the face's family, then its fallback
// (ahead of the fallbacks Qt would choose by the process locale).
QStringList familiesFor(std::string_view gbkFace);

}  // namespace qb::platform::gdi
