// Naming every object afresh by its place among the objects of its type.
#include "document/document_views.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "text/translation_hook.h"

namespace qb::editor {

void CanvasEditor::renumberObjectNames() {
  document::renumberObjectNames(document_.objectList,
                                [](const std::string& gbk) { return text::translated(gbk); });
  if (views_) documentViews_->objectListChanged();
}

}  // namespace qb::editor
