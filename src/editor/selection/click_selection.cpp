#include "editor/selection/click_selection.h"

#include <algorithm>

#include "document/document_views.h"
#include "document/object_names.h"
#include "editor/geometry/hit_tests.h"
#include "editor/selection/selection_commands.h"
#include "render/canvas/cursor_codes.h"

namespace qb::editor {
namespace {

bool shiftHeld(int keyState) { return (keyState & render::kShiftHeld) == render::kShiftHeld; }

int pressOnMember(SelectionContext& c, int hit, bool shift) {
  document::LabelDocument& doc = c.document;
  if (shift) {
    doc.selection.erase(std::find(doc.selection.begin(), doc.selection.end(), hit));
    c.documentViews.documentChanged();
  }
  c.editing.selectionMemberPressed = 1;
  collapseSingleSelection(c);
  return 1;
}

void selectOnly(SelectionContext& c, int hit) {
  clearSelection(c);
  c.document.currentObject = hit;
  c.views.drawSelectionMarks(hit);
  syncObjectComboToSelection(c);
}

}  // namespace

int objectAtPoint(const document::LabelDocument& doc, const ViewTransform& view, IntPoint point) {
  const OuterBoxShift shift{view.offsetX, view.offsetY};
  for (int i = int(doc.objectList.size()); i >= 1; --i)
    if (objectHitCode(doc.objectList[size_t(i - 1)].object, point, &shift) < kHitLimit) return i;
  return 0;
}

int selectAtPoint(SelectionContext& c, std::int32_t x, std::int32_t y, int keyState) {
  document::LabelDocument& doc = c.document;
  render::EditingState& e = c.editing;
  if (e.hoverHandle == render::kCentreHandle) return 1;
  if (c.views.textEditorVisible()) c.views.hideTextEditor();
  const ViewTransform view = c.views.view();
  const int hit = objectAtPoint(doc, view, pixelToDocumentPoint(view, x, y));
  const bool shift = shiftHeld(keyState);
  if (hit == 0) {
    if (doc.documentOpen == 1 && e.gestureMode == render::kPointerMode &&
        e.gestureTool == render::kPointerTool) {
      clearSelection(c);
      if (!c.views.labelPageShown()) {
        c.views.showLabelPage();
        c.documentViews.pointerShapeChanged(render::kArrowCursor);
      }
      c.views.selectLabelPageItem();
    }
    return 0;
  }
  if (!doc.selection.empty()) {
    if (std::find(doc.selection.begin(), doc.selection.end(), hit) != doc.selection.end())
      return pressOnMember(c, hit, shift);
    if (shift) {
      doc.selection.push_back(hit);
      doc.currentObject = 0;
      c.views.drawSelectionMarks(hit);
      syncObjectComboToSelection(c);
    } else {
      selectOnly(c, hit);
    }
    return 1;
  }
  if (doc.currentObject == hit) return 1;
  if (doc.currentObject != 0 && shift) {
    doc.selection = {doc.currentObject, hit};
    doc.currentObject = 0;
    c.views.drawSelectionMarks(hit);
    syncObjectComboToSelection(c);
    return 1;
  }
  if (doc.currentObject != 0) {
    selectOnly(c, hit);
  } else {
    doc.currentObject = hit;
    c.views.drawSelectionMarks(hit);
    syncObjectComboToSelection(c);
  }
  e.hoverHandle = render::kInsideObject;
  return 1;
}

void syncObjectComboToSelection(SelectionContext& c) {
  document::LabelDocument& doc = c.document;
  if (!doc.selection.empty()) {
    if (c.views.labelPageShown()) return;
    c.views.showLabelPage();
    c.views.selectLabelPageItem();
    return;
  }
  if (const document::LayerEntry* entry = entryAt(doc, doc.currentObject))
    c.views.selectObjectComboItem(document::objectDisplayName(*entry));
}

}  // namespace qb::editor
