#pragma once
// Which printer is the default one and what resolution it prints at.

#include <string>

namespace qb::print {

// The default printer's name (GBK): a CUPS printer when one is installed,
// else the built-in PDF printer.
std::string getDefaultPrinterName();

// The printer's resolution in dots per inch, or -1 when it gives none.
int getPrinterPrintQuality(const std::string& printerName);

// The nominal resolution a measured one stands for; 0 when none.
int normalizePrinterResolution(int dpi);

// The default printer's nominal resolution, refreshed by
// refreshPrinterNominalDpi (at start-up and when a new label is made): the
// first read after a refresh asks the default printer.
int printerNominalDpi();
void refreshPrinterNominalDpi();

}  // namespace qb::print
