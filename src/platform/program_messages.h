#pragma once
// What the program says of its own on standard error outside any window
// (UTF-8, simplified Chinese as print mode's other lines): a module or
// client library that does not load, a protected label where nobody can
// type its password, a designer started without a display. The formats take what they quote, the loader's own
// words among them, which are never translated.

namespace qb::platform::program_text {

// The module's file name, then the loader's words.
inline constexpr char kModuleNotLoaded[] = "Quilbar: 无法加载模块 %s：%s\n";
// The library's name, ": " and the function asked for (or nothing), then
// the loader's words.
inline constexpr char kLibraryNotLoaded[] = "Quilbar: 无法加载 %s%s%s：%s\n";
inline constexpr char kProtectedLabelNoDisplay[] =
    "Quilbar: 标签设有密码，这里没有显示器，无人能输入密码：标签没有打开";
// A start of the designer where there is no display.
inline constexpr char kDesignerNeedsDisplay[] =
    "Quilbar: 设计器需要显示器（DISPLAY 或 WAYLAND_DISPLAY）；没有显示器时只能运行"
    "“quilbar -Print <file.qbx>”、--help 和 --version";
// The traditional Chinese conversion (OpenCC) that does not open: its own words.
inline constexpr char kPhraseConversionNotOpened[] = "Quilbar: 无法打开繁体中文转换（OpenCC）：%s\n";

}  // namespace qb::platform::program_text
