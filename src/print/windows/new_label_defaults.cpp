#include "print/windows/new_label_defaults.h"

#include <string>

#include "platform/settings_table.h"
#include "print/output/printer_access.h"
#include "print/run/driver_resolution.h"

namespace qb::print {
namespace {

namespace key = platform::setting;
using platform::Setting;

int readInt(const Setting& setting) { return static_cast<int>(platform::settingNumber(setting)); }

float readMillimetres(const Setting& setting) { return static_cast<float>(platform::settingNumber(setting)); }

int readFlag(const Setting& setting) { return platform::settingFlag(setting) ? 1 : 0; }

void readLayout(document::LabelSettings& s) {
  s.printerKind = readInt(key::kNewPrinterKind);
  s.paperIndex = readInt(key::kNewPaperItem);
  s.paperWidth = readMillimetres(key::kNewPaperWidth);
  s.paperHeight = readMillimetres(key::kNewPaperHeight);
  s.horizontalGap = readMillimetres(key::kNewHorizontalGap);
  s.verticalGap = readMillimetres(key::kNewVerticalGap);
  s.topMargin = readMillimetres(key::kNewTopMargin.alternate());
  s.leftMargin = readMillimetres(key::kNewLeftMargin.alternate());
  s.arrangement = readInt(key::kNewArrangement);
  s.autoFit = readFlag(key::kNewAutoFit);
  s.orientation = readInt(key::kNewOrientation);
  s.mirror = readFlag(key::kNewMirror);
  s.rollColumns = readInt(key::kNewColumns);
  s.columns = readInt(key::kNewColumns);
  s.rows = readInt(key::kNewRows);
  s.pixelDriver = readFlag(key::kNewPixelDriver);
  s.designDpi = s.pixelDriver ? printerNominalDpi() : 0;
}

void resetRun(document::LabelSettings& s) {
  s.startPosition = 1;
  s.printPageNumbers = 0;
  s.labelQuantity = 1;
  s.printHeader = 0;
  s.skewCorrectionX = s.skewCorrectionY = 0.0f;
  s.gapCorrectionX = s.gapCorrectionY = 0.0f;
  s.cutLineColour = 0;
  s.bleed = 3.0f;
  s.cutLineStyle = 0;
  s.cutLineLength = 5.0f;
  s.cutLineWidth = 0.1f;
  s.quantity.quantityFromField = 0;
  s.quantity.copiesPerLabel = 1;
}

}  // namespace

void newLabelFromDefaults(render::DesignContext& design, const DriverHooks& hooks) {
  document::LabelDocument& document = design.document();
  readLayout(document.labelSettings);
  resetRun(document.labelSettings);
  checkPrinterDriverResolution(design, DriverCheckMode::LabelOpened, 0, hooks);
}

}  // namespace qb::print
