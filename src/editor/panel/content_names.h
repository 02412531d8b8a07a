#pragma once
// The content group of the barcode and code pages: the same controls under
// each page's own names.
#include "editor/panel/panel_names.h"
#include "editor/panel/serial_alphabet.h"

namespace qb::editor {

struct ContentNames {
  platform::ControlName fixed;
  platform::ControlName serial;
  platform::ControlName source;
  platform::ControlName input;
  platform::ControlName combined;
  platform::ControlName combinedButton;
  platform::ControlName tabs;
  platform::ControlName sourceCombo;
  platform::ControlName fieldCombo;
  platform::ControlName wizardButton;
  platform::ControlName prompt;
  platform::ControlName maxLength;
  const SerialNames* serialNames;
};

inline constexpr ContentNames kBarcodeContent = {
    panel::条码_固定单选框,     panel::条码_流水号单选框,   panel::条码_数据库单选框,
    panel::条码_打印输入单选框, panel::条码_组合数据单选框, panel::组合设置按钮_条码,
    panel::一维_设置选择夹,     panel::条码数据源组合框,    panel::条码字段组合框,
    panel::数据源向导按钮_条码, panel::条码_提示说明文字框, panel::条码_限制长度文字框,
    &kBarcodeSerialNames};
inline constexpr ContentNames kCode2DContent = {
    panel::二维码_固定单选框,     panel::二维码_流水号单选框,      panel::二维码_数据库单选框,
    panel::二维码_打印输入单选框, panel::二维码_组合数据单选框,    panel::组合设置按钮_二维码,
    panel::二维_设置选择夹,       panel::二维_条码数据源组合框,    panel::二维_条码字段组合框,
    panel::数据源向导按钮_二维,   panel::二维_条码_提示说明文字框, panel::二维_条码_限制长度文字框,
    &kCode2DSerialNames};

// The pages of the barcode and code content tabs.
inline constexpr int kCodeSourcePage = 0;
inline constexpr int kCodeInputPage = 1;
inline constexpr int kCodeSerialPage = 2;

}  // namespace qb::editor
