#pragma once
// The binding tables of the two-dimensional code page's value controls: the
// rotation, the two colours and the module size every code has, and the options of PDF417,
// QR Code, Data Matrix, MicroPDF417, MaxiCode and Aztec Code, filled only
// while the page shows that symbology. A row shows its member of the code
// and stores into a change of it, whose own rules apply it.
#include <span>

#include "barcode/symbology.h"
#include "document/code2d_settings.h"
#include "editor/panel/code_2d_change_record.h"
#include "editor/panel/value_bindings.h"

namespace qb::editor {

using Code2DBinding = Binding<document::Code2DSettings, Code2DChange>;

// The start mode combo's item the page adds for GS1 QR Code, after the five
// it always lists.
inline constexpr int kQrGs1StartModeItem = 5;

std::span<const Code2DBinding> code2DPageBindings();
// The row of the module size (二维条码窄单元值).
const Code2DBinding& code2DModuleSizeBinding();
std::span<const Code2DBinding> pdf417PageBindings();
std::span<const Code2DBinding> qrCodePageBindings();
std::span<const Code2DBinding> dataMatrixPageBindings();
std::span<const Code2DBinding> microPdf417PageBindings();
std::span<const Code2DBinding> maxiCodePageBindings();
std::span<const Code2DBinding> aztecCodePageBindings();
// The table of the options tab the page shows for `symbology`; none for a
// symbology without one.
std::span<const Code2DBinding> code2DOptionBindings(barcode::Symbology symbology);

// The table of the code's text, filled only while the text is shown: a row
// stores into the code itself, which the page then draws and records.
using Code2DTextBinding = Binding<document::Code2DSettings>;

std::span<const Code2DTextBinding> code2DTextBindings();
// The switch that shows the text and the text's face and size: filled whether the
// text is shown or not, and stored into the code itself as the text's
// table is.
std::span<const Code2DTextBinding> code2DTextSwitchAndFaceBindings();

// The type combo and the data box, shown and read through their rows while
// the page's own rules answer their events; the symbology first, so that
// the data is read for it.
using Code2DSymbolBinding = Binding<document::Code2DSettings>;

std::span<const Code2DSymbolBinding> code2DSymbolBindings();

}  // namespace qb::editor
