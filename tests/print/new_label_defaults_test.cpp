// A new label's print settings from the new-label keys of the settings file.
#include "print/windows/new_label_defaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ini.h"
#include "print/run/driver_resolution.h"

using namespace qb;

namespace {

// Gives each test its own empty settings folder by pointing QUILBAR_HOME at it. Without this, the
// keys written by StoredKeysAreTaken could still be there when the other test expects the built-in
// defaults.
class NewLabelDefaults : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test programs that run at the same time out of each other's folder.
    home = std::filesystem::temp_directory_path() / ("qb-newlabel-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an aborted run may hold old settings; it has to
    // go before the new one is created.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("QUILBAR_HOME", home.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("QUILBAR_HOME");
    std::filesystem::remove_all(home);
  }
  std::filesystem::path home;
};

}  // namespace

TEST_F(NewLabelDefaults, EmptySettingsGiveA4SheetLabel) {
  document::LabelDocument doc;
  auto& s = doc.labelSettings;
  // These fields start with values that differ from the expected ones, so the checks below can
  // tell a field that was reset from one that was left alone. A fresh document would hide that
  // difference.
  s.printPageNumbers = 1;
  s.printHeader = 1;
  s.cutLineStyle = 3;
  s.startPosition = 7;
  s.header.text = "kept";
  s.pageNumbers.edgeMargin = 4.5f;
  s.quantity.copiesPerLabel = 9;
  s.quantity.quantityFromField = 1;
  // The context works on doc itself, not on a copy: the reference s sees the changes made through
  // it.
  render::DesignContext design{doc};
  print::newLabelFromDefaults(design);
  EXPECT_EQ(s.printerKind, 0);
  EXPECT_EQ(s.paperIndex, 4);
  EXPECT_FLOAT_EQ(s.paperWidth, 210.0f);
  EXPECT_FLOAT_EQ(s.paperHeight, 297.0f);
  EXPECT_FLOAT_EQ(s.horizontalGap, 2.0f);
  EXPECT_FLOAT_EQ(s.verticalGap, 2.0f);
  EXPECT_FLOAT_EQ(s.topMargin, 4.0f);
  EXPECT_FLOAT_EQ(s.leftMargin, 5.0f);
  EXPECT_EQ(s.columns, 1);
  EXPECT_EQ(s.rows, 1);
  EXPECT_EQ(s.rollColumns, 1);
  EXPECT_EQ(s.autoFit, 1);
  EXPECT_EQ(s.orientation, 0);
  EXPECT_EQ(s.mirror, 0);
  EXPECT_EQ(s.pixelDriver, 0);
  EXPECT_EQ(s.designDpi, 0);
  // Back to the first slot from the 7 set above, so a new label does not inherit a partly used
  // sheet.
  EXPECT_EQ(s.startPosition, 1);
  EXPECT_EQ(s.labelQuantity, 1);
  EXPECT_EQ(s.printPageNumbers, 0);
  EXPECT_EQ(s.printHeader, 0);
  EXPECT_EQ(s.cutLineStyle, 0);
  EXPECT_FLOAT_EQ(s.bleed, 3.0f);
  EXPECT_FLOAT_EQ(s.cutLineLength, 5.0f);
  EXPECT_FLOAT_EQ(s.cutLineWidth, 0.1f);
  EXPECT_EQ(s.quantity.copiesPerLabel, 1);
  EXPECT_EQ(s.quantity.quantityFromField, 0);
  // The sub-records of page numbers and header are the user's, not the run's.
  EXPECT_EQ(s.header.text, "kept");
  EXPECT_FLOAT_EQ(s.pageNumbers.edgeMargin, 4.5f);
  EXPECT_EQ(design.designDpi(), 0);
}

TEST_F(NewLabelDefaults, StoredKeysAreTaken) {
  // Apart from PrintQD, whose "0" equals the default, the values differ from what the
  // empty-settings test expects wherever that test checks the field.
  const struct {
    const char* key;
    const char* value;
  } keys[] = {{"paper0", "1"}, {"paper1", "9"},   {"paper2", "60.5"}, {"paper3", "40"}, {"jianju", "-1.5"},
              {"hangju", "0"}, {"paper5", "0"},   {"paper6", "1.25"}, {"paper7", "1"},  {"AutoLH", "0"},
              {"paper4", "1"}, {"paper8", "yes"}, {"lieshu", "3"},    {"hangshu", "8"}, {"PrintQD", "0"}};
  for (const auto& k : keys) ASSERT_TRUE(platform::settingsFile().writeString("Newsice", k.key, k.value));
  document::LabelDocument doc;
  render::DesignContext design{doc};
  print::newLabelFromDefaults(design);
  const auto& s = doc.labelSettings;
  EXPECT_EQ(s.printerKind, 1);
  EXPECT_EQ(s.paperIndex, 9);
  EXPECT_FLOAT_EQ(s.paperWidth, 60.5f);
  EXPECT_FLOAT_EQ(s.paperHeight, 40.0f);
  // A negative gap is kept as stored and not raised to zero.
  EXPECT_FLOAT_EQ(s.horizontalGap, -1.5f);
  // A stored "0" counts as a value: the gap becomes 0 and does not fall back to the default of 2.
  EXPECT_FLOAT_EQ(s.verticalGap, 0.0f);
  EXPECT_FLOAT_EQ(s.topMargin, 0.0f);
  EXPECT_FLOAT_EQ(s.leftMargin, 1.25f);
  EXPECT_EQ(s.arrangement, 1);
  EXPECT_EQ(s.autoFit, 0);
  EXPECT_EQ(s.orientation, 1);
  EXPECT_EQ(s.mirror, 1);  // any value but "0" switches the flag on
  EXPECT_EQ(s.columns, 3);
  // The one key lieshu fills both column counts, the sheet's and the roll's.
  EXPECT_EQ(s.rollColumns, 3);
  EXPECT_EQ(s.rows, 8);
  EXPECT_EQ(s.pixelDriver, 0);
  EXPECT_EQ(s.designDpi, 0);
}
