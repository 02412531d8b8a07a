#include "app/editing/editor_commands.h"

#include "app/editing/clipboard_commands.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "editor/geometry/align_geometry.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

void call(const std::function<void()>& hook) {
  if (hook) hook();
}

// The snapshot follows only a change.
void snapshotAfter(int changed) {
  if (changed == 1) call(editorHooks().takeSnapshot);
}

// A selection is no edit of the label: it takes no undo step and leaves the
// label unmodified, as a click selection does, so that closing or opening
// another label does not ask to save a label nobody changed.
void afterSelection() {
  call(editorHooks().resetToolToPointer);
  call(editorHooks().showPositionReadout);
  call(editorHooks().showSelectionInPanel);
}

const char* const kLayerCommands[] = {cmd::bringForward, cmd::sendBackward, cmd::bringToFront,
                                      cmd::sendToBack};

const std::function<int()>& layerHook(int which) {
  EditorHooks& h = editorHooks();
  switch (which) {
    case 0:
      return h.bringForward;
    case 1:
      return h.sendBackward;
    case 2:
      return h.bringToFront;
    default:
      return h.sendToBack;
  }
}

template <typename Hook>
void registerIf(const Hook& hook, const char* name, CommandRegistry::Handler handler) {
  if (hook)
    commands().registerCommand(u(name), std::move(handler));
  else
    commands().unregisterCommand(u(name));
}

}  // namespace

bool somethingSelected() {
  const document::LabelDocument& doc = labelDocument();
  if (doc.currentObject != 0)
    return doc.currentObject > 0 && doc.currentObject <= std::int32_t(doc.objectList.size());
  return !doc.selection.empty() && editor::selectionValid(doc);
}

bool selectionUnlocked() {
  const document::LabelDocument& doc = labelDocument();
  if (doc.currentObject != 0)
    return doc.currentObject > 0 && doc.currentObject <= std::int32_t(doc.objectList.size()) &&
           doc.objectList[size_t(doc.currentObject - 1)].locked == 0;
  return !doc.selection.empty() && editor::selectionValid(doc) && !editor::selectionHasLocked(doc);
}

EditorHooks& editorHooks() {
  static EditorHooks hooks;
  return hooks;
}

void selectAllCommand() {
  if (!editorHooks().selectAll) return;
  editorHooks().selectAll();
  afterSelection();
}

void invertSelectionCommand() {
  if (!editorHooks().invertSelection) return;
  editorHooks().invertSelection();
  afterSelection();
}

void selectByKindCommand(int kind) {
  if (!editorHooks().selectByKind) return;
  editorHooks().selectByKind(kind);
  call(editorHooks().resetToolToPointer);
  if (kind >= 1 && kind <= 14) call(editorHooks().showPositionReadout);
}

void layerOrderCommand(int which) {
  if (const auto& hook = layerHook(which)) snapshotAfter(hook());
}

void fillHistoryHooks(EditorHooks& hooks) {
  if (!hooks.takeSnapshot) hooks.takeSnapshot = takeFrameSnapshot;
  if (!hooks.restartHistory) hooks.restartHistory = [] { undoHistory().restartHistory(); };
  if (!hooks.showUndoRedoDisabled) hooks.showUndoRedoDisabled = showNoSteps;
}

void installEditorHooks(const EditorHooks& hooks) {
  editorHooks() = hooks;
  fillHistoryHooks(editorHooks());
  registerIf(hooks.selectAll, cmd::selectAllCommand, [](int) { selectAllCommand(); });
  registerIf(hooks.invertSelection, cmd::invertSelectionCommand, [](int) { invertSelectionCommand(); });
  registerIf(hooks.selectByKind, cmd::selectByKind, [](int kind) { selectByKindCommand(kind); });
  for (int which = 0; which < 4; ++which)
    registerIf(layerHook(which), kLayerCommands[which], [which](int) { layerOrderCommand(which); });
  registerIf(hooks.clearClipboard, cmd::clearClipboardCommand, [](int) { clearClipboardCommand(); });
  // Selecting needs objects on the label; the layer order a selection with
  // nothing locked in it (a locked object keeps its layer).
  CommandRegistry& r = commands();
  const auto hasObjects = [] { return !labelDocument().objectList.empty(); };
  r.setActsNow(u(cmd::selectAllCommand), hasObjects);
  r.setActsNow(u(cmd::invertSelectionCommand), hasObjects);
  r.setActsNow(u(cmd::selectByKind), hasObjects);
  for (const char* name : kLayerCommands) r.setActsNow(u(name), selectionUnlocked);
}

}  // namespace qb::app
