#pragma once
// Every control a user can operate needs a name that screen readers and
// desktop automation can find. Controls with a caption have it already;
// an edit box, list or tree is named by the label that stands beside it
// (its buddy, the label before it in its layout, or the one left of or
// above it in a window laid out by hand), else by its tooltip, and only
// when nothing names it by its control name (the window's own name for it).
class QWidget;

namespace qb::platform {

// Names the operable controls below `root` that have no accessible name.
// Installs the roles and states screen readers should hear where Qt's own
// differ (radio buttons that may all be unticked, disabled tabs); called by
// nameUnnamedControls.
void installAccessibleRoles();
void nameUnnamedControls(QWidget* root);

}  // namespace qb::platform
