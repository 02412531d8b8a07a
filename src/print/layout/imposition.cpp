#include "print/layout/imposition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "document/object_names.h"
#include "document/object_shift.h"
#include "platform/numbers.h"
#include "print/layout/imposition_boxes.h"
#include "text/translation_hook.h"

namespace qb::print {
namespace {

using document::LabelDocument;
using document::LabelObject;
using document::LayerEntry;

constexpr double kTolerance = 1e-7;

// A length typed in mm, in 0.01 mm: the product in double, kept as a float.
float hundredths(float millimetres) { return float(double(millimetres) * 100.0); }

std::string withoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

bool isObject(const LabelDocument& document, std::int32_t index) {
  return index >= 1 && index <= std::int32_t(document.objectList.size());
}

LabelObject& objectAt(LabelDocument& document, std::int32_t index) {
  return document.objectList[size_t(index - 1)].object;
}

// A data source is what every cell's copies read from; a copy of it would
// be a second source on the same table.
bool imposable(const LabelDocument& document, std::int32_t index) {
  return isObject(document, index) &&
         document.objectList[size_t(index - 1)].object.objectType() != document::ObjectType::DataSource;
}

// The current object, or the members of the multi-selection in ascending
// order, so that every cell keeps their stacking order; indices that name
// no object, and data sources, are left out.
std::vector<std::int32_t> imposedIndices(const LabelDocument& document) {
  if (document.currentObject != 0) {
    if (imposable(document, document.currentObject)) return {document.currentObject};
    return {};
  }
  std::vector<std::int32_t> indices;
  for (std::int32_t index : document.selection)
    if (imposable(document, index)) indices.push_back(index);
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

// Fewer than one column or row, or one cell: nothing to copy.
bool oneCell(std::int32_t columns, std::int32_t rows) {
  return columns < 1 || rows < 1 || (columns == 1 && rows == 1);
}

// A two-dimensional code that shows its text is placed by the first corner
// of the box it was last drawn in.
bool placedByDrawnBox(const LabelObject& o) {
  return o.objectType() == document::ObjectType::Code2D && o.code2d().textSettings.show != 0 &&
         o.code2d().outerBox.size() >= 2;
}

// A start box's value in 0.01 mm, in double precision.
double typedStart(std::string_view gbkText) { return double(impositionLength(gbkText)) * 100.0; }

// Compared with the start the box showed, not with the block's own corner:
// a corner a fraction of a hundredth off the two decimals shown would
// otherwise move at every run, though the user typed nothing.
bool startMoved(const ImpositionStart& start, const ImpositionRun& run) {
  return std::fabs(typedStart(run.left) - start.shownX) > kTolerance ||
         std::fabs(typedStart(run.top) - start.shownY) > kTolerance;
}

// Puts the block's top-left corner on the typed start: the current object
// by its own first corner, a multi-selection by the offset of the typed
// start from the one kept when the window opened.
void moveReplicatedBlock(LabelDocument& document, const ImpositionStart& start, const ImpositionRun& run) {
  const float x = hundredths(impositionLength(withoutSpaces(run.left)));
  const float y = hundredths(impositionLength(withoutSpaces(run.top)));
  if (document.currentObject != 0) {
    if (!isObject(document, document.currentObject)) return;
    LabelObject& o = objectAt(document, document.currentObject);
    float dx = x - o.points[0].x, dy = y - o.points[0].y;
    if (placedByDrawnBox(o)) {
      dx = float((double(x) - o.code2d().outerBox[0].x) + run.originX * 100.0);
      dy = float((double(y) - o.code2d().outerBox[0].y) + run.originY * 100.0);
    }
    document::shiftObjectPoints(o, dx, dy);
    return;
  }
  const float dx = x - float(start.startX), dy = y - float(start.startY);
  for (std::int32_t index : imposedIndices(document))
    document::shiftObjectPoints(objectAt(document, index), dx, dy);
}

std::string translatedPrefix(const std::string& gbk) { return text::translated(gbk); }

// Cell (c, r) holds the imposed objects shifted by (c - 1) cells and gaps
// across and (r - 1) down; every copy gets a name of its own.
void appendCopies(LabelDocument& document, const ImpositionStart& start, const ImpositionRun& run,
                  double horizontalGap, double verticalGap) {
  const std::vector<std::int32_t> sources = imposedIndices(document);
  if (sources.empty()) return;
  for (std::int32_t c = 1; c <= run.columns; ++c) {
    for (std::int32_t r = 1; r <= run.rows; ++r) {
      if (c == 1 && r == 1) continue;
      const double dx = (c - 1) * (start.cellWidth + horizontalGap);
      const double dy = (r - 1) * (start.cellHeight + verticalGap);
      for (std::int32_t index : sources) {
        LayerEntry copy = document.objectList[size_t(index - 1)];
        document::shiftObjectPoints(copy.object, dx, dy);
        copy.name = document::makeUniqueObjectName(document.objectList, copy.object.objectType(), copy.name,
                                                   translatedPrefix);
        document.objectList.push_back(std::move(copy));
      }
    }
  }
}

}  // namespace

ImpositionStart startImposition(const std::vector<LayerEntry>& objects, const BlockBox& box) {
  ImpositionStart start;
  start.startX = platform::truncToInt(box.left);
  start.startY = platform::truncToInt(box.top);
  start.cellWidth = platform::truncToInt(box.right - box.left);
  start.cellHeight = platform::truncToInt(box.bottom - box.top);
  start.shownX = typedStart(startBoxText(box.left));
  start.shownY = typedStart(startBoxText(box.top));
  start.savedList = objects;
  return start;
}

std::string startBoxText(float units) { return twoDecimalText(units / 100.0); }

std::int64_t impositionCopyCount(const LabelDocument& document, std::int32_t columns, std::int32_t rows) {
  if (oneCell(columns, rows)) return 0;
  const std::int64_t cells = std::int64_t(columns) * rows - 1;
  const std::int64_t objects = std::int64_t(imposedIndices(document).size());
  if (objects != 0 && cells > std::numeric_limits<std::int64_t>::max() / objects)
    return std::numeric_limits<std::int64_t>::max();
  return cells * objects;
}

ImposedExtent imposedExtent(const LabelDocument& document, const ImpositionStart& start,
                            const ImpositionRun& run) {
  const std::int32_t columns = std::max(run.columns, 1), rows = std::max(run.rows, 1);
  ImposedExtent extent;
  extent.left = hundredths(impositionLength(run.left));
  extent.top = hundredths(impositionLength(run.top));
  extent.right =
      extent.left + double(columns) * start.cellWidth + (columns - 1) * double(hundredths(run.horizontalGap));
  extent.bottom =
      extent.top + double(rows) * start.cellHeight + (rows - 1) * double(hundredths(run.verticalGap));
  // Half a hundredth of slack: a block typed to the label's edge fits.
  const double slack = 0.5;
  extent.offLabel = extent.left < -slack || extent.top < -slack ||
                    extent.right > document.labelPage.width * 100.0 + slack ||
                    extent.bottom > document.labelPage.height * 100.0 + slack;
  return extent;
}

void replicateSelection(LabelDocument& document, const ImpositionStart& start, const ImpositionRun& run) {
  document.objectList = start.savedList;
  if (startMoved(start, run)) moveReplicatedBlock(document, start, run);
  const float horizontalGap = hundredths(run.horizontalGap);
  const float verticalGap = hundredths(run.verticalGap);
  if (!oneCell(run.columns, run.rows)) appendCopies(document, start, run, horizontalGap, verticalGap);
  ImposedBlock block;
  block.columns = run.columns;
  block.rows = run.rows;
  block.horizontalGap = platform::truncToInt(horizontalGap);
  block.verticalGap = platform::truncToInt(verticalGap);
  block.left = hundredths(impositionLength(run.left));
  block.top = hundredths(impositionLength(run.top));
  block.cellWidth = start.cellWidth;
  block.cellHeight = start.cellHeight;
  addCropMarks(document.objectList, block, run.marks);
}

}  // namespace qb::print
