#include "editor/panel/linear_panel_rows.h"

#include <initializer_list>

namespace qb::editor {
namespace {

using C = CheckDigitBox;
using B = BearerBarFrame;

struct Row {
  std::initializer_list<int> codes;
  LinearPanelRow row;
};

const Row kRows[] = {
    {{22}, {C::Enabled, "显示首尾符", true, true, false, false, B::Hidden}},
    {{13, 14}, {C::Enabled, "", false, false, false, false, B::Hidden}},
    {{48}, {C::Enabled, nullptr, false, false, false, false, B::Hidden}},
    {{10}, {C::Enabled, nullptr, false, false, false, false, B::Offered}},
    {{11, 12}, {C::Enabled, nullptr, false, false, false, false, B::Hidden}},
    {{15, 16, 17, 33, 47}, {C::CheckedFixed, nullptr, false, false, false, false, B::Hidden}},
    {{46, 20}, {C::Enabled, nullptr, false, false, false, false, B::Hidden}},
    {{36, 39}, {C::CheckedFixed, nullptr, false, false, false, false, B::On}},
    {{45}, {C::CheckedFixed, nullptr, false, true, true, false, B::Hidden}},
    {{38, 40}, {C::CheckedFixed, "不显示AI符", false, false, false, true, B::Hidden}},
    {{37}, {C::CheckedFixed, "不显示AI符", false, false, true, true, B::Hidden}},
    {{30, 31, 32, 34, 43}, {C::Disabled, nullptr, false, false, false, true, B::Hidden}},
    {{35, 44}, {C::Disabled, nullptr, false, false, true, false, B::Hidden}},
};

}  // namespace

const LinearPanelRow& linearPanelRow(int code) {
  for (const Row& r : kRows)
    for (int c : r.codes)
      if (c == code) return r.row;
  static const LinearPanelRow none;
  return none;
}

}  // namespace qb::editor
