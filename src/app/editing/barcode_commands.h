#pragma once
// The linear barcode commands the frame runs by name: 校对条码的正确性 and
// the module-width step the size spinners ask for with the pixel driver.
namespace qb::app {

void registerBarcodeCommands();

}  // namespace qb::app
