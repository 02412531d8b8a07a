#include "editor/selection/selection_commands.h"

#include <algorithm>

#include "document/document_views.h"
#include "document/object_names.h"

namespace qb::editor {
namespace {

using document::ObjectType;

bool editingParagraphInPlace(const SelectionContext& c) {
  const document::LayerEntry* current = entryAt(c.document, c.document.currentObject);
  return current && current->object.objectType() == ObjectType::Paragraph && c.views.textEditorVisible();
}

bool matchesKind(const document::LayerEntry& entry, int kind) {
  if (kind == kHiddenObjects) return entry.hidden == 1;
  if (kind == kLockedObjects) return entry.locked == 1;
  return kind >= 1 && kind <= 14 && entry.object.objectType() == document::objectTypeOf(kind);
}

}  // namespace

void clearSelection(SelectionContext& c) {
  c.document.currentObject = 0;
  c.document.selection.clear();
  c.documentViews.documentChanged();
}

void collapseSingleSelection(SelectionContext& c) {
  document::LabelDocument& doc = c.document;
  if (doc.selection.size() != 1) return;
  doc.currentObject = doc.selection.front();
  doc.selection.clear();
  if (const document::LayerEntry* entry = entryAt(doc, doc.currentObject))
    c.views.selectObjectComboItem(document::objectDisplayName(*entry));
}

int selectAll(SelectionContext& c) {
  document::LabelDocument& doc = c.document;
  if (doc.documentOpen == 0 || doc.objectList.empty() || doc.selection.size() == doc.objectList.size() ||
      editingParagraphInPlace(c))
    return 0;
  c.editing.selectedGuide = 0;
  clearSelection(c);
  for (int i = int(doc.objectList.size()); i >= 1; --i) {
    const document::LayerEntry& entry = doc.objectList[size_t(i - 1)];
    if (entry.hidden == 1 || entry.locked == 1) continue;
    doc.selection.push_back(i);
  }
  c.views.drawSelectionMarksOf({doc.selection.begin(), doc.selection.end()});
  collapseSingleSelection(c);
  return 1;
}

int invertSelection(SelectionContext& c) {
  document::LabelDocument& doc = c.document;
  if (doc.documentOpen == 0 || doc.objectList.empty() || doc.selection.size() == doc.objectList.size())
    return 0;
  const int count = int(doc.objectList.size());
  if (doc.currentObject != 0) {
    if (editingParagraphInPlace(c)) return 0;
    const int kept = doc.currentObject;
    c.editing.selectedGuide = 0;
    clearSelection(c);
    for (int i = count; i >= 1; --i)
      if (i != kept) doc.selection.push_back(i);
    c.views.drawSelectionMarksOf({doc.selection.begin(), doc.selection.end()});
    return 1;
  }
  if (doc.selection.empty()) return 0;
  const std::vector<std::int32_t> old = doc.selection;
  c.editing.selectedGuide = 0;
  clearSelection(c);
  for (int i = 1; i <= count; ++i)
    if (std::find(old.begin(), old.end(), i) == old.end()) doc.selection.push_back(i);
  c.views.drawSelectionMarksOf({doc.selection.begin(), doc.selection.end()});
  return 1;
}

int selectByKind(SelectionContext& c, int kind) {
  document::LabelDocument& doc = c.document;
  if (doc.documentOpen == 0 || doc.objectList.empty()) return 0;
  c.editing.selectedGuide = 0;
  clearSelection(c);
  std::vector<std::int32_t> found;
  for (int i = 1; i <= int(doc.objectList.size()); ++i)
    if (matchesKind(doc.objectList[size_t(i - 1)], kind)) found.push_back(i);
  if (found.empty()) {
    c.documentViews.selectionFontChanged();
    return 0;
  }
  if (found.size() == 1) {
    doc.currentObject = found.front();
  } else {
    doc.selection = found;
  }
  c.views.drawSelectionMarksOf(found);
  // The font controls follow the new selection.
  c.documentViews.selectionFontChanged();
  return 1;
}

}  // namespace qb::editor
