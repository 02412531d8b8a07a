#include "editor/content/content_route.h"

#include <memory>

#include "editor/content/code_content_events.h"
#include "editor/content/paragraph_picture_content_events.h"
#include "editor/content/text_content_events.h"
#include "editor/properties/object_property_editor.h"

namespace qb::editor {

PanelRoute contentModeRoute(CanvasEditor& editor, ContentRouteHooks hooks) {
  struct Groups {
    Groups(CanvasEditor& editor, const ContentRouteHooks& hooks)
        : properties(editor),
          text(editor, hooks.openCombinedWindow),
          barcode(editor, true, hooks.openCombinedWindow),
          code2d(editor, false, hooks.openCombinedWindow),
          paragraph(editor),
          picture(editor, properties, hooks.runPictureFileNameTool) {}
    ObjectPropertyEditor properties;
    TextContentEvents text;
    CodeContentEvents barcode;
    CodeContentEvents code2d;
    ParagraphContentEvents paragraph;
    PictureContentEvents picture;
  };
  auto groups = std::make_shared<Groups>(editor, hooks);
  return [groups](const PanelEvent& event) {
    Groups& g = *groups;
    return g.text.handle(event) || g.barcode.handle(event) || g.code2d.handle(event) ||
           g.paragraph.handle(event) || g.picture.handle(event);
  };
}

}  // namespace qb::editor
