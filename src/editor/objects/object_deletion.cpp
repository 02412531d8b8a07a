// Removing objects from the document: the empty paragraph left by the
// paragraph tool, and the Delete command's current object, multi-selection
// or selected guide line, keeping the combined-data references and the
// quantity settings consistent with what remains.
#include <algorithm>

#include "data/combined_data.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_controls.h"
#include "render/canvas/cursor_codes.h"

namespace qb::editor {
namespace {

// The quantity read from a field of this object goes back to one copy.
void forgetQuantitySource(document::LabelDocument& doc, const document::LayerEntry& entry) {
  document::QuantitySettings& q = doc.labelSettings.quantity;
  if (q.sourceName != entry.name) return;
  q.quantityFromField = 0;
  q.copiesPerLabel = 1;
}

}  // namespace

int confirmReferencedObjectsChange(document::LabelDocument& doc) {
  std::vector<int> removed;
  if (doc.currentObject != 0)
    removed.push_back(doc.currentObject);
  else
    removed.assign(doc.selection.begin(), doc.selection.end());
  std::vector<int> referring = data::objectsReferringTo(doc, removed);
  if (referring.empty()) return 1;
  if (!askYesNo("所选图形被其他图形引用，本操作会影响到组合数据，您是否继续？",
                platform::MessageIcon::Exclamation))
    return 0;
  data::detachCombinedObjects(doc, referring);
  return 1;
}

int CanvasEditor::finishParagraphEditing() {
  if (document_.objectList.empty()) return 0;
  const document::LayerEntry& last = document_.objectList.back();
  if (last.object.objectType() != document::ObjectType::Paragraph) return 0;
  if (textEditor_ && !textEditor_->text().isEmpty()) return 0;
  if (!last.object.paragraph().text.empty()) return 0;
  if (textEditor_) textEditor_->hideEditor();
  document_.objectList.pop_back();
  if (document_.currentObject > int(document_.objectList.size())) document_.currentObject = 0;
  std::erase_if(document_.selection, [this](std::int32_t i) { return i > int(document_.objectList.size()); });
  documentViews_->objectListChanged();
  dropSelection();
  return 1;
}

void CanvasEditor::dropSelection() {
  document_.currentObject = 0;
  document_.selection.clear();
  documentViews_->documentChanged();
}

void CanvasEditor::showToolStateAfterDelete() {
  render::EditingState& state = editing();
  if (state.gestureTool == render::kPointerTool) {
    documentViews_->pointerShapeChanged(render::kArrowCursor);
    if (controls_) controls_->setCurrentIndex(main_window::选择夹2, kLabelPage);
  } else {
    documentViews_->pointerShapeChanged(render::kDrawingCursor);
    state.gestureMode = render::kDrawingMode;
  }
  if (controls_) controls_->setVisible(main_window::属性_总底, true);
}

int CanvasEditor::deleteSelection() {
  int& guide = editing().selectedGuide;
  if (guide != 0) {
    if (guide >= 1 && guide <= int(document_.guideLines.size()))
      document_.guideLines.erase(document_.guideLines.begin() + (guide - 1));
    guide = 0;
    documentViews_->documentChanged();
    documentViews_->pointerShapeChanged(render::kArrowCursor);
    return 0;
  }
  if (document_.currentObject != 0) {
    document::LayerEntry* e = objectAt(document_.currentObject);
    if (!e || e->locked == 1 || editedInPlace(*e)) return 0;
    if (!confirmReferencedObjectsChange(document_)) return 0;
    forgetQuantitySource(document_, *e);
    document_.objectList.erase(document_.objectList.begin() + (document_.currentObject - 1));
    document_.currentObject = 0;
  } else if (!document_.selection.empty()) {
    std::vector<std::int32_t> indices = document_.selection;
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (std::int32_t i : indices) {
      document::LayerEntry* e = objectAt(i);
      if (!e || e->locked == 1) return 0;
    }
    if (!confirmReferencedObjectsChange(document_)) return 0;
    // Highest first: no removal shifts an index still to be removed.
    for (std::int32_t i : indices) {
      forgetQuantitySource(document_, document_.objectList[size_t(i - 1)]);
      document_.objectList.erase(document_.objectList.begin() + (i - 1));
    }
    document_.selection.clear();
  } else {
    return 0;
  }
  documentViews_->objectListChanged();
  showToolStateAfterDelete();
  data::rebindCombinedReferences(document_);
  if (textEditor_ && textEditor_->isShown()) textEditor_->hideEditor();
  return 1;
}

}  // namespace qb::editor
