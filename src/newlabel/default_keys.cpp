#include "newlabel/default_keys.h"

#include <string>

#include "newlabel/paper_tables.h"
#include "platform/ini.h"
#include "platform/numbers.h"

namespace qb::newlabel {
namespace {

constexpr const char* kSection = "Newsice";

std::string flag(bool on) { return on ? "1" : "0"; }

void put(const char* key, const std::string& value) { platform::writeSetting(kSection, key, value); }

std::string get(const char* key, const char* defaultValue) {
  return platform::readSetting(kSection, key, defaultValue);
}

int getInteger(const char* key, const char* defaultValue) {
  return platform::truncToInt(platform::leadingNumber(get(key, defaultValue)));
}

// A stored item index the combo cannot show selects nothing.
int itemOrNone(int item, size_t count) { return item >= 0 && item < static_cast<int>(count) ? item : -1; }

int storedResolutionItem(int printerDpi) {
  const std::string stored = get("PrintDPI", "");
  if (stored == "-1") return classifyPrinterDpi(printerDpi);
  return itemOrNone(getInteger("PrintDPI", ""), resolutionItems().size());
}

}  // namespace

void writeNewLabelDefaults(const NewLabelFields& f) {
  platform::writeSetting("Open", "newfiles", flag(f.noWindowAtStart));
  put("paper0", f.ordinaryPrinter ? "0" : "1");
  put("PrintQD", flag(f.pixelDriver));
  put("PrintDPI", f.pixelDriver ? std::to_string(f.resolutionItem) : "-1");
  put("width", f.labelWidth);
  put("high", f.labelHeight);
  put("jianju", f.horizontalGap);
  put("hangju", f.verticalGap);
  put("lieshu", f.columns);
  put("hangshu", f.rows);
  put("AutoLH", flag(f.autoFit));
  if (f.shape >= 0 && f.shape <= 3) {
    put("shape", std::to_string(f.shape));
    if (f.shape == 2) put("shapejd", f.cornerSize);
  }
  put("paper1", std::to_string(f.paperItem));
  put("paper2", f.paperWidth);
  put("paper3", f.paperHeight);
  put("paper4", f.portrait ? "0" : "1");
  put("paper5", f.topMargin);
  put("paper6", f.leftMargin);
  put("paper7", f.columnByColumn ? "1" : "0");
  put("paper8", flag(f.mirror));
}

void loadNewLabelDefaults(NewLabelFields& f, int printerDpi) {
  f.noWindowAtStart = platform::readSetting("Open", "newfiles", "0") != "0";
  f.paperItem = itemOrNone(getInteger("paper1", "4"), paperItems().size());
  f.paperWidth = get("paper2", "210.00");
  f.paperHeight = get("paper3", "297.00");
  f.portrait = get("paper4", "0") == "0";
  f.topMargin = get("paper5", "0.00");
  f.leftMargin = get("paper6", "0.00");
  f.columnByColumn = get("paper7", "0") != "0";
  f.mirror = get("paper8", "0") != "0";
  f.ordinaryPrinter = get("paper0", "0") == "0";
  // A label printer's roll runs upright.
  if (!f.ordinaryPrinter) f.portrait = true;
  f.pixelDriver = get("PrintQD", "0") != "0";
  f.resolutionItem = f.pixelDriver ? storedResolutionItem(printerDpi) : classifyPrinterDpi(printerDpi);
  f.labelWidth = get("width", "90.00");
  f.labelHeight = get("high", "55.00");
  f.horizontalGap = get("jianju", "2.00");
  f.verticalGap = get("hangju", "2.00");
  f.columns = get("lieshu", "1");
  f.rows = get("hangshu", "1");
  f.autoFit = get("AutoLH", "1") == "1";
  // A roll holds one row.
  if (!f.ordinaryPrinter) f.rows = std::string(1, '1');
  const int shape = getInteger("shape", "0");
  f.shape = shape >= 0 && shape <= 3 ? shape : kNoShape;
  if (f.shape == 2) f.cornerSize = get("shapejd", "20");
}

}  // namespace qb::newlabel
