#pragma once
// The new-label defaults of the settings file as the new-label window
// stores and shows them: [Open] newfiles and the [Newsice] keys, box texts
// kept exactly as typed, read where the start-up label reads them
// (print/windows/new_label_defaults.h).

#include "newlabel/new_label_fields.h"

namespace qb::newlabel {

// Writes the window's choices, one key at a time; nothing is checked.
// `shapejd` is written only with the rounded rectangle, `shape` not at all
// when no shape is checked.
void writeNewLabelDefaults(const NewLabelFields& fields);

// The stored choices put into the fields, with the window's own defaults for
// missing keys; `printerDpi` picks the resolution item of the standard
// driver. The description, the passwords and the tip flag are left alone.
void loadNewLabelDefaults(NewLabelFields& fields, int printerDpi);

}  // namespace qb::newlabel
