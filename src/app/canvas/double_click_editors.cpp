/*
 * Decides from document and pointer state alone what a double click opens; nothing is opened here,
 * the caller gets a DoubleClickChoice. Checks run from the current object through its hidden and
 * locked state to where the click landed, and the first that fails returns an empty choice with
 * editor None. Only then does the object's type pick the in-place editor or a window together with
 * its command.
 */
#include "app/canvas/double_click_editors.h"

#include "app/editing/barcode_commands.h"
#include "app/frame/command_names.h"
#include "barcode_ui/windows/barcode_window_buttons.h"
#include "document/content_modes.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

using document::ObjectType;
using document::typeCode;

// The data-source windows by kind code; any other code opens the first.
namespace window_name = platform::window;
const platform::WindowName* const kDataSourceWindows[] = {
    &window_name::kTextSourceWindow,  &window_name::kExcelSourceWindow,     &window_name::kAccessSourceWindow,
    &window_name::kMySqlSourceWindow, &window_name::kSqlServerSourceWindow, &window_name::kEdbSourceWindow,
    &window_name::kDbfSourceWindow,   &window_name::kOracleSourceWindow,    &window_name::kSqliteSourceWindow,
    &window_name::kDb2SourceWindow,   &window_name::kCustomSourceWindow,
};

// These types get past the hidden and locked test; a password on the lock still stops them later.
bool opensWhenLockedOrHidden(ObjectType type) {
  return type == ObjectType::Paragraph || type == ObjectType::Text || type == ObjectType::DataSource ||
         type == ObjectType::Barcode;
}

DoubleClickChoice window(const platform::WindowName& name, std::optional<Command> command, int argument = 0) {
  return {DoubleClickEditor::Window, &name, command, argument};
}

// The symbology picks the assistant, and the window name and command both come from that one
// answer, so they stay in step.
DoubleClickChoice code2dWindow(barcode::Symbology symbology) {
  // The window the page's 二维码辅助输入 button opens for the symbology.
  const barcode_ui::Code2DAssistant assistant = barcode_ui::code2DAssistantFor(symbology);
  return window(assistant.name, barcodeWindowCommand(assistant.window));
}

}  // namespace

DoubleClickChoice chooseDoubleClickEditor(const document::LabelDocument& doc, int hoverHandle,
                                          int selectionMemberPressed) {
  // currentObject counts from 1: object 1 is objectList[0], and 0 or a number past the end opens
  // nothing.
  const int current = doc.currentObject;
  if (current <= 0 || current > int(doc.objectList.size())) return {};
  const document::LayerEntry& entry = doc.objectList[size_t(current - 1)];
  const document::LabelObject& o = entry.object;
  if ((entry.hidden != 0 || entry.locked != 0) && !opensWhenLockedOrHidden(o.objectType())) return {};
  if (entry.locked != 0 && !entry.lockPassword.empty()) return {};
  const bool onObject = hoverHandle == render::kCentreHandle || hoverHandle == render::kLineBody ||
                        hoverHandle == render::kInsideObject || selectionMemberPressed != 0;
  if (!onObject) return {};
  switch (o.objectType()) {
    case ObjectType::Paragraph:
      // A paragraph whose content mode is SourceField gets no in-place editor.
      if (o.paragraph().contentMode == std::int32_t(document::ParagraphContentMode::SourceField)) return {};
      return {DoubleClickEditor::InPlaceText};
    case ObjectType::DataSource: {
      const int kind = o.dataSource().kind;
      // The table has 11 entries. Kind 3 opens entry 2, the Access window, with argument 3; kind 0
      // or 12 opens entry 0 with argument 1, so window and argument still agree.
      const bool known = kind >= 1 && kind <= int(std::size(kDataSourceWindows));
      return window(*kDataSourceWindows[known ? kind - 1 : 0], Command::openDataSourceWindow,
                    known ? kind : 1);
    }
    case ObjectType::Text:
      return window(window_name::kFontPropertiesWindow, Command::openFontPropertiesWindow);
    case ObjectType::Barcode:
      return window(window_name::kBarcodeInputWindow, Command::openBarcodeInputAssistant);
    case ObjectType::Code2D:
      return code2dWindow(o.code2d().symbology);
    default:
      return {};
  }
}

}  // namespace qb::app
