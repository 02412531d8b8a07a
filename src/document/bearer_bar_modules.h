#pragma once
// The widths of an ITF symbol's bearer bars in modules. The bearer-bar
// window's lists read "1 X" … "20 X" and the record keeps the chosen list
// position, as label files always have: a width in modules is the position
// plus one, so the default position 9 draws the 10-module quiet zone ITF
// readers need, and an old file draws what its window showed.
#include "document/barcode_settings.h"

namespace qb::document {

inline int bearerQuietZoneModules(const BearerBarSettings& bars) { return bars.quietZone + 1; }
inline int bearerThicknessModules(const BearerBarSettings& bars) { return bars.thickness + 1; }

}  // namespace qb::document
