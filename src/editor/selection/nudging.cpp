#include "editor/selection/nudging.h"

#include "document/document_views.h"
#include "editor/geometry/shape_points.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

using document::ObjectType;

struct Direction {
  int dx, dy;
};

Direction directionOf(int key) {
  switch (key) {
    case kKeyLeft:
      return {-1, 0};
    case kKeyUp:
      return {0, -1};
    case kKeyRight:
      return {1, 0};
    default:
      return {0, 1};
  }
}

void moveObject(document::LabelDocument& doc, int index, Direction d, int step) {
  shiftObject(doc, index, float(d.dx * step), float(d.dy * step));
}

NudgeResult nudgeGuide(SelectionContext& c, int key, int step) {
  const int index = c.editing.selectedGuide;
  if (index > int(c.document.guideLines.size())) return NudgeResult::GuideIgnored;
  document::GuideLine& g = c.document.guideLines[size_t(index - 1)];
  const Direction d = directionOf(key);
  const int along = g.orientation == 1 ? d.dx : d.dy;
  if (along == 0) return NudgeResult::GuideIgnored;
  g.position += float(along * step);
  c.documentViews.documentChanged();
  c.documentViews.positionChanged();
  return NudgeResult::MovedGuide;
}

}  // namespace

int nudgeStepFor(float nudgeStep, int keyState) {
  const double step =
      (keyState & render::kShiftHeld) == render::kShiftHeld ? double(nudgeStep) * 5.0 : nudgeStep;
  return platform::truncToInt(step);
}

NudgeResult nudgeSelection(SelectionContext& c, int key, int keyState, float nudgeStep) {
  document::LabelDocument& doc = c.document;
  if (key < kKeyLeft || key > kKeyDown || doc.documentOpen == 0) return NudgeResult::Refused;
  const int step = nudgeStepFor(nudgeStep, keyState);
  if (c.editing.selectedGuide != 0) return nudgeGuide(c, key, step);
  if (doc.currentObject != 0) {
    const document::LayerEntry* entry = entryAt(doc, doc.currentObject);
    if (!entry) return NudgeResult::Refused;
    if (entry->object.objectType() == ObjectType::Paragraph && c.views.textEditorVisible())
      return NudgeResult::Refused;
    if (entry->locked == 1) return NudgeResult::Refused;
    moveObject(doc, doc.currentObject, directionOf(key), step);
    c.documentViews.documentChanged();
    return NudgeResult::MovedObjects;
  }
  if (doc.selection.empty()) return NudgeResult::Refused;
  for (int index : doc.selection) {
    const document::LayerEntry* entry = entryAt(doc, index);
    if (!entry || entry->locked == 1) return NudgeResult::Refused;
  }
  for (int index : doc.selection) moveObject(doc, index, directionOf(key), step);
  c.documentViews.documentChanged();
  return NudgeResult::MovedObjects;
}

}  // namespace qb::editor
