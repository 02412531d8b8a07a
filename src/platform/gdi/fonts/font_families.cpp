#include "platform/gdi/fonts/font_families.h"

#include <QFontDatabase>
#include <QStringList>

#include "platform/gdi/fonts/font_aliases.h"
#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/text.h"

namespace qb::platform::gdi {

namespace {

std::vector<FontFamilyInfo> enumerateFamilies() {
  requireGuiApplication();
  const QStringList installed = QFontDatabase::families();
  std::vector<FontFamilyInfo> out;
  for (const FontAlias& alias : fontAliases()) {
    for (const char* family : alias.families) {
      if (!installed.contains(QString::fromUtf8(family))) continue;
      FontFamilyInfo info;
      info.faceName = utf8ToGbk(alias.face);
      info.charSet = alias.charSet;
      info.pitchAndFamily = alias.pitchAndFamily;
      out.push_back(info);
      break;
    }
  }
  for (const QString& family : installed) {
    FontFamilyInfo info;
    info.faceName = fromQString(family);
    info.charSet = QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese) ? 134 : 0;
    info.pitchAndFamily = QFontDatabase::isFixedPitch(family) ? 0x31 : 0x02;
    out.push_back(info);
  }
  return out;
}

}  // namespace

const std::vector<FontFamilyInfo>& installedFontFamilies() {
  // Listed once: fonts installed while the program runs appear after a
  // restart. Every text object's measure looks a face up in the list.
  static const std::vector<FontFamilyInfo> families = enumerateFamilies();
  return families;
}

std::optional<FontFamilyInfo> findInstalledFamily(std::string_view gbkFace) {
  for (const FontFamilyInfo& info : installedFontFamilies()) {
    if (info.faceName == gbkFace) return info;
  }
  return std::nullopt;
}

FontRequest iconTitleFont() {
  FontRequest font;
  font.height = -12;
  font.weight = 400;
  font.charSet = 134;
  font.faceName = utf8ToGbk(fontAliases().front().face);
  return font;
}

}  // namespace qb::platform::gdi
