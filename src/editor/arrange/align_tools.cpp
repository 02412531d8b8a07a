// Aligning and centring the selection: on its reference object (the last
// one selected), on the label page, and in a rectangle dragged on the
// canvas. Every object moves along its axis without changing its size; a
// locked object anywhere refuses the whole command before anything moves.
#include <cmath>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/align_geometry.h"

namespace qb::editor {
namespace {

using document::LabelObject;
using document::ObjectType;
using document::typeCode;

// Passed as a plain int, like the page operations below. Both lists start at 0, so kAlignLeft and
// kPageCentreAcross share a value: these codes belong to alignToReference alone, the page codes to
// alignToPage.
enum AlignOperation {
  kAlignLeft,
  kAlignRight,
  kAlignTop,
  kAlignBottom,
  kCentreAcross,  // horizontal centres on the reference's
  kCentreDown,    // vertical centres on the reference's
};

enum PageOperation {
  kPageCentreAcross,
  kPageCentreDown,
  kPageLeft,
  kPageRight,
  kPageTop,
  kPageBottom,
};

// Slack for rounding in coordinate differences: a line's run must exceed it to count as rightward,
// while a rise within it still counts as level.
constexpr double kTolerance = 1e-7;

// Whatever is not named here moves along Y, so a new sideways operation has to be added to this
// test.
Axis axisOf(int operation) {
  return operation == kAlignLeft || operation == kAlignRight || operation == kCentreAcross ? Axis::X
                                                                                           : Axis::Y;
}

// A line that runs to the right and not upwards has its left end first.
bool runsRight(const LabelObject& o) {
  if (o.objectType() != ObjectType::Line) return true;
  return o.points[1].x - o.points[0].x > kTolerance && o.points[1].y - o.points[0].y >= -kTolerance;
}

// The coordinate of the object's edge that the operation brings to the
// reference's, and the reference's target for it.
double edgeOf(const LabelObject& o, const Extent& own, int operation) {
  // A code with its text shown is measured by its extent; other objects by their corner points,
  // where runsRight decides which end of a line is used for the left and right edges.
  const auto& p = o.points;
  const bool code = showsCodeText(o);
  switch (operation) {
    case kAlignLeft:
      return code ? own.left : runsRight(o) ? p[0].x : p[1].x;
    case kAlignRight:
      return code ? own.right : runsRight(o) ? p[1].x : p[0].x;
    case kAlignTop:
      return code ? own.top : p[0].y;
    // Stands for kAlignBottom; the two centring operations never arrive here, because
    // alignToReference sends them to centringShift.
    default:
      return code ? own.bottom : p[1].y;
  }
}

// The counterpart of edgeOf: the caller subtracts that edge from this target. A reference left of
// 1000 and an object left of 1450 give a shift of -450.
double targetOf(const Extent& ref, int operation) {
  switch (operation) {
    case kAlignLeft:
      return ref.left;
    case kAlignRight:
      return ref.right;
    case kAlignTop:
      return ref.top;
    default:
      return ref.bottom;
  }
}

// The shift that puts the object's extent centred on the reference's: a
// line running left has a negative width and is centred all the same.
double centringShift(const LabelObject& o, const Extent& own, const Extent& ref, Axis axis) {
  const bool code = showsCodeText(o);
  const double refLow = axis == Axis::X ? ref.left : ref.top,
               refHigh = axis == Axis::X ? ref.right : ref.bottom;
  const double low =
      code ? (axis == Axis::X ? own.left : own.top) : (axis == Axis::X ? o.points[0].x : o.points[0].y);
  const double high =
      code ? (axis == Axis::X ? own.right : own.bottom) : (axis == Axis::X ? o.points[1].x : o.points[1].y);
  // With a reference from 1000 to 3000 and an object from 200 to 1200, the shift is 1000 + (2000 -
  // 1000) / 2 - 200 = 1300, giving 1500 to 2500. The same span as a line from 1200 to 200 has size
  // -1000 and gets 1000 + 1500 - 1200 = 1300 too.
  return refLow + float(((refHigh - refLow) - (high - low)) / 2) - low;
}

}  // namespace

int CanvasEditor::alignToReference(int operation) {
  // The validity test has to precede the objectAt calls below, whose results are used without a
  // null check.
  if (document_.selection.size() < 2 || document_.documentOpen == 0 || !selectionValid(document_)) return 0;
  if (selectionHasLocked(document_)) return 0;
  const OuterBoxOrigin origin{views_->originX(), views_->originY()};
  const int referenceIndex = document_.selection.back();
  // Measured once before the loop; the reference itself is never moved, so the target stays the
  // same for every member.
  const Extent ref = objectExtent(objectAt(referenceIndex)->object, origin);
  const Axis axis = axisOf(operation);
  // Stops one short of the end, because the last entry is the reference.
  for (size_t k = 0; k + 1 < document_.selection.size(); ++k) {
    const int index = document_.selection[k];
    const LabelObject& o = objectAt(index)->object;
    const Extent own = objectExtent(o, origin);
    const double d = operation == kCentreAcross || operation == kCentreDown
                         ? centringShift(o, own, ref, axis)
                         : targetOf(ref, operation) - edgeOf(o, own, operation);
    moveObjectBy(document_, index, axis, d);
  }
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::alignLeft() { return alignToReference(kAlignLeft); }
int CanvasEditor::alignRight() { return alignToReference(kAlignRight); }
int CanvasEditor::alignTop() { return alignToReference(kAlignTop); }
int CanvasEditor::alignBottom() { return alignToReference(kAlignBottom); }
int CanvasEditor::centreHorizontallyOnReference() { return alignToReference(kCentreAcross); }
int CanvasEditor::centreVerticallyOnReference() { return alignToReference(kCentreDown); }

// Applies one common shift to the whole selection, so its members keep their distances from each
// other, unlike alignToReference, which works out a shift per object.
int CanvasEditor::alignToPage(int operation) {
  // Page size is in millimetres and positions in 0.01 mm: a 60 mm width becomes 6000.
  const double w = document_.labelPage.width * 100.0, h = document_.labelPage.height * 100.0;
  const bool across = operation == kPageCentreAcross || operation == kPageLeft || operation == kPageRight;
  const Axis axis = across ? Axis::X : Axis::Y;
  // With nothing selected the selected guide line of the command's direction moves.
  if (!document_.guideLines.empty() && document_.currentObject == 0 && document_.selection.empty()) {
    const int guide = editing().selectedGuide;
    // Guide numbers count from 1, so this range check must come before the index below is formed.
    if (guide < 1 || guide > int(document_.guideLines.size())) return 0;
    document::GuideLine& line = document_.guideLines[size_t(guide - 1)];
    // A sideways command accepts only a guide of orientation 1, an up or down command only one of
    // orientation 0.
    if (line.orientation != (across ? 1 : 0)) return 0;
    const double extent = across ? w : h;
    const double target = operation == kPageCentreAcross || operation == kPageCentreDown ? extent / 2
                          : operation == kPageLeft || operation == kPageTop              ? 0.0
                                                                                         : extent;
    line.position = float(target);
    documentViews_->documentChanged();
    return 1;
  }
  std::vector<int> moved;
  std::optional<Extent> extent;
  const OuterBoxOrigin origin{views_->originX(), views_->originY()};
  // The current object takes precedence; the selection is looked at only when there is none.
  if (document_.currentObject != 0) {
    const document::LayerEntry* e = objectAt(document_.currentObject);
    if (!e || e->locked == 1) return 0;
    extent = objectExtent(e->object, origin);
    moved.push_back(document_.currentObject);
  } else {
    if (document_.selection.empty() || !selectionValid(document_) || selectionHasLocked(document_)) return 0;
    // The extent of the selection as a whole, so the block is placed on the page and not each
    // member.
    extent = selectionExtent(document_, origin);
    moved.assign(document_.selection.begin(), document_.selection.end());
  }
  if (!extent) return 0;
  const double low = across ? extent->left : extent->top, high = across ? extent->right : extent->bottom;
  const double page = across ? w : h;
  float d = 0;
  switch (operation) {
    case kPageCentreAcross:
    case kPageCentreDown:
      // An extent from 1000 to 3000 on a page of 6000 moves by (6000 - 2000) / 2 - 1000 = 1000, to
      // 2000 to 4000.
      d = float((page - (high - low)) / 2 - low);
      break;
    case kPageLeft:
    case kPageTop:
      d = float(0 - low);
      break;
    default:
      // The far edge meets the page's far edge: the same extent moves by (6000 - 2000) - 1000 =
      // 3000, to 4000 to 6000.
      d = float((page - (high - low)) - low);
      break;
  }
  for (int index : moved) moveObjectBy(document_, index, axis, d);
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::centreOnPageHorizontally() { return alignToPage(kPageCentreAcross); }
int CanvasEditor::centreOnPageVertically() { return alignToPage(kPageCentreDown); }
int CanvasEditor::alignToPageLeft() { return alignToPage(kPageLeft); }
int CanvasEditor::alignToPageRight() { return alignToPage(kPageRight); }
int CanvasEditor::alignToPageTop() { return alignToPage(kPageTop); }
int CanvasEditor::alignToPageBottom() { return alignToPage(kPageBottom); }

int CanvasEditor::centreInDraggedArea(float px1, float py1, float px2, float py2) {
  // A selected guide line is not moved by this command, unlike in alignToPage.
  if (document_.currentObject == 0 && document_.selection.empty()) return 0;
  if (document_.currentObject != 0) {
    const document::LayerEntry* e = objectAt(document_.currentObject);
    if (!e || e->locked == 1) return 0;
  } else if (!selectionValid(document_) || selectionHasLocked(document_)) {
    return 0;
  }
  // The area in document units, corners in order, whatever way it was dragged.
  const ViewTransform view{document_.zoomFactor, float(views_->originX()), float(views_->originY())};
  const auto docX = [&](float px) { return canvasToDocumentX(view, pixelsToCanvasX(std::int32_t(px))); };
  const auto docY = [&](float py) { return canvasToDocumentY(view, pixelsToCanvasY(std::int32_t(py))); };
  const double ax1 = std::fmin(docX(px1), docX(px2)), ax2 = std::fmax(docX(px1), docX(px2));
  const double ay1 = std::fmin(docY(py1), docY(py2)), ay2 = std::fmax(docY(py1), docY(py2));
  // The drag box is left holding the ordered area in document units, not the canvas units it has
  // during a gesture.
  dragX1 = float(ax1), dragY1 = float(ay1), dragX2 = float(ax2), dragY2 = float(ay2);
  const OuterBoxOrigin origin{views_->originX(), views_->originY()};
  std::vector<int> moved;
  std::optional<Extent> extent;
  if (document_.currentObject != 0) {
    moved.push_back(document_.currentObject);
    extent = objectExtent(objectAt(document_.currentObject)->object, origin);
  } else {
    moved.assign(document_.selection.begin(), document_.selection.end());
    extent = selectionExtent(document_, origin);
  }
  if (!extent) return 0;
  // An area from 1000 to 5000 and an extent from 200 to 1200 give 800 + (4000 - 1000) / 2 = 2300,
  // so 2500 to 3500. An extent wider than the area makes the second term negative and sticks out
  // equally on both sides.
  const float sx = float((ax1 - extent->left) + ((ax2 - ax1) - (extent->right - extent->left)) / 2);
  const float sy = float((ay1 - extent->top) + ((ay2 - ay1) - (extent->bottom - extent->top)) / 2);
  for (int index : moved) moveObjectBy(document_, index, sx, sy);
  documentViews_->documentChanged();
  // The other commands here leave the undo snapshot to their caller; this one records its own,
  // hence the additional notification.
  documentViews_->documentEdited();
  return 1;
}

}  // namespace qb::editor
