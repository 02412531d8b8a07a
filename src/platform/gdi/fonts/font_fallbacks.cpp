#include "platform/gdi/fonts/font_fallbacks.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <memory>
#include <mutex>
#include <vector>

namespace qb::platform::gdi {
namespace {

// One font of a sorted list: its family and the characters it holds.
struct SortedFont {
  QString family;
  FcCharSet* characters = nullptr;  // owned by the list's font set
};

struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

struct SortedList {
  std::unique_ptr<FcFontSet, FontSetDeleter> set;
  std::vector<SortedFont> fonts;
};

// fontconfig's weights of the platform's 100 to 900.
int fontconfigWeight(int weight) { return FcWeightFromOpenType(weight); }

SortedList sortedFontsFor(const QString& family, int weight, bool italic) {
  SortedList list;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return list;
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddInteger(pattern, FC_WEIGHT, fontconfigWeight(weight));
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  list.set.reset(FcFontSort(nullptr, pattern, FcTrue, nullptr, &result));
  FcPatternDestroy(pattern);
  if (!list.set) return list;
  for (int i = 0; i < list.set->nfont; ++i) {
    FcPattern* font = list.set->fonts[i];
    FcChar8* fontFamily = nullptr;
    FcCharSet* characters = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &fontFamily) != FcResultMatch) continue;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) continue;
    list.fonts.push_back(
        SortedFont{QString::fromUtf8(reinterpret_cast<const char*>(fontFamily)), characters});
  }
  return list;
}

// Each family's list once for the process: the installed fonts do not
// change while it runs.
const SortedList& sortedFonts(const QString& family, int weight, bool italic) {
  static std::mutex mutex;
  static QHash<QString, std::shared_ptr<const SortedList>> lists;
  const QString key = family + QChar(0x1F) + QString::number(weight) + QChar(0x1F) + QString::number(italic);
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = lists.find(key);
  if (it == lists.end())
    it = lists.insert(key, std::make_shared<const SortedList>(sortedFontsFor(family, weight, italic)));
  return **it;
}

}  // namespace

QString fallbackFamilyForCharacter(const QString& family, int weight, bool italic, char32_t character,
                                   const QStringList& tried) {
  for (const SortedFont& font : sortedFonts(family, weight, italic).fonts) {
    if (!FcCharSetHasChar(font.characters, character)) continue;
    if (tried.contains(font.family)) continue;
    return font.family;
  }
  return {};
}

}  // namespace qb::platform::gdi
