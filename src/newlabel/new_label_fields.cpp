#include "newlabel/new_label_fields.h"

#include "newlabel/paper_tables.h"

namespace qb::newlabel {

FieldAvailability availabilityOf(const NewLabelFields& f) {
  FieldAvailability a;
  // A label printer's paper is its roll: as wide as the labels across it,
  // one row high, no margins of its own to arrange in.
  a.paperCombo = f.ordinaryPrinter;
  a.paperSize = f.ordinaryPrinter && f.paperItem == kCustomPaperItem;
  a.arrangement = f.ordinaryPrinter;
  a.autoFit = f.ordinaryPrinter;
  a.columns = !f.autoFit;
  a.rows = !f.autoFit && f.ordinaryPrinter;
  a.resolution = f.pixelDriver;
  a.cornerSize = f.shape == 2;
  return a;
}

}  // namespace qb::newlabel
