#include "app/editing/clipboard_commands.h"

#include "app/editing/editor_commands.h"
#include "app/editing/object_commands.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/settings/editor_settings.h"
#include "data/ui/source_lists.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/geometry/align_geometry.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const char* const kPasteCommand = cmd::runPasteCommand;

bool editingAllowed() {
  FrameWindow* w = currentFrameWindow();
  return w && w->canvasEnabled() && labelDocument().documentOpen != 0 && editor::canvasEditor().attached();
}

void call(const std::function<void()>& hook) {
  if (hook) hook();
}

// The paste entries follow what the clipboard holds.
void showPasteState() { commands().availabilityChanged(); }

void redraw() { commands().run(cmd::redrawCanvas); }

// Objects bound to a data source that is gone fall back to fixed content.
void repairBindingsAndRedraw() {
  data::repairSourceBindings(labelDocument());
  redraw();
}

}  // namespace

void runCutCommand() {
  if (!editingAllowed() || editor::canvasEditor().cutSelection() != 1) return;
  commands().run(cmd::refillDataSourceCombos);
  repairBindingsAndRedraw();
  takeFrameSnapshot();
  call(editorHooks().resetToolToPointer);
  showPasteState();
  editor::canvasEditor().editing().hoverHandle = 0;
  showLabelPageReadouts();
  call(editorHooks().showSelectionInPanel);
}

void runCopyCommand() {
  if (!editingAllowed() || editor::canvasEditor().copySelection() != 1) return;
  showPasteState();
  call(editorHooks().resetToolToPointer);
}

void runPasteCommand() {
  if (!editingAllowed() || editor::canvasEditor().pasteClipboard() != 1) return;
  repairBindingsAndRedraw();
  takeFrameSnapshot();
  call(editorHooks().showPositionReadout);
  call(editorHooks().resetToolToPointer);
  call(editorHooks().showSelectionInPanel);
}

void runDuplicateCommand() {
  if (!editingAllowed()) return;
  editor::CanvasEditor& editor = editor::canvasEditor();
  const document::LabelDocument& doc = labelDocument();
  const bool several = doc.currentObject == 0 && !doc.selection.empty();
  const int changed = several ? editor.duplicateSelection() : editor.duplicateSelectedObject();
  if (changed == 1) {
    commands().run(cmd::refillDataSourceCombos);
    takeFrameSnapshot();
    if (!several) call(editorHooks().showPositionReadout);
  }
  call(editorHooks().resetToolToPointer);
}

void copyAndPasteSelection() {
  const document::LabelDocument& doc = labelDocument();
  if (!editingAllowed() || (doc.currentObject == 0 && doc.selection.empty())) return;
  editor::CanvasEditor& editor = editor::canvasEditor();
  // A refused copy must not paste what an earlier copy left.
  if (editor.copySelection() == 1) {
    showPasteState();
    if (editor.pasteClipboard() == 1) takeFrameSnapshot();
  }
  call(editorHooks().resetToolToPointer);
}

void registerClipboardCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::runCutCommand, [](int) { runCutCommand(); });
  r.registerCommand(cmd::runCopyCommand, [](int) { runCopyCommand(); });
  r.registerCommand(u(kPasteCommand), [](int) { runPasteCommand(); });
  r.registerCommand(cmd::runDuplicateCommand, [](int) { runDuplicateCommand(); });
  r.registerCommand(cmd::copyAndPasteSelection, [](int) { copyAndPasteSelection(); });
  r.setAvailability(u(kPasteCommand), [] { return editor::canvasEditor().hasClipboardContent() == 1; });
  // Cut, copy and delete take nothing that is locked, and nothing when
  // nothing is selected: their entries are grey then (delete also takes a
  // selected guide line).
  r.setActsNow(u(cmd::runCutCommand), [] { return selectionUnlocked(); });
  r.setActsNow(u(cmd::runCopyCommand), [] { return selectionUnlocked(); });
  // A duplicate takes a multi-selection as it is, a single object unlocked.
  r.setActsNow(u(cmd::runDuplicateCommand), [] {
    const document::LabelDocument& doc = labelDocument();
    return doc.currentObject == 0 ? somethingSelected() : selectionUnlocked();
  });
  r.setActsNow(u(cmd::runDeleteCommand),
               [] { return selectionUnlocked() || editor::canvasEditor().editing().selectedGuide != 0; });
  EditorHooks hooks = editorHooks();
  hooks.clearClipboard = [] {
    editor::canvasEditor().clearClipboard(editorSettings().clearClipboardOnNew);
    showPasteState();
  };
  installEditorHooks(hooks);
}

void clearClipboardCommand() {
  const EditorHooks& hooks = editorHooks();
  EditorSettings& settings = editorSettings();
  // The clipboard empties itself only while the setting allows it.
  bool remembered = settings.clearClipboardOnNew;
  settings.clearClipboardOnNew = true;
  if (hooks.clearClipboard) hooks.clearClipboard();
  settings.clearClipboardOnNew = remembered;
  if (hooks.showUndoRedoDisabled) hooks.showUndoRedoDisabled();
  int modified = labelDocument().documentModified;
  if (hooks.restartHistory) hooks.restartHistory();
  labelDocument().documentModified = modified;
  showMessage("清空剪贴板完毕！", platform::MessageIcon::Information);
}

}  // namespace qb::app
