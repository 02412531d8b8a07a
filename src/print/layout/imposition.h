#pragma once
// Step and repeat on the design page: the selected object, or every object
// of the multi-selection, laid out in columns and rows of cells with gaps,
// the block placed at a typed start and surrounded by crop marks. Every run
// starts again from the object list as the imposition window found it, so
// runs never build on each other; the window decides at its close whether
// the last run's result stays.

#include <cstdint>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "print/layout/crop_marks.h"

namespace qb::print {

// The box of what is imposed, document units (0.01 mm): the current
// object's effective corners or the multi-selection's edges.
struct BlockBox {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// What the imposition window keeps from its opening for every run.
struct ImpositionStart {
  std::vector<document::LayerEntry> savedList;  // the object list as found
  std::int32_t startX = 0;                      // the block's left and top, 0.01 mm
  std::int32_t startY = 0;
  std::int32_t cellWidth = 0;  // one cell, 0.01 mm
  std::int32_t cellHeight = 0;
  // The start as the window shows it (two decimals of a millimetre), read
  // back as a typed start is: the block moves only when the user typed
  // another one.
  double shownX = 0.0;
  double shownY = 0.0;
};

// The object list kept and the block's values, each truncated toward zero.
ImpositionStart startImposition(const std::vector<document::LayerEntry>& objects, const BlockBox& box);

// A start of the block (0.01 mm) as its box shows it, in mm.
std::string startBoxText(float units);

// One run's settings as the window's boxes hold them.
struct ImpositionRun {
  std::int32_t columns = 1;
  std::int32_t rows = 1;
  float horizontalGap = 0.0f;  // mm
  float verticalGap = 0.0f;    // mm
  std::string left;            // the start boxes' texts, mm (GBK)
  std::string top;
  CropMarkSettings marks;
  // The canvas origin plus its scroll offset, mm: a two-dimensional code
  // that shows its text keeps the box it was drawn in, in canvas units.
  double originX = 0.0;
  double originY = 0.0;
};

// The copies a run of `columns` × `rows` makes: one per cell after the
// first for every imposed object (the current object, or each member of the
// multi-selection, data-source objects left out: a source is the label's
// once, however many cells read from it); 0 for fewer than two cells, the largest int64 for
// more than it holds.
std::int64_t impositionCopyCount(const document::LabelDocument& document, std::int32_t columns,
                                 std::int32_t rows);

// Where a run puts the whole block of cells (0.01 mm), and whether any of
// it lies off the label, where printing clips it.
struct ImposedExtent {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  bool offLabel = false;
};
ImposedExtent imposedExtent(const document::LabelDocument& document, const ImpositionStart& start,
                            const ImpositionRun& run);

// The most copies one run makes: every run copies the whole object list
// and draws every copy, so a grid typed by mistake (1000 × 1000) would
// exhaust the memory and hold the window up.
inline constexpr std::int64_t kMostImpositionCopies = 2000;

// One run: the object list restored from `start`, the block moved when the
// typed start differs from the kept one, the copies appended cell by cell
// (columns outside, rows inside), then the crop marks. The current object
// and the selection are left as they were. Nothing is redrawn or recorded.
void replicateSelection(document::LabelDocument& document, const ImpositionStart& start,
                        const ImpositionRun& run);

}  // namespace qb::print
