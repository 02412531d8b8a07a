#pragma once
// The PostScript name a font file gives its face (the name table's name 6,
// e.g. "NotoSansCJKsc-Regular"), as the PDF name a document calls the
// face by: only letters, digits and "-_.+", at most 63 bytes; empty when
// the font has none.

#include <QRawFont>
#include <string>

namespace qb::platform::gdi {

std::string fontPostScriptName(const QRawFont& font);

}  // namespace qb::platform::gdi
