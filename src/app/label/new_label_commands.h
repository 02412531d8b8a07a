#pragma once
// The label menu's 新建 and 标签属性 and the start-up's first label, over
// the main window: the new-label logic and windows live in newlabel/, this
// file gives them the main window and registers the commands.
#include <memory>

#include "app/frame/frame_window.h"
#include "newlabel/new_label_host.h"

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

class Designer;

// What the new label asks of the main window.
std::unique_ptr<newlabel::NewLabelHost> mainWindowNewLabelHost(FrameWindow& window);

// The first label of a run from the new-label defaults (start-up, batch file).
void newLabelFromDefaultsCommand(FrameWindow* frame);
// 新建: asks to save a modified label, then shows the new-label window.
void newLabelCommand(FrameWindow* frame);

// 标签属性: the label-properties window of `document`, while a label is open.
void openLabelPropertiesWindow(document::LabelDocument& document, QWidget* parent);

// Registers 新建 and 标签属性 over the designer's label.
void installNewLabelCommands(Designer& designer, const FrameWindowSource& frame);

}  // namespace qb::app
