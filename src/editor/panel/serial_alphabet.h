#pragma once
// The serial controls of the text, barcode and code pages.
#include "document/serial_settings.h"
#include "editor/panel/page_table_builder.h"
#include "editor/panel/panel_names.h"

namespace qb::editor {

class PanelControls;

inline constexpr SerialNames kTextSerialNames = {panel::高级文字_流水样式组合框,   panel::高级文字_递增单选框,
                                                 panel::高级文字_递减单选框,       panel::高级文字_增减量框,
                                                 panel::高级文字_阈值选择框,       panel::高级阈值框,
                                                 panel::打印后更新选择框_高级文字, panel::文字码表编辑框};
inline constexpr SerialNames kBarcodeSerialNames = {
    panel::条码_流水样式组合框, panel::条码_递增单选框, panel::条码_递减单选框,       panel::条码_增减量框,
    panel::条码_阈值选择框,     panel::条码阈值框,      panel::打印后更新选择框_条码, panel::条码码表编辑框};
inline constexpr SerialNames kCode2DSerialNames = {
    panel::二维_条码_流水样式组合框,  panel::二维_条码_递增单选框, panel::二维_条码_递减单选框,
    panel::二维_条码_增减量框,        panel::二维条码_阈值选择框,  panel::二维条码阈值框,
    panel::打印后更新选择框_二维条码, panel::二维条码码表编辑框};

// showSerialAlphabet: the style's alphabet into the box, which only the
// custom style enables; the suppression flag is raised for the writes and
// put back.
void showSerialAlphabet(PanelControls& c, platform::ControlName box, int style);
// The style, direction, step, threshold and alphabet of a serial content.
void fillSerialControls(PanelControls& c, const SerialNames& names, const document::SerialSettings& serial);

}  // namespace qb::editor
