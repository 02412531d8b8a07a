#pragma once
// The content groups of the text, barcode, code, paragraph and picture
// pages as one route of the property panel's events.
#include <functional>

#include "editor/properties/panel_events.h"

namespace qb::editor {

class CanvasEditor;

struct ContentRouteHooks {
  // The combined-data window over the current object (its type decides
  // which list it edits); null: the window built into the editor.
  std::function<void()> openCombinedWindow;
  // The picture file-name tool window, run modally.
  std::function<void()> runPictureFileNameTool;
};

PanelRoute contentModeRoute(CanvasEditor& editor, ContentRouteHooks hooks = {});

}  // namespace qb::editor
