#include "app/editing/object_commands.h"

#include <QWidget>

#include "app/editing/editor_commands.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "data/ui/source_lists.h"
#include "editor/canvas/canvas_editor.h"

namespace qb::app {
namespace {

void redraw() {
  if (!commands().runIfRegistered(cmd::redrawCanvas))
    if (FrameWindow* w = currentFrameWindow()) w->widget().update();
}

int lock() { return editor::canvasEditor().lockSelection(); }
int lockWithPassword() { return editor::canvasEditor().lockSelectionWithPassword(); }
int unlock() { return editor::canvasEditor().unlockSelection(); }
int hide() { return editor::canvasEditor().hideSelection(); }
int show() { return editor::canvasEditor().showSelection(); }

}  // namespace

void showLabelPageReadouts() {
  FrameWindow* w = currentFrameWindow();
  if (!w) return;
  editor::canvasEditor().fillPropertyPanel(0);
  w->clearPositionReadouts();
}

void runDeleteCommand() {
  if (editor::canvasEditor().deleteSelection() != 1) return;
  document::LabelDocument& doc = labelDocument();
  // Objects bound to a data source that went with the deletion fall back to fixed content.
  data::repairSourceBindings(doc);
  commands().run(cmd::refillDataSourceCombos);
  redraw();
  takeFrameSnapshot();
  showLabelPageReadouts();
}

void runFlagCommand(int (*operation)()) {
  // The flags are part of the label: a change is undoable and marks the label modified.
  if (operation() == 1) takeFrameSnapshot();
}

void registerObjectCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::runDeleteCommand, [](int) { runDeleteCommand(); });
  r.registerCommand(cmd::lockSelection, [](int) { runFlagCommand(lock); });
  r.registerCommand(cmd::lockSelectionWithPassword, [](int) { runFlagCommand(lockWithPassword); });
  r.registerCommand(cmd::unlockSelection, [](int) { runFlagCommand(unlock); });
  r.registerCommand(cmd::hideSelection, [](int) { runFlagCommand(hide); });
  r.registerCommand(cmd::runShowCommand, [](int) { runFlagCommand(show); });
  r.registerCommand(cmd::setNonPrinting, [](int on) {
    if (editor::canvasEditor().setNonPrinting(on) == 1) takeFrameSnapshot();
  });
  // The flags and the alias belong to the selected objects: grey without one.
  for (const char* name : {cmd::lockSelection, cmd::lockSelectionWithPassword, cmd::unlockSelection,
                           cmd::hideSelection, cmd::runShowCommand, cmd::setNonPrinting})
    r.setActsNow(QString::fromUtf8(name), somethingSelected);
  r.setActsNow(QString::fromUtf8(cmd::openLayerAliasWindow), [] {
    const document::LabelDocument& doc = labelDocument();
    return doc.currentObject >= 1 && doc.currentObject <= std::int32_t(doc.objectList.size());
  });
}

}  // namespace qb::app
