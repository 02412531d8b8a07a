#pragma once
// After a printed job the design's serial numbers move on, so that the next
// job starts with the value after its last label.

#include <vector>

#include "document/label_document.h"

namespace qb::print {

// Gives every serial object and serial element whose carry-over is on the
// start text the label after `labelsPrinted` would have had. A job that
// printed a chosen list of pages advances nothing. The counters must be the
// run's (seeded for it). Marks the document modified.
void advanceSerialsAfterPrint(document::LabelDocument& document, int labelsPrinted,
                              const std::vector<int>& pageList);

}  // namespace qb::print
