#pragma once
// The lists and shapes of the barcode and code pages that depend on the
// symbology: the ratio and check-method combos, the data box's rules, the
// size combos of Data Matrix and Aztec, the MicroPDF417 row counts.
#include <initializer_list>

#include "document/label_document.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class PanelControls;

inline bool isOneOf(barcode::Symbology code, std::initializer_list<barcode::Symbology> codes) {
  for (barcode::Symbology c : codes)
    if (c == code) return true;
  return false;
}

// magnificationIndexOfModuleWidth: 1..14 for a standard EAN/UPC module width, else 0.
int magnificationIndexOfModuleWidth(float mils);
// Symbologies whose ratio the user chooses.
bool usesRatioCombo(barcode::Symbology code);
// fillBarcodeRatioCombo: the ratios offered for the module width.
void fillBarcodeRatioCombo(const document::LabelDocument& document, PanelControls& c,
                           platform::ControlName combo, float mils, barcode::Symbology code);
// fillCheckMethodCombo: the symbology's check methods, item 0 selected, disabled.
void fillCheckMethodCombo(PanelControls& c, platform::ControlName combo, barcode::Symbology code);
// fillLinearBarcodePanel: the page shaped for the symbology selected in 条码类型组合框.
void fillLinearBarcodePanel(PanelControls& c);
// fillCode2DSizeCombos: the size combos refilled for Data Matrix and Aztec.
void fillCode2DSizeCombos(PanelControls& c, barcode::Symbology code);
// fillMicroPdfRowCombo: the row counts allowed for the column count shown.
void fillMicroPdfRowCombo(PanelControls& c);
// The code text's font controls (properties button, face, size, styles)
// follow the show-text box.
void enableCode2DTextControls(PanelControls& c, bool on);

}  // namespace qb::editor
