#include "print/output/printer_access.h"

#include <array>
#include <optional>

#include "platform/print/printer.h"

namespace qb::print {
namespace {

struct NominalWindow {
  int nominal;
  int below;  // exclusive bounds
  int above;
};

// Tested in this order; the common label-printer resolutions take wider
// windows than the others.
constexpr std::array<NominalWindow, 12> kWindows{{
    {200, 190, 210},
    {300, 290, 310},
    {400, 390, 410},
    {600, 590, 610},
    {1200, 1190, 1210},
    {120, 115, 125},
    {150, 145, 155},
    {180, 175, 185},
    {240, 235, 245},
    {360, 355, 365},
    {720, 715, 725},
    {1440, 1435, 1445},
}};

// Nothing until it is first read after a refresh: reading it asks CUPS
// for the default printer, which a run that never reads it (a label that
// does not open) need not load.
std::optional<int>& nominalDpi() {
  static std::optional<int> value;
  return value;
}

}  // namespace

std::string getDefaultPrinterName() { return platform::gdi::defaultPrinterName(); }

int getPrinterPrintQuality(const std::string& printerName) {
  return platform::gdi::printerPrintQuality(printerName);
}

int normalizePrinterResolution(int dpi) {
  if (dpi == 203) return 203;
  for (const NominalWindow& window : kWindows)
    if (dpi > window.below && dpi < window.above) return window.nominal;
  return 0;
}

int printerNominalDpi() {
  if (!nominalDpi()) {
    // The default printer and its resolution from one listing of CUPS.
    const platform::gdi::PrinterListScope printers;
    nominalDpi() = normalizePrinterResolution(getPrinterPrintQuality(getDefaultPrinterName()));
  }
  return *nominalDpi();
}

void refreshPrinterNominalDpi() { nominalDpi().reset(); }

}  // namespace qb::print
