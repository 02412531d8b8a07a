#pragma once
// Where an installed face lives: the font file and the face's index in it
// (a TrueType collection holds several), found through fontconfig by the
// PostScript name the face gives itself and checked against the face's
// own head table, so that a page writer reads the font file itself rather
// than copies of its tables.

#include <QByteArray>
#include <optional>
#include <string>

namespace qb::platform::gdi {

struct FontFileFace {
  std::string path;
  unsigned index = 0;
};

// The file of the installed face named `postScriptName` whose head table
// is `head`; none when fontconfig lists no such face.
std::optional<FontFileFace> installedFontFile(const std::string& postScriptName, const QByteArray& head);

}  // namespace qb::platform::gdi
