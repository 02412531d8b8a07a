// The new-label defaults as the new-label window stores and shows them, and
// the resolution item a printer's resolution stands for.
#include "newlabel/default_keys.h"

#include <gtest/gtest.h>

#include <functional>

#include "newlabel/paper_tables.h"
#include "platform/text.h"
#include "support/settings_folder.h"

using namespace qb;
using newlabel::NewLabelFields;
using newlabeltest::Setting;

namespace {

class DefaultKeys : public newlabeltest::SettingsTest {};

NewLabelFields loaded(int printerDpi) {
  NewLabelFields fields;
  newlabel::loadNewLabelDefaults(fields, printerDpi);
  return fields;
}

}  // namespace

TEST_F(DefaultKeys, NoSettingsFileShowsTheWindowsDefaults) {
  NewLabelFields f = loaded(0);
  EXPECT_FALSE(f.noWindowAtStart);
  EXPECT_EQ(f.paperItem, newlabel::kA4PaperItem);
  EXPECT_EQ(f.paperWidth, "210.00");
  EXPECT_EQ(f.paperHeight, "297.00");
  EXPECT_TRUE(f.portrait);
  EXPECT_EQ(f.topMargin, "0.00");
  EXPECT_EQ(f.leftMargin, "0.00");
  EXPECT_FALSE(f.columnByColumn);
  EXPECT_FALSE(f.mirror);
  EXPECT_TRUE(f.ordinaryPrinter);
  EXPECT_FALSE(f.pixelDriver);
  EXPECT_EQ(f.resolutionItem, -1);  // the printer's resolution is unknown
  EXPECT_EQ(f.labelWidth, "90.00");
  EXPECT_EQ(f.labelHeight, "55.00");
  EXPECT_EQ(f.horizontalGap, "2.00");
  EXPECT_EQ(f.verticalGap, "2.00");
  EXPECT_EQ(f.columns, "1");
  EXPECT_EQ(f.rows, "1");
  EXPECT_TRUE(f.autoFit);
  EXPECT_EQ(f.shape, 0);
  newlabel::FieldAvailability a = newlabel::availabilityOf(f);
  EXPECT_FALSE(a.paperSize);  // A4 is not typed in
  EXPECT_FALSE(a.columns);    // auto fit counts them
  EXPECT_FALSE(a.rows);
  EXPECT_FALSE(a.resolution);
  EXPECT_FALSE(a.cornerSize);
}

// Stored keys and what the window shows for them.
TEST_F(DefaultKeys, StoredKeysShowInTheFields) {
  const struct Row {
    const char* name;
    std::vector<Setting> settings;
    int printerDpi;
    std::function<void(const NewLabelFields&)> check;
  } rows[] = {
      {"pixel driver without an item: the first item",
       {{"Newsice", "PrintQD", "1"}},
       600,
       [](const NewLabelFields& f) {
         EXPECT_TRUE(f.pixelDriver);
         EXPECT_EQ(f.resolutionItem, 0);
         EXPECT_TRUE(newlabel::availabilityOf(f).resolution);
       }},
      {"pixel driver with no item chosen: the printer's",
       {{"Newsice", "PrintQD", "1"}, {"Newsice", "PrintDPI", "-1"}},
       600,
       [](const NewLabelFields& f) { EXPECT_EQ(f.resolutionItem, 4); }},
      {"pixel driver with a stored item",
       {{"Newsice", "PrintQD", "1"}, {"Newsice", "PrintDPI", "12"}},
       600,
       [](const NewLabelFields& f) { EXPECT_EQ(f.resolutionItem, 12); }},
      {"standard driver shows the printer's class",
       {{"Newsice", "PrintQD", "0"}, {"Newsice", "PrintDPI", "5"}},
       203,
       [](const NewLabelFields& f) {
         EXPECT_FALSE(f.pixelDriver);
         EXPECT_EQ(f.resolutionItem, 1);
       }},
      {"label printer stands upright with one row",
       {{"Newsice", "paper0", "1"}, {"Newsice", "paper4", "1"}, {"Newsice", "hangshu", "6"}},
       0,
       [](const NewLabelFields& f) {
         EXPECT_FALSE(f.ordinaryPrinter);
         EXPECT_TRUE(f.portrait);
         EXPECT_EQ(f.rows, "1");
         newlabel::FieldAvailability a = newlabel::availabilityOf(f);
         EXPECT_FALSE(a.rows);
         EXPECT_FALSE(a.arrangement);
         EXPECT_FALSE(a.autoFit);
         EXPECT_FALSE(a.paperCombo);
       }},
      {"custom paper is typed in",
       {{"Newsice", "paper1", "9"}, {"Newsice", "paper2", "30.5"}},
       0,
       [](const NewLabelFields& f) {
         EXPECT_EQ(f.paperItem, newlabel::kCustomPaperItem);
         EXPECT_EQ(f.paperWidth, "30.5");
         EXPECT_TRUE(newlabel::availabilityOf(f).paperSize);
       }},
      {"rounded rectangle without a corner shows 20",
       {{"Newsice", "shape", "2"}},
       0,
       [](const NewLabelFields& f) {
         EXPECT_EQ(f.shape, 2);
         EXPECT_EQ(f.cornerSize, "20");
         EXPECT_TRUE(newlabel::availabilityOf(f).cornerSize);
       }},
      {"unknown shape checks none",
       {{"Newsice", "shape", "7"}},
       0,
       [](const NewLabelFields& f) {
         EXPECT_EQ(f.shape, newlabel::kNoShape);
         EXPECT_FALSE(newlabel::availabilityOf(f).cornerSize);
       }},
      // As the start-up reads it: only "1" keeps the window from showing.
      {"newfiles other than 1 leaves the box clear",
       {{"Open", "newfiles", "2"}},
       0,
       [](const NewLabelFields& f) { EXPECT_FALSE(f.noWindowAtStart); }},
      {"newfiles 1 checks the box",
       {{"Open", "newfiles", "1"}},
       0,
       [](const NewLabelFields& f) { EXPECT_TRUE(f.noWindowAtStart); }},
      {"flags and texts as stored",
       {{"Newsice", "paper7", "1"},
        {"Newsice", "paper8", "x"},
        {"Newsice", "AutoLH", "2"},
        {"Newsice", "paper5", "4.00"},
        {"Newsice", "width", "abc"}},
       0,
       [](const NewLabelFields& f) {
         EXPECT_TRUE(f.columnByColumn);
         EXPECT_TRUE(f.mirror);
         EXPECT_FALSE(f.autoFit);  // only "1" fits automatically
         EXPECT_TRUE(newlabel::availabilityOf(f).columns);
         EXPECT_EQ(f.topMargin, "4.00");
         EXPECT_EQ(f.labelWidth, "abc");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    write(row.settings);
    row.check(loaded(row.printerDpi));
  }
}

TEST_F(DefaultKeys, WriterStoresTheBoxTextsAsTyped) {
  NewLabelFields f;
  f.noWindowAtStart = true;
  f.ordinaryPrinter = false;
  f.pixelDriver = true;
  f.resolutionItem = 2;
  f.labelWidth = "40";
  f.labelHeight = platform::gbk("２５");
  f.columns = "3";
  f.autoFit = false;
  f.shape = 2;
  f.cornerSize = " 3 ";
  f.paperItem = 9;
  f.portrait = false;
  f.columnByColumn = true;
  f.mirror = true;
  newlabel::writeNewLabelDefaults(f);
  const Setting expected[] = {
      {"Open", "newfiles", "1"},    {"Newsice", "paper0", "1"},      {"Newsice", "PrintQD", "1"},
      {"Newsice", "PrintDPI", "2"}, {"Newsice", "width", "40"},      {"Newsice", "lieshu", "3"},
      {"Newsice", "AutoLH", "0"},   {"Newsice", "shape", "2"},       {"Newsice", "shapejd", "3"},
      {"Newsice", "paper1", "9"},   {"Newsice", "paper4", "1"},      {"Newsice", "paper7", "1"},
      {"Newsice", "paper8", "1"},   {"Newsice", "paper2", "210.00"}, {"Newsice", "hangju", "2.00"},
  };
  for (const Setting& s : expected) EXPECT_EQ(stored(s.key, s.section), s.value) << s.key;
  // The settings reader drops the blanks around a value; the full-width
  // digits stay as typed.
  EXPECT_EQ(stored("high"), platform::gbk("２５"));
  EXPECT_EQ(stored("color"), "<none>");
  EXPECT_EQ(stored("diwen"), "<none>");
}

TEST_F(DefaultKeys, WriterLeavesOutWhatTheShapeDoesNotUse) {
  write({{"Newsice", "shapejd", "7.5"}, {"Newsice", "shape", "2"}});
  NewLabelFields f;
  f.shape = 0;
  f.pixelDriver = false;
  f.resolutionItem = 3;
  newlabel::writeNewLabelDefaults(f);
  EXPECT_EQ(stored("shape"), "0");
  EXPECT_EQ(stored("shapejd"), "7.5");  // an earlier rounded rectangle's corner
  EXPECT_EQ(stored("PrintDPI"), "-1");  // the standard driver names no item
  f.shape = newlabel::kNoShape;
  write({{"Newsice", "shape", "3"}});
  newlabel::writeNewLabelDefaults(f);
  EXPECT_EQ(stored("shape"), "3");
}

TEST_F(DefaultKeys, WrittenChoicesComeBack) {
  NewLabelFields f;
  f.ordinaryPrinter = true;
  f.paperItem = 9;
  f.paperWidth = "100.00";
  f.paperHeight = "80.00";
  f.portrait = false;
  f.topMargin = "1.50";
  f.leftMargin = "2.50";
  f.labelWidth = "40.00";
  f.labelHeight = "25.00";
  f.autoFit = false;
  f.columns = "2";
  f.rows = "3";
  f.shape = 3;
  f.pixelDriver = true;
  f.resolutionItem = 7;
  newlabel::writeNewLabelDefaults(f);
  EXPECT_EQ(loaded(0), f);
}

TEST(ClassifyPrinterDpi, NominalWindows) {
  const struct {
    int dpi;
    int item;
  } rows[] = {{203, 1}, {200, 0}, {191, 0}, {209, 0},   {150, 7},   {152, 7}, {190, -1}, {210, -1},
              {0, -1},  {-4, -1}, {300, 2}, {1444, 12}, {1445, -1}, {120, 6}, {185, -1}};
  for (const auto& row : rows) EXPECT_EQ(newlabel::classifyPrinterDpi(row.dpi), row.item) << row.dpi;
  EXPECT_EQ(newlabel::resolutionOfItem(1), 203);
  EXPECT_EQ(newlabel::resolutionOfItem(-1), 0);
}
