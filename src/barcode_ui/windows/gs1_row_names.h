#pragma once
// The names of the GS1 identifier rows' controls, declared once below: per
// row an AI combo (AI值组合框k), a data box (条码数字k) and its check digit
// (条码校验码k), k from 1, for as many rows as a window has (at most eight).

#include <array>

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::gs1_rows {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(AI值组合框1) \
  QB_CONTROL(AI值组合框2) \
  QB_CONTROL(AI值组合框3) \
  QB_CONTROL(AI值组合框4) \
  QB_CONTROL(AI值组合框5) \
  QB_CONTROL(AI值组合框6) \
  QB_CONTROL(AI值组合框7) \
  QB_CONTROL(AI值组合框8) \
  QB_CONTROL(条码数字1) \
  QB_CONTROL(条码数字2) \
  QB_CONTROL(条码数字3) \
  QB_CONTROL(条码数字4) \
  QB_CONTROL(条码数字5) \
  QB_CONTROL(条码数字6) \
  QB_CONTROL(条码数字7) \
  QB_CONTROL(条码数字8) \
  QB_CONTROL(条码校验码1) \
  QB_CONTROL(条码校验码2) \
  QB_CONTROL(条码校验码3) \
  QB_CONTROL(条码校验码4) \
  QB_CONTROL(条码校验码5) \
  QB_CONTROL(条码校验码6) \
  QB_CONTROL(条码校验码7) \
  QB_CONTROL(条码校验码8)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS

inline constexpr int kMostRows = 8;
inline constexpr std::array<platform::ControlName, kMostRows> kAiLists = {
    AI值组合框1, AI值组合框2, AI值组合框3, AI值组合框4, AI值组合框5, AI值组合框6, AI值组合框7, AI值组合框8};
inline constexpr std::array<platform::ControlName, kMostRows> kDataBoxes = {
    条码数字1, 条码数字2, 条码数字3, 条码数字4, 条码数字5, 条码数字6, 条码数字7, 条码数字8};
inline constexpr std::array<platform::ControlName, kMostRows> kCheckDigits = {
    条码校验码1, 条码校验码2, 条码校验码3, 条码校验码4, 条码校验码5, 条码校验码6, 条码校验码7, 条码校验码8};
}  // namespace qb::barcode_ui::gs1_rows
