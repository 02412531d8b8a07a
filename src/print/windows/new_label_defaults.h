#pragma once
// A new label's print settings: the layout, printer kind and driver the user
// last chose for new labels (the [Newsice] keys of the settings file), with
// the run members reset.

#include "document/label_document.h"
#include "print/run/driver_resolution.h"

namespace qb::print {

// Writes the settings the new-label keys hold and the fresh-run values of a
// new label; page numbers, the header and the other members keep theirs.
// Then applies the driver as for an opened label, through `hooks`.
void newLabelFromDefaults(render::DesignContext& design, const DriverHooks& hooks = {});

}  // namespace qb::print
