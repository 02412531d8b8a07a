#pragma once
// The layout of the new-label window: its fields become the label's print
// settings and page size, the print run fits the columns and rows and
// counts the pages, and the fitted counts go back into the fields. The
// handlers of the printer kind, the paper, auto fit and the steppers change
// the fields the same way, so that the window only shows what they give.

#include <string>

#include "document/label_document.h"
#include "newlabel/new_label_fields.h"
#include "print/run/print_run.h"

namespace qb::newlabel {

struct LayoutOutcome {
  int pages = 0;        // the run's page count, or its refusal (0 or less)
  std::string warning;  // GBK, translated; empty while the layout is usable
  // GBK, translated: a usable layout whose labels run past the paper.
  std::string notice;
  int across = 0;
  int down = 0;
  bool usable() const { return warning.empty(); }
  int labelsPerPage() const { return across * down; }
};

// A fresh settings record from the fields: one label, one copy, page
// numbers, header, corrections and cut lines off, bleed 3 mm.
document::LabelSettings labelSettingsFromFields(const NewLabelFields& fields);

// A label printer's paper is a custom paper as wide as its labels across
// the roll and one label high (turned in landscape).
void updatePaperFields(NewLabelFields& fields);

// The fields follow the settings' auto fit and counts (a roll has one row).
void showRowAndColumnCounts(NewLabelFields& fields, const document::LabelSettings& settings);

// Rebuilds the document's settings from the fields, writes the label's
// size and shape into its page, lays the page out in `run` and, when the
// layout is usable, shows the fitted counts in the fields.
LayoutOutcome recomputeNewLabelLayout(NewLabelFields& fields, document::LabelDocument& document,
                                      print::PrintRun& run);

// Handlers that change several fields at once.
void chooseOrdinaryPrinter(NewLabelFields& fields);
void chooseLabelPrinter(NewLabelFields& fields);
// True when the layout is to be recomputed: a paper of the list, not the
// custom one, whose size comes from its boxes.
bool choosePaperItem(NewLabelFields& fields, int item);
// Auto fit switched: the count boxes show the settings' last counts, ready
// to edit; true when the layout is to be recomputed (switched on).
bool chooseAutoFit(NewLabelFields& fields, bool on, document::LabelSettings& settings);
// A shape radio or its picture.
void chooseShape(NewLabelFields& fields, int shape);

}  // namespace qb::newlabel
