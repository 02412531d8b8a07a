#include "print/new_label_defaults.h"

#include <string>

#include "platform/ini.h"
#include "print/driver_resolution.h"
#include "print/printer_access.h"

namespace qb::print {
namespace {

constexpr const char* kSection = "Newsice";

int readInt(const char* key, const char* defaultValue) {
  return static_cast<int>(platform::readSettingNumber(kSection, key, defaultValue));
}

float readMillimetres(const char* key, const char* defaultValue) {
  return static_cast<float>(platform::readSettingNumber(kSection, key, defaultValue));
}

// A flag that is on for any stored value other than "0"; off when absent.
int readFlag(const char* key) { return platform::readSetting(kSection, key, "0") != "0" ? 1 : 0; }

void readLayout(document::LabelSettings& s) {
  s.printerKind = readInt("paper0", "0");
  s.paperIndex = readInt("paper1", "4");
  s.paperWidth = readMillimetres("paper2", "210.00");
  s.paperHeight = readMillimetres("paper3", "297.00");
  s.horizontalGap = readMillimetres("jianju", "2.00");
  s.verticalGap = readMillimetres("hangju", "2.00");
  s.topMargin = readMillimetres("paper5", "4.00");
  s.leftMargin = readMillimetres("paper6", "5.00");
  s.arrangement = readInt("paper7", "0");
  s.autoFit = readInt("AutoLH", "1");
  s.orientation = readInt("paper4", "0");
  s.mirror = readFlag("paper8");
  s.rollColumns = readInt("lieshu", "1");
  s.columns = readInt("lieshu", "1");
  s.rows = readInt("hangshu", "1");
  s.pixelDriver = readFlag("PrintQD");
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

void newLabelFromDefaults(document::LabelDocument& document, const DriverHooks& hooks) {
  readLayout(document.labelSettings);
  resetRun(document.labelSettings);
  checkPrinterDriverResolution(document, DriverCheckMode::LabelOpened, 0, hooks);
}

}  // namespace qb::print
