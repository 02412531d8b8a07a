#pragma once
// What the MaxiCode window does with its boxes: shows the current code's
// message in them, limits the postal code by the chosen mode, and on OK
// checks the boxes (the window's own rules, then every rule of the MaxiCode
// encoder, so that nothing is stored that would give no symbol), builds the
// structured carrier message and stores it as the code's data and option
// record.
#include <optional>
#include <string>

#include "barcode_ui/windows/maxicode_window_names.h"
#include "document/maxicode_message.h"

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

inline constexpr platform::ControlName kMaxiCodeModeCombo = maxicode_window::MaxiCode_模式;
inline constexpr platform::ControlName kMaxiCodePostalBox = maxicode_window::邮政编码编辑框;

// One text box of the window and the field it shows; `emptyMessage` is the
// refusal of an empty box (nullptr: the box may stay empty).
struct MaxiCodeBox {
  platform::ControlName name;
  std::string document::MaxiCodeMessageFields::*field;
  const char* emptyMessage;
};
// The window's text boxes in the order OK checks them.
const std::vector<MaxiCodeBox>& maxiCodeBoxes();

// The mode combo's two items with their numbers.
void fillMaxiCodeModes(editor::PanelControls& window);
// fillMaxiCodeFields: every box and the mode from the fields; a mode no item
// carries leaves no item chosen.
void showMaxiCodeFields(editor::PanelControls& window, const document::MaxiCodeMessageFields& fields);
document::MaxiCodeMessageFields readMaxiCodeFields(const editor::PanelControls& window);

// applyMaxiCodeModeLimit: mode 2 holds a postal code of 9 characters, mode 3
// one of 6; another mode keeps the limit.
void applyMaxiCodeModeLimit(editor::PanelControls& window);

struct MaxiCodeEntryProblem {
  platform::ControlName box;  // the control that takes the focus
  const char* message;        // UTF-8, in the stored UI language
};
// The first problem of the fields: the mode-3 postal code's length, then the
// empty boxes in their order, a missing mode, then the encoder's refusal of
// the message they give with the rest of the code's option record.
std::optional<MaxiCodeEntryProblem> checkMaxiCodeEntry(const document::MaxiCodeMessageFields& fields,
                                                       const document::MaxiCodeOptions& current);

// The current code with the message of the fields as its data and option
// record (the fixed-size flag and the reserved texts kept).
document::Code2DSettings withMaxiCodeMessage(const document::Code2DSettings& code,
                                             const document::MaxiCodeMessageFields& fields);

}  // namespace qb::barcode_ui
