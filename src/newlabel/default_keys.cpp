#include "newlabel/default_keys.h"

#include <string>

#include "newlabel/paper_tables.h"
#include "platform/numbers.h"
#include "platform/settings_table.h"
#include "print/windows/new_label_defaults.h"

namespace qb::newlabel {
namespace {

namespace key = platform::setting;
using platform::Setting;

void put(const Setting& setting, const std::string& value) { platform::storeSetting(setting, value); }

int integer(const std::string& text) { return platform::truncToInt(platform::leadingNumber(text)); }

// A stored item index the combo cannot show selects nothing.
int itemOrNone(int item, size_t count) { return item >= 0 && item < static_cast<int>(count) ? item : -1; }

int storedResolutionItem(const std::string& stored, int printerDpi) {
  if (stored == "-1") return classifyPrinterDpi(printerDpi);
  return itemOrNone(integer(stored), resolutionItems().size());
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
  const print::StoredNewLabel stored = print::readStoredNewLabel();
  f.noWindowAtStart = stored.noWindowAtStart;
  f.paperItem = itemOrNone(integer(stored.paperItem), paperItems().size());
  f.paperWidth = stored.paperWidth;
  f.paperHeight = stored.paperHeight;
  f.portrait = stored.orientation == "0";
  f.topMargin = stored.topMargin;
  f.leftMargin = stored.leftMargin;
  f.columnByColumn = stored.arrangement != "0";
  f.mirror = stored.mirror;
  f.ordinaryPrinter = stored.printerKind == "0";
  // A label printer's roll runs upright.
  if (!f.ordinaryPrinter) f.portrait = true;
  f.pixelDriver = stored.pixelDriver;
  f.resolutionItem = f.pixelDriver ? storedResolutionItem(stored.resolutionItem, printerDpi)
                                   : classifyPrinterDpi(printerDpi);
  f.labelWidth = stored.labelWidth;
  f.labelHeight = stored.labelHeight;
  f.horizontalGap = stored.horizontalGap;
  f.verticalGap = stored.verticalGap;
  f.columns = stored.columns;
  f.rows = stored.rows;
  f.autoFit = stored.autoFit;
  // A roll holds one row.
  if (!f.ordinaryPrinter) f.rows = std::string(1, '1');
  const int shape = integer(stored.shape);
  f.shape = shape >= 0 && shape <= 3 ? shape : kNoShape;
  if (f.shape == 2) f.cornerSize = stored.cornerSize;
}

}  // namespace qb::newlabel
