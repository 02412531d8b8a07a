#pragma once
// The resolution a code's picture is drawn at. A picture at the screen's
// 96 dpi makes a 10-mil module 0.96 pixels: bars merge and no scanner reads
// it. The picture is drawn instead at a resolution where the code's narrow
// module is a whole number of pixels, the one nearest a label printer's
// 300 dpi and never under two pixels a module, so that every bar, space
// and module keeps its width; the picture keeps the code's true size at
// that resolution, which its file records. A module too narrow for two
// pixels at 1200 dpi is drawn at 1200 dpi, so that a picture stays of a
// size memory holds.

#include "document/label_object.h"

namespace qb::exporting {

struct PictureResolution {
  double pixelsPerModule = 1.0;  // whole but for modules under 1.67 mil
  double moduleUnits = 1.0;      // the narrow module in 0.01 mm

  double pixelsPerUnit() const { return pixelsPerModule / moduleUnits; }
  // Rounded, as a file's header holds it.
  int dotsPerInch() const;
};

// The resolution for `object`, a linear barcode or a two-dimensional code,
// by its module width.
PictureResolution pictureResolutionOf(const document::LabelObject& object);

// The resolution for a narrow module of `mils` (0 or less: the codes'
// default of 10 mil).
PictureResolution pictureResolutionForModule(double mils);

}  // namespace qb::exporting
