#pragma once
// The frame's commands of texts and paragraphs: the text windows the panel
// and the canvas open, and the style and alignment items of the
// paragraph's pop-up menus.

namespace qb::app {

void registerTextCommands();

}  // namespace qb::app
