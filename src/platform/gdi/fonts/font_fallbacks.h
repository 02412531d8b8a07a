#pragma once
// The installed fonts that draw a character neither a face nor its Chinese
// fallback has: fontconfig's list of every installed font sorted by how
// close it comes to the face (family, weight, slant), of which the first
// that holds the character draws it. Asked on the font thread only.

#include <QString>
#include <QStringList>

namespace qb::platform::gdi {

// The family of the first font of `family`'s sorted list, at `weight` and
// `italic`, that has `character`, leaving out the families in `tried`; an
// empty name when no installed font has it.
QString fallbackFamilyForCharacter(const QString& family, int weight, bool italic, char32_t character,
                                   const QStringList& tried);

}  // namespace qb::platform::gdi
