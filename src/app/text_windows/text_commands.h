#pragma once
// The frame's commands of texts and paragraphs: the text windows the panel
// and the canvas open, and the style and alignment items of the
// paragraph's pop-up menus.
#include "editor/text/text_page_events.h"

namespace qb::app {

class Designer;

void registerTextCommands(Designer& designer);

// The text page's and the paragraph group's window buttons: runs the
// window's command.
bool openTextWindow(editor::TextWindow window);

}  // namespace qb::app
