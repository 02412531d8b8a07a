#include "editor/content/content_route.h"

#include <memory>

#include "editor/content/text_content_events.h"

namespace qb::editor {

PanelRoute contentModeRoute(CanvasEditor& editor, ContentRouteHooks hooks) {
  auto text = std::make_shared<TextContentEvents>(editor, hooks.openCombinedWindow);
  return [text](const PanelEvent& event) { return text->handle(event); };
}

}  // namespace qb::editor
