#pragma once
// A barcode that the character input window's 完成 made run past the
// label: its bars are cut at print without a word unless the user is told.
// The warning names the barcode's width against the label's, as the
// imposition window names an imposed block's.

#include <optional>
#include <string>

#include "document/label_object.h"
#include "document/label_page.h"

namespace qb::barcode_ui {

// Whether the object's box leaves the label on any side.
bool runsOffLabel(const document::LabelObject& object, const document::LabelPage& page);

// The warning (GBK, UI language) when `after` runs off the label and
// `before` did not; nothing otherwise, so that a code the user placed
// across the edge on purpose is not warned of at every change.
std::optional<std::string> offLabelWarning(const document::LabelObject& before,
                                           const document::LabelObject& after,
                                           const document::LabelPage& page);

}  // namespace qb::barcode_ui
