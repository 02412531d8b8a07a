#include "platform/gdi/fonts/font_aliases.h"

#include <QFontDatabase>
#include <map>
#include <mutex>
#include <string>

#include "platform/gdi/fonts/font_script.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/text.h"

namespace qb::platform::gdi {

const FontAlias* findFontAlias(std::string_view gbkFace) {
  for (const FontAlias& alias : fontAliases()) {
    if (utf8ToGbk(alias.face) == gbkFace) return &alias;
  }
  return nullptr;
}

namespace {

bool isInstalled(const QString& family) {
  requireGuiApplication();
  // Listed once: the installed fonts do not change while running.
  static const QStringList installed = QFontDatabase::families();
  return installed.contains(family);
}

// The first of `families` that is installed, or an empty name.
QString firstInstalled(const std::vector<const char*>& families) {
  for (const char* family : families) {
    if (isInstalled(QString::fromUtf8(family))) return QString::fromUtf8(family);
  }
  return {};
}

QString resolveFamily(std::string_view gbkFace) {
  if (const FontAlias* alias = findFontAlias(gbkFace)) {
    QString family = firstInstalled(alias->families);
    if (!family.isEmpty()) return family;
  }
  QString face = toQString(gbkFace);
  if (!face.isEmpty() && isInstalled(face)) return face;
  return firstInstalled(fontAliases().front().families);
}

// A face outside the table (an installed family, or none) takes the default
// face's look.
CjkStyle fallbackStyleOf(std::string_view gbkFace) {
  const FontAlias* alias = findFontAlias(gbkFace);
  return alias ? alias->fallback : fontAliases().front().fallback;
}

}  // namespace

QString installedFamilyFor(std::string_view gbkFace) {
  // Every measure asks, from every thread that draws; the installed fonts
  // do not change while running.
  static std::mutex mutex;
  static std::map<std::string, QString, std::less<>> resolved;
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = resolved.find(gbkFace);
  if (it == resolved.end()) it = resolved.emplace(std::string(gbkFace), resolveFamily(gbkFace)).first;
  return it->second;
}

bool isStandIn(std::string_view gbkFace) { return installedFamilyFor(gbkFace) != toQString(gbkFace); }

QString fallbackFamilyFor(std::string_view gbkFace) {
  const CjkStyle style = fallbackStyleOf(gbkFace);
  const FallbackScript script = fallbackScript();
  for (const FallbackFamilies& entry : fallbackFamilies())
    if (entry.style == style && entry.script == script) return firstInstalled(entry.families);
  return {};
}

QStringList familiesFor(std::string_view gbkFace) {
  QStringList families{installedFamilyFor(gbkFace)};
  const QString fallback = fallbackFamilyFor(gbkFace);
  if (!fallback.isEmpty() && fallback != families.front()) families.append(fallback);
  return families;
}

}  // namespace qb::platform::gdi
