#pragma once
// Reading one cell of a printed page back: the text a reader finds there
// and the ink it holds, against another page of the same label.

#include <QImage>
#include <QString>
#include <QStringList>
#include <string>

#include "document/label_document.h"
#include "print/layout/page_layout.h"

namespace qb::print::test {

// A cell of the label, 0.01 mm from the label's corner.
struct LabelCell {
  float x1, y1, x2, y2;
};

// Cell (`column`, `row`) of a grid of square cells `size` wide inside a
// margin of `margin`.
inline LabelCell gridCell(float margin, float size, int column, int row) {
  const float x = margin + float(column) * size, y = margin + float(row) * size;
  return {x, y, x + size, y + size};
}

// One label of `width` x `height` (0.01 mm) on A4 without objects, page
// numbers or cut lines: a table's cells are added to it.
document::LabelDocument tableSheetLabel(float width, float height);

// The standard output of `program`, or "no <program>" when it does not run.
QString runTool(const QString& program, const QStringList& arguments);

// The text pdftotext finds inside the cell of the label at `slot`, spaces,
// line ends and the direction marks it adds to right-to-left runs left out.
QString cellText(const std::string& pdf, const SlotPosition& slot, const LabelCell& cell);

// Grey pixels darker than `level` are ink.
long inkOf(const QImage& grey, int level = 128);
// Pixels dark on one page with no dark pixel near them on the other, or
// light with no light pixel near: ink moved or missing, not the pixels at
// its edges, which a font engine (hinted, not smoothed) places otherwise
// than a PDF reader.
long differencesBeyondEdges(const QImage& one, const QImage& other, int level = 128);

}  // namespace qb::print::test
