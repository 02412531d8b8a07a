#include "newlabel/default_keys.h"

#include <string>

#include "newlabel/paper_tables.h"
#include "platform/numbers.h"
#include "platform/settings_table.h"

namespace qb::newlabel {
namespace {

namespace key = platform::setting;
using platform::Setting;

void put(const Setting& setting, const std::string& value) { platform::storeSetting(setting, value); }

std::string get(const Setting& setting) { return platform::settingText(setting); }

int getInteger(const Setting& setting) { return platform::truncToInt(platform::leadingNumber(get(setting))); }

// A stored item index the combo cannot show selects nothing.
int itemOrNone(int item, size_t count) { return item >= 0 && item < static_cast<int>(count) ? item : -1; }

int storedResolutionItem(int printerDpi) {
  const std::string stored = get(key::kNewResolutionItem);
  if (stored == "-1") return classifyPrinterDpi(printerDpi);
  return itemOrNone(getInteger(key::kNewResolutionItem), resolutionItems().size());
}

}  // namespace

void writeNewLabelDefaults(const NewLabelFields& f) {
  platform::storeSettingFlag(key::kNoWindowAtStart, f.noWindowAtStart);
  put(key::kNewPrinterKind, f.ordinaryPrinter ? "0" : "1");
  platform::storeSettingFlag(key::kNewPixelDriver, f.pixelDriver);
  put(key::kNewResolutionItem, f.pixelDriver ? std::to_string(f.resolutionItem) : "-1");
  put(key::kNewLabelWidth, f.labelWidth);
  put(key::kNewLabelHeight, f.labelHeight);
  put(key::kNewHorizontalGap, f.horizontalGap);
  put(key::kNewVerticalGap, f.verticalGap);
  put(key::kNewColumns, f.columns);
  put(key::kNewRows, f.rows);
  platform::storeSettingFlag(key::kNewAutoFit, f.autoFit);
  if (f.shape >= 0 && f.shape <= 3) {
    put(key::kNewShape, std::to_string(f.shape));
    if (f.shape == 2) put(key::kNewCornerSize, f.cornerSize);
  }
  put(key::kNewPaperItem, std::to_string(f.paperItem));
  put(key::kNewPaperWidth, f.paperWidth);
  put(key::kNewPaperHeight, f.paperHeight);
  put(key::kNewOrientation, f.portrait ? "0" : "1");
  put(key::kNewTopMargin, f.topMargin);
  put(key::kNewLeftMargin, f.leftMargin);
  put(key::kNewArrangement, f.columnByColumn ? "1" : "0");
  platform::storeSettingFlag(key::kNewMirror, f.mirror);
}

void loadNewLabelDefaults(NewLabelFields& f, int printerDpi) {
  f.noWindowAtStart = platform::settingFlag(key::kNoWindowAtStart);
  f.paperItem = itemOrNone(getInteger(key::kNewPaperItem), paperItems().size());
  f.paperWidth = get(key::kNewPaperWidth);
  f.paperHeight = get(key::kNewPaperHeight);
  f.portrait = get(key::kNewOrientation) == "0";
  f.topMargin = get(key::kNewTopMargin);
  f.leftMargin = get(key::kNewLeftMargin);
  f.columnByColumn = get(key::kNewArrangement) != "0";
  f.mirror = platform::settingFlag(key::kNewMirror);
  f.ordinaryPrinter = get(key::kNewPrinterKind) == "0";
  // A label printer's roll runs upright.
  if (!f.ordinaryPrinter) f.portrait = true;
  f.pixelDriver = platform::settingFlag(key::kNewPixelDriver);
  f.resolutionItem = f.pixelDriver ? storedResolutionItem(printerDpi) : classifyPrinterDpi(printerDpi);
  f.labelWidth = get(key::kNewLabelWidth);
  f.labelHeight = get(key::kNewLabelHeight);
  f.horizontalGap = get(key::kNewHorizontalGap);
  f.verticalGap = get(key::kNewVerticalGap);
  f.columns = get(key::kNewColumns);
  f.rows = get(key::kNewRows);
  f.autoFit = platform::settingFlag(key::kNewAutoFit);
  // A roll holds one row.
  if (!f.ordinaryPrinter) f.rows = std::string(1, '1');
  const int shape = getInteger(key::kNewShape);
  f.shape = shape >= 0 && shape <= 3 ? shape : kNoShape;
  if (f.shape == 2) f.cornerSize = get(key::kNewCornerSize);
}

}  // namespace qb::newlabel
