#pragma once
// What the content assistant 二维码辅助输入 does with its pages: which page,
// layout and boxes it opens on for a stored code (the layout the code keeps
// decides; a text that does not read in that layout opens as plain text),
// which layout the page and radios shown give, and the code with the
// composed text on OK.
#include <string>
#include <utility>
#include <vector>

#include "barcode_ui/code_2d/code_2d_content.h"
#include "barcode_ui/windows/code_2d_assistant_window_names.h"
#include "document/code2d_settings.h"

namespace qb::editor {
class PanelControls;
}

namespace qb::barcode_ui {

inline constexpr platform::ControlName kContentPages = code_2d_assistant_window::高级选择夹;
// The line under the pages that says why some of them are grey.
inline constexpr platform::ControlName kGreyPagesNote = code_2d_assistant_window::格式说明标签;
inline constexpr platform::ControlName kWebPages = code_2d_assistant_window::高级选择夹1;

// The pages of 高级选择夹, by index (their captions are translated).
enum class ContentPage { Text = 0, Card = 1, Sms = 2, Web = 3, Mail = 4, Wifi = 5 };

// The Wi-Fi page's security list, by item: WPA/WPA2, WEP, none.
inline constexpr platform::ControlName kWifiSecurityCombo = code_2d_assistant_window::WiFi加密组合框;
inline constexpr platform::ControlName kWifiHiddenBox = code_2d_assistant_window::WiFi隐藏选择框;
inline constexpr platform::ControlName kWifiPasswordBox = code_2d_assistant_window::WiFi密码框;
const std::vector<std::pair<const char*, const char*>>& wifiSecurityItems();
// The password box is open unless the network has none.
void showWifiPasswordBox(editor::PanelControls& window);

// One box of the assistant and the field it holds.
struct ContentBox {
  platform::ControlName name;
  std::string Code2DContentFields::*field;
  bool multiLine;
};
const std::vector<ContentBox>& code2DContentBoxes();

// The radio of each layout that has one (单选框1 … 单选框8), or nullptr.
platform::ControlName contentFormatRadio(Code2DContentFormat format);

struct ContentView {
  ContentPage page = ContentPage::Text;
  Code2DContentFormat format = Code2DContentFormat::Text;
  Code2DContentFields fields;
  // Only a QR Code offers the structured layouts.
  bool structured = false;
};
// The opening of the assistant on a stored code.
ContentView code2DContentView(const document::Code2DSettings& code);

// The boxes, the page, the radios and the web address's inner page of a view.
void showCode2DContent(editor::PanelControls& window, const ContentView& view);
Code2DContentFields readCode2DContentFields(const editor::PanelControls& window);
// The layout of the page shown and its chosen radio.
Code2DContentFormat chosenContentFormat(const editor::PanelControls& window);

// The code with the text of the layout as its data and the layout kept.
document::Code2DSettings withCode2DContent(const document::Code2DSettings& code, Code2DContentFormat format,
                                           const Code2DContentFields& fields);

}  // namespace qb::barcode_ui
