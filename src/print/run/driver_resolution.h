#pragma once
// The printer driver a label is designed for: the standard driver works in
// 0.01 mm; the pixel driver snaps module widths to whole printer dots at the
// design resolution. The panel combos and messages are reached through
// DriverHooks, which the frame fills.

#include <functional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "render/barcode/output_units.h"
#include "render/design_context.h"

namespace qb::print {

enum class DriverCheckMode { SettingsChanged = 1, BeforePrinting = 2, LabelOpened = 3 };

// What the driver decisions do to the windows; every hook may be empty.
struct DriverHooks {
  // The Yes/No question before printing on a printer of another
  // resolution; true means print.
  std::function<bool(const std::string& gbkQuestion)> askContinue;
  std::function<void(const std::string& gbkNotice)> notice;
  // The design changed under the driver: the canvas drawn again, an undo
  // snapshot taken, the size readout refreshed.
  std::function<void()> designChanged;
  // The barcode panel's magnification combo is usable (standard driver);
  // made unusable it shows its first item.
  std::function<void(bool enabled)> magnificationEnabled;
  // The barcode panel's ratio combo filled with the ratios of one linear
  // barcode (texts with two decimals), walked in object order; `selected`
  // is the item to select when the barcode is the current object, else
  // nothing is selected (-1).
  std::function<void(const std::vector<std::string>& items, int selected)> ratioList;
  // The current object's module width (mils) written into its panel box:
  // the narrow module of a linear barcode, the module size of a 2D code.
  std::function<void(bool twoD, float mils)> currentModuleWidth;
  bool newLabelWindowOpen = false;
  bool labelBeingOpened = false;
};

// Applies the driver the document's settings ask for to the design (its
// driver resolution, the pixel driver's or 0). `printerDpi` is the nominal
// resolution of the job's printer (mode 2 only). Returns true when the user
// declined to print. A printer of unknown resolution (0 or less) never
// becomes the run's resolution: lengths would all collapse to zero.
bool checkPrinterDriverResolution(render::DesignContext& design, DriverCheckMode mode, int printerDpi,
                                  const DriverHooks& hooks);

// One printer dot in mils in `units` (1 with the standard driver);
// render::snapModuleWidthToPrinterDots snaps a width to whole dots.
float getPrinterDotSizeInMils(const render::OutputResolution& units);
// Snaps every linear barcode's narrow module (then encodes it again, so its
// box fits the new symbol) and every 2D module size to the design's dots.
void snapBarcodesToPrinterDots(render::DesignContext& design, const DriverHooks& hooks = {});

// Whether the symbology draws two widths of bar.
bool twoWidthSymbology(barcode::Symbology symbologyCode);
// The wide-to-narrow ratios offered for a module width (two decimals) in
// the printer units `units`.
std::vector<float> barcodeRatioItems(float narrowMils, barcode::Symbology symbologyCode,
                                     const render::OutputResolution& units);
std::vector<std::string> barcodeRatioTexts(float narrowMils, barcode::Symbology symbologyCode,
                                           const render::OutputResolution& units);
// The item that matches `ratio`, moving it to the nearer item; -1 when the
// ratio is outside the list.
int matchBarcodeRatioItem(float narrowMils, barcode::Symbology symbologyCode, float& ratio,
                          const render::OutputResolution& units);

}  // namespace qb::print
