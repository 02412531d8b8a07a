#pragma once
// The new-label defaults of the settings file ([Open] newfiles and the
// [Newsice] keys), read in one place for the new-label window and for the
// label made without it; and a new label's print settings from them: the
// layout, printer kind and driver the user last chose for new labels, with
// the run members reset.

#include <string>

#include "document/label_document.h"
#include "print/run/driver_resolution.h"

namespace qb::print {

// The keys as the file holds them: each as its text, a missing key as the
// new-label window shows it, the switches as flags. The label made without
// the window reads three of them with defaults of its own (a top margin of
// 4 mm, a left one of 5 mm and a corner of 5.5 mm whatever the shape).
struct StoredNewLabel {
  bool noWindowAtStart = false;
  std::string printerKind, paperItem, paperWidth, paperHeight, orientation, topMargin, leftMargin;
  std::string arrangement;
  bool mirror = false;
  bool pixelDriver = false;
  std::string resolutionItem;
  std::string labelWidth, labelHeight, horizontalGap, verticalGap, columns, rows;
  bool autoFit = false;
  std::string shape, cornerSize, backgroundColour, textureItem, textureColour;
  struct {
    std::string topMargin, leftMargin, cornerSize;
  } withoutWindow;
};
StoredNewLabel readStoredNewLabel();

// Writes the settings the new-label keys hold and the fresh-run values of a
// new label; page numbers, the header and the other members keep theirs.
// Then applies the driver as for an opened label, through `hooks`.
void newLabelFromDefaults(render::DesignContext& design, const StoredNewLabel& stored,
                          const DriverHooks& hooks = {});
// The same, reading the keys first.
void newLabelFromDefaults(render::DesignContext& design, const DriverHooks& hooks = {});

}  // namespace qb::print
