#pragma once
// Every control a user can operate needs a name that screen readers and
// desktop automation can find. Controls with a caption have it already;
// an edit box, list or tree whose caption stands beside it, or a button
// with only a picture, is given its control name (the window's own name for
// it) unless it has a better one.
class QWidget;

namespace qb::platform {

// Names the operable controls below `root` that have no accessible name.
void nameUnnamedControls(QWidget* root);

}  // namespace qb::platform
