#pragma once
// The barcode object the linear panel works on, and the number texts the
// panel writes.
#include <QString>

#include "document/label_document.h"

namespace qb::barcode_ui {

// The entry at currentObject, nullptr when none is current.
document::LayerEntry* currentEntry(document::LabelDocument& doc);
// The current entry when a panel change may reach it: control events not
// suppressed, an object current and its entry not hidden.
document::LayerEntry* changeableEntry(document::LabelDocument& doc);
// The current entry when it is a linear barcode, nullptr otherwise.
document::LayerEntry* currentBarcode(document::LabelDocument& doc);

// A single-precision number as the panel shows it: six significant digits,
// no trailing zeros or point (13.0 → "13", 7.874016 → "7.87402").
QString floatText(float value);

inline bool horizontal(int rotation) { return rotation == 0 || rotation == 180; }

}  // namespace qb::barcode_ui
