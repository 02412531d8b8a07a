#include "print/windows/new_label_defaults.h"

#include <string>

#include "platform/numbers.h"
#include "platform/settings_table.h"
#include "print/output/printer_access.h"
#include "print/run/driver_resolution.h"

namespace qb::print {
namespace {

namespace key = platform::setting;
using platform::Setting;

std::string text(const Setting& setting) { return platform::settingText(setting); }

double number(const std::string& text) { return platform::leadingNumber(text); }
int integer(const std::string& text) { return static_cast<int>(number(text)); }
float millimetres(const std::string& text) { return static_cast<float>(number(text)); }

void readLayout(document::LabelSettings& s, const StoredNewLabel& stored) {
  s.printerKind = integer(stored.printerKind);
  s.paperIndex = integer(stored.paperItem);
  s.paperWidth = millimetres(stored.paperWidth);
  s.paperHeight = millimetres(stored.paperHeight);
  s.horizontalGap = millimetres(stored.horizontalGap);
  s.verticalGap = millimetres(stored.verticalGap);
  s.topMargin = millimetres(stored.withoutWindow.topMargin);
  s.leftMargin = millimetres(stored.withoutWindow.leftMargin);
  s.arrangement = integer(stored.arrangement);
  s.autoFit = stored.autoFit ? 1 : 0;
  s.orientation = integer(stored.orientation);
  s.mirror = stored.mirror ? 1 : 0;
  s.rollColumns = integer(stored.columns);
  s.columns = integer(stored.columns);
  s.rows = integer(stored.rows);
  s.pixelDriver = stored.pixelDriver ? 1 : 0;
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

StoredNewLabel readStoredNewLabel() {
  StoredNewLabel s;
  s.noWindowAtStart = platform::settingFlag(key::kNoWindowAtStart);
  s.printerKind = text(key::kNewPrinterKind);
  s.paperItem = text(key::kNewPaperItem);
  s.paperWidth = text(key::kNewPaperWidth);
  s.paperHeight = text(key::kNewPaperHeight);
  s.orientation = text(key::kNewOrientation);
  s.topMargin = text(key::kNewTopMargin);
  s.leftMargin = text(key::kNewLeftMargin);
  s.arrangement = text(key::kNewArrangement);
  s.mirror = platform::settingFlag(key::kNewMirror);
  s.pixelDriver = platform::settingFlag(key::kNewPixelDriver);
  s.resolutionItem = text(key::kNewResolutionItem);
  s.labelWidth = text(key::kNewLabelWidth);
  s.labelHeight = text(key::kNewLabelHeight);
  s.horizontalGap = text(key::kNewHorizontalGap);
  s.verticalGap = text(key::kNewVerticalGap);
  s.columns = text(key::kNewColumns);
  s.rows = text(key::kNewRows);
  s.autoFit = platform::settingFlag(key::kNewAutoFit);
  s.shape = text(key::kNewShape);
  s.cornerSize = text(key::kNewCornerSize);
  s.backgroundColour = text(key::kNewBackgroundColour);
  s.textureItem = text(key::kNewTextureItem);
  s.textureColour = text(key::kNewTextureColour);
  s.withoutWindow.topMargin = text(key::kNewTopMargin.alternate());
  s.withoutWindow.leftMargin = text(key::kNewLeftMargin.alternate());
  s.withoutWindow.cornerSize = text(key::kNewCornerSize.alternate());
  return s;
}

void newLabelFromDefaults(render::DesignContext& design, const StoredNewLabel& stored,
                          const DriverHooks& hooks) {
  document::LabelDocument& document = design.document();
  readLayout(document.labelSettings, stored);
  resetRun(document.labelSettings);
  checkPrinterDriverResolution(design, DriverCheckMode::LabelOpened, 0, hooks);
}

void newLabelFromDefaults(render::DesignContext& design, const DriverHooks& hooks) {
  newLabelFromDefaults(design, readStoredNewLabel(), hooks);
}

}  // namespace qb::print
