/*
 * Registers the commands of the two-dimensional code tools. A command fetches the shared canvas
 * editor when it runs, not when it is registered, so registerCode2DCommands can run before an
 * editor is attached.
 */
#include "app/code_2d_commands.h"

#include "app/command_registry.h"
#include "app/frame.h"
#include "barcode_ui/code_2d_dialog_buttons.h"
#include "barcode_ui/code_2d_module_size.h"
#include "barcode_ui/maxicode_window.h"
#include "editor/canvas_editor.h"

namespace qb::app {
namespace {

// The dialogs are translated as the frame's own windows are.
void prepareDialog(QWidget& window) { translateNewWindow(&window); }

// The command's int argument is ignored. While the editor is not attached the command does
// nothing, so open can count on an attached editor.
void registerDialog(const char* command, void (*open)(editor::CanvasEditor&, const barcode_ui::DialogPreparation&)) {
  commands().registerCommand(QString::fromUtf8(command), [open](int) {
    editor::CanvasEditor& editor = editor::canvasEditor();
    if (editor.attached()) open(editor, prepareDialog);
  });
}

}  // namespace

void registerCode2DCommands() {
  commands().registerCommand(QStringLiteral("stepCode2DModuleSize"), [](int direction) {
    barcode_ui::stepCode2DModuleSize(editor::canvasEditor(), direction);
  });
  registerDialog(barcode_ui::kMaxiCodeWindowCommand, barcode_ui::openMaxiCodeWindow);
}

}  // namespace qb::app
