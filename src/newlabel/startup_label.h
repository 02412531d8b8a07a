#pragma once
// The first, empty label of a run, made straight from the new-label
// defaults of the settings file without showing the new-label window: its
// print settings, its page, its design header, and the main window showing
// the empty page.

#include "document/label_document.h"
#include "newlabel/new_label_host.h"
#include "print/run/driver_resolution.h"
#include "print/windows/new_label_defaults.h"

namespace qb::newlabel {

// The label page the [Newsice] keys describe, with the start-up's defaults
// (a white 90 × 55 mm rectangle with a 5.5 mm corner and no texture).
document::LabelPage labelPageFromDefaults();
document::LabelPage labelPageFromDefaults(const print::StoredNewLabel& stored);

// Into the design's document; leaves the objects, the file path, the
// history and the modified flag as they are: the document of a fresh start
// has none of them.
void newLabelFromDefaults(render::DesignContext& design, NewLabelHost& host,
                          const print::DriverHooks& driver = {});

}  // namespace qb::newlabel
