#pragma once
// The code page's buttons that open a window for the current code, and the
// window that a code's assistant is (the button 二维码辅助输入按钮 and a
// double click on the code open the same one). The windows are the frame's
// commands: the page runs them by name.
#include <functional>

namespace qb::editor {
class CanvasEditor;
struct PanelEvent;
}  // namespace qb::editor

namespace qb::barcode_ui {

// Runs one of the frame's named commands; false when none is registered.
using Code2DCommandRunner = std::function<bool(const char* command)>;

inline constexpr const char* kMaxiCodeWindowCommand = "openMaxiCodeWindow";
inline constexpr const char* kGs1Code2DWindowCommand = "openGs1IdentifierWindow";
inline constexpr const char* kCode2DAssistantCommand = "openCode2DInputAssistant";
inline constexpr const char* kCode2DTextWindowCommand = "openCode2DTextSettingsWindow";
inline constexpr const char* kMultiColourCodeCommand = "openMultiColourCodeWindow";
inline constexpr const char* kDataProcessingCommand = "openDataProcessingWindow";
inline constexpr const char* kAffixWindowCommand = "openAffixWindow";

// The assistant of a symbology: MaxiCode's window, the GS1 identifier window
// of the GS1 codes (110 to 112), the content assistant of every other code.
struct Code2DAssistant {
  const char* window;   // its caption
  const char* command;  // the command that opens it
};
Code2DAssistant code2DAssistantFor(int symbology);

// The handler of a click on one of the page's window buttons; false for
// another control. A button opens its window only with a current code and
// while its check box (where it has one) is ticked.
bool code2DDialogButton(editor::CanvasEditor& editor, const editor::PanelEvent& event,
                        const Code2DCommandRunner& run);

}  // namespace qb::barcode_ui
