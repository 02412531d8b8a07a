#pragma once
// The linear barcode commands the frame runs by name: 校对条码的正确性, the
// module-width step the size spinners ask for with the pixel driver, and the
// barcode input windows that the barcode pages' buttons and the double click
// on a linear barcode open.
namespace qb::app {

void registerBarcodeCommands();

}  // namespace qb::app
