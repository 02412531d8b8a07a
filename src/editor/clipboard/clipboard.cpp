// The editor's own clipboard of label objects: deep copies of whole layer
// entries, one (clipboardObject) or several (clipboardObjects), which cut
// and copy fill, paste appends to the label under fresh names and clearing
// empties. The document holds either the current object or a selection
// list after every command, never both.
#include <algorithm>

#include "data/combined_data.h"
#include "document/document_views.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/align_geometry.h"
#include "text/translation_hook.h"

namespace qb::editor {
namespace {

using document::LayerEntry;

std::string translatedPrefix(const std::string& gbk) { return text::translated(gbk); }

}  // namespace

std::string uniqueObjectName(const document::LabelDocument& doc, document::ObjectType objectType,
                             const std::string& proposed) {
  return document::makeUniqueObjectName(doc.objectList, objectType, proposed, translatedPrefix);
}

int CanvasEditor::copySelection() {
  if (document_.currentObject != 0) {
    const LayerEntry* e = objectAt(document_.currentObject);
    if (!e || editedInPlace(*e) || e->locked == 1) return 0;
    clipboardObject = *e;
    clipboardObjects.clear();
    return 1;
  }
  if (document_.selection.empty() || !selectionValid(document_) || selectionHasLocked(document_)) return 0;
  clipboardObjects.clear();
  for (std::int32_t index : document_.selection) clipboardObjects.push_back(*objectAt(index));
  clipboardObject.object.setKind(document::ObjectType::None);
  return 1;
}

int CanvasEditor::hasClipboardContent() const {
  // What paste would paste: the list, else a single object of a kind.
  return !clipboardObjects.empty() || clipboardObject.object.objectType() != document::ObjectType::None ? 1
                                                                                                        : 0;
}

int CanvasEditor::cutSelection() {
  // Every test comes before any change: a refused cut leaves the label and
  // the clipboard as they were.
  std::vector<std::int32_t> removed;
  if (document_.currentObject != 0) {
    const LayerEntry* e = objectAt(document_.currentObject);
    if (!e || editedInPlace(*e) || e->locked == 1) return 0;
    removed.push_back(document_.currentObject);
  } else {
    if (document_.selection.empty() || !selectionValid(document_) || selectionHasLocked(document_)) return 0;
    removed = document_.selection;
  }
  if (!confirmReferencedObjectsChange(document_)) return 0;
  std::sort(removed.begin(), removed.end());
  if (document_.currentObject != 0) {
    clipboardObject = *objectAt(document_.currentObject);
    clipboardObjects.clear();
  } else {
    // The bottom of the drawing order first.
    clipboardObjects.clear();
    for (std::int32_t index : removed) clipboardObjects.push_back(*objectAt(index));
    clipboardObject.object.setKind(document::ObjectType::None);
  }
  // Highest first: no removal shifts an index still to be removed.
  for (auto it = removed.rbegin(); it != removed.rend(); ++it)
    document_.objectList.erase(document_.objectList.begin() + (*it - 1));
  document_.currentObject = 0;
  document_.selection.clear();
  documentViews_->objectListChanged();
  data::rebindCombinedReferences(document_);
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::pasteClipboard() {
  if (const LayerEntry* e = objectAt(document_.currentObject); e && editedInPlace(*e)) return 0;
  if (!clipboardObjects.empty()) {
    std::vector<std::int32_t> pasted;
    for (LayerEntry& entry : clipboardObjects) {
      entry.name = uniqueObjectName(document_, entry.object.objectType(), entry.name);
      document_.objectList.push_back(entry);
      pasted.push_back(std::int32_t(document_.objectList.size()));
    }
    // The copies become the selection alone: a current object beside it
    // would be moved twice by the next drag.
    document_.selection = pasted;
    document_.currentObject = 0;
    documentViews_->objectListChanged();
    data::rebindCombinedReferences(document_);
    documentViews_->dataSourcesChanged();
    documentViews_->documentChanged();
    return 1;
  }
  if (clipboardObject.object.objectType() == document::ObjectType::None) return 0;
  clipboardObject.name =
      uniqueObjectName(document_, clipboardObject.object.objectType(), clipboardObject.name);
  document_.objectList.push_back(clipboardObject);
  document_.currentObject = std::int32_t(document_.objectList.size());
  document_.selection.clear();
  documentViews_->objectListChanged();
  data::rebindCombinedReferences(document_);
  documentViews_->documentChanged();
  if (clipboardObject.object.objectType() == document::ObjectType::DataSource)
    documentViews_->dataSourcesChanged();
  fillPropertyPanel(document::typeCode(clipboardObject.object.objectType()));
  return 1;
}

void CanvasEditor::clearClipboard(bool allowed) {
  if (!allowed) return;
  clipboardObjects.clear();
  clipboardObject = LayerEntry{};
}

}  // namespace qb::editor
