/*
 * Resolves a GBK face name to an installed family and remembers each answer. A first request runs
 * resolveFamily, which goes through the alias table, then the face's own name, then the families
 * of the table's first entry; later requests for the same bytes are answered from the map.
 */
#include "platform/gdi/font_aliases.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>
#include <string>

#include "platform/gdi/font_engine.h"
#include "platform/gdi/gui_application.h"
#include "platform/text.h"

namespace qb::platform::gdi {

const FontAlias* findFontAlias(std::string_view gbkFace) {
  for (const FontAlias& alias : fontAliases()) {
    // The table is UTF-8 and the argument GBK, so each entry is converted first; the match is byte
    // for byte, so "arial" does not find "Arial".
    if (utf8ToGbk(alias.face) == gbkFace) return &alias;
  }
  return nullptr;
}

namespace {

QString resolveFamily(std::string_view gbkFace) {
  requireGuiApplication();
  const QStringList installed = QFontDatabase::families();
  auto firstInstalled = [&](const FontAlias& alias) -> QString {
    for (const char* family : alias.families) {
      if (installed.contains(QString::fromUtf8(family))) return QString::fromUtf8(family);
    }
    return {};
  };
  if (const FontAlias* alias = findFontAlias(gbkFace)) {
    QString family = firstInstalled(*alias);
    if (!family.isEmpty()) return family;
  }
  QString face = toQString(gbkFace);
  if (!face.isEmpty() && installed.contains(face)) return face;
  // Empty when none of the first entry's families is installed either, and the caller keeps that
  // answer too.
  return firstInstalled(fontAliases().front());
}

}  // namespace

QString installedFamilyFor(std::string_view gbkFace) {
  // Every measure asks; the installed fonts do not change while running.
  static std::map<std::string, QString, std::less<>> resolved;
  auto it = resolved.find(gbkFace);
  if (it == resolved.end()) it = resolved.emplace(std::string(gbkFace), resolveFamily(gbkFace)).first;
  return it->second;
}

}  // namespace qb::platform::gdi
