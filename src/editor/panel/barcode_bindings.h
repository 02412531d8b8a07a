#pragma once
// The binding table of the linear barcode page's plain value controls: the
// colours, the text's gap and switches, the start and stop characters, the
// AI parentheses, the Code 128 set and the letter spacing. A row shows its
// member of the barcode and stores into a change of the barcode, whose own
// rules (what a hidden text does not take, what refits the box) apply it.
#include <span>

#include "document/barcode_settings.h"
#include "editor/panel/barcode_change_record.h"
#include "editor/panel/ean_upc_change_record.h"
#include "editor/panel/value_bindings.h"

namespace qb::editor {

using BarcodeBinding = Binding<document::BarcodeSettings, BarcodeChange>;

std::span<const BarcodeBinding> barcodePageBindings();
// The row of the narrow module width (条码窄单元值).
const BarcodeBinding& barcodeModuleWidthBinding();

// The EAN/UPC group's table, filled and answered only for an EAN or UPC
// barcode: a row stores into a change of the group.
using EanUpcBinding = Binding<document::BarcodeSettings, EanUpcChange>;

std::span<const EanUpcBinding> eanUpcPageBindings();

// The type combo and the data box, shown and read through their rows while
// the page's own rules answer their events (the type change, the entry
// checks); the symbology first, so that the data is read for it. A row
// stores into the barcode itself.
using BarcodeSymbolBinding = Binding<document::BarcodeSettings>;

std::span<const BarcodeSymbolBinding> barcodeSymbolBindings();

}  // namespace qb::editor
