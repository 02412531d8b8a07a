#include "editor/panel/linear_panel_rows.h"

#include <initializer_list>

namespace qb::editor {
namespace {

using barcode::Symbology;
using C = CheckDigitBox;
using B = BearerBarFrame;

struct Row {
  std::initializer_list<Symbology> codes;
  LinearPanelRow row;
};

const Row kRows[] = {
    {{Symbology::Codabar}, {C::Enabled, "显示首尾符", true, true, false, false, B::Hidden}},
    {{Symbology::Code39, Symbology::Code39Extended}, {C::Enabled, "", false, false, false, false, B::Hidden}},
    {{Symbology::Logmars}, {C::Enabled, nullptr, false, false, false, false, B::Hidden}},
    {{Symbology::Interleaved2of5}, {C::Enabled, nullptr, false, false, false, false, B::Offered}},
    {{Symbology::Industrial2of5, Symbology::Matrix2of5},
     {C::Enabled, nullptr, false, false, false, false, B::Hidden}},
    {{Symbology::Code128A, Symbology::Code128B, Symbology::Code128C, Symbology::Code128Auto,
      Symbology::Telepen},
     {C::CheckedFixed, nullptr, false, false, false, false, B::Hidden}},
    {{Symbology::Code11, Symbology::MsiPlessey},
     {C::Enabled, nullptr, false, false, false, false, B::Hidden}},
    {{Symbology::Itf14, Symbology::Scc14Itf}, {C::CheckedFixed, nullptr, false, false, false, false, B::On}},
    {{Symbology::Postal}, {C::CheckedFixed, nullptr, false, true, true, false, B::Hidden}},
    {{Symbology::Ean14, Symbology::Scc14Gs1128},
     {C::CheckedFixed, "不显示AI符", false, false, false, true, B::Hidden}},
    {{Symbology::Sscc18}, {C::CheckedFixed, "不显示AI符", false, false, true, true, B::Hidden}},
    {{Symbology::Gs1128A, Symbology::Gs1128B, Symbology::Gs1128C, Symbology::Gs1128Auto,
      Symbology::Gs1128Multi},
     {C::Disabled, nullptr, false, false, false, true, B::Hidden}},
    {{Symbology::Supervision, Symbology::DrugSupervision},
     {C::Disabled, nullptr, false, false, true, false, B::Hidden}},
};

}  // namespace

const LinearPanelRow& linearPanelRow(barcode::Symbology code) {
  for (const Row& r : kRows)
    for (Symbology c : r.codes)
      if (c == code) return r.row;
  static const LinearPanelRow none;
  return none;
}

}  // namespace qb::editor
