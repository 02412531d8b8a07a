#include "platform/settings_table.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "platform/files.h"

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

class SettingsTable : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  ProfileFile file() const { return ProfileFile(fs::path(dir_.path().toStdString()) / "Qsystem.ini"); }
  std::string bytes() const { return readWholeFile(file().path()).value_or("<none>"); }

 private:
  QTemporaryDir dir_;
};

// A missing key reads as its row's default, in every form a reader takes it.
TEST_F(SettingsTable, AMissingKeyReadsAsItsDefault) {
  EXPECT_EQ(settingText(setting::kPageOutput, file()), "vector");
  EXPECT_DOUBLE_EQ(settingNumber(setting::kNudgeStep, file()), 100.0);
  EXPECT_EQ(settingColour(setting::kGuidePenColour, file()), 8388736u);
  EXPECT_EQ(defaultColour(setting::kRulerColour), 15133397u);
  EXPECT_EQ(settingText(setting::kPdfFolder, file()), "");
  EXPECT_EQ(bytes(), "<none>");  // reading writes nothing
}

// A colour the file gives beyond the 32-bit codes (or below zero, or no
// number) reads as the row's default (found by fuzzing: the conversion of
// such a number was undefined).
TEST_F(SettingsTable, AColourBeyondTheCodesReadsAsItsDefault) {
  const struct {
    const char* stored;
    std::uint32_t read;
  } cases[] = {
      {"1513339751333", 15133397u}, {"-1", 15133397u}, {"4294967296", 15133397u},
      {"4278190080", 0xFF000000u},  {"255", 255u},     {"1e300", 15133397u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(storeSetting(setting::kRulerColour, c.stored, file()));
    EXPECT_EQ(settingColour(setting::kRulerColour, file()), c.read);
  }
}

// What is stored lands under the file's own section and key names, as the
// program has always written them.
TEST_F(SettingsTable, StoredValuesAreTheFilesOwnKeys) {
  ASSERT_TRUE(storeSetting(setting::kClearClipboardOnNew, "1", file()));
  ASSERT_TRUE(storeSetting(setting::kNudgeStep, "250", file()));
  ASSERT_TRUE(storeSetting(setting::kNoStartScreen, "1", file()));
  ASSERT_TRUE(storeSetting(setting::kRecentFiles[4], "/l/a.qbx", file()));
  ASSERT_TRUE(storeSettingDefault(setting::kNewTopMargin, file()));
  EXPECT_EQ(bytes(),
            "[Clipboard]\r\nDefault=1\r\n[Move_mm]\r\nDefault=250\r\n[Open]\r\nStart screen=1\r\n"
            "[Recent File List]\r\n5=/l/a.qbx\r\n[Newsice]\r\npaper5=0.00\r\n");
  EXPECT_EQ(settingText(setting::kClearClipboardOnNew, file()), "1");
  EXPECT_DOUBLE_EQ(settingNumber(setting::kNudgeStep, file()), 250.0);
}

// A key two readers take with two defaults: each gets its own while the key
// is missing, and both see a stored value.
TEST_F(SettingsTable, AKeyWithTwoDefaultsGivesEachReaderItsOwn) {
  const struct {
    const Setting& row;
    double shown;
    double built;
  } rows[] = {
      {setting::kNewTopMargin, 0.0, 4.0},
      {setting::kNewLeftMargin, 0.0, 5.0},
      {setting::kNewCornerSize, 20.0, 5.5},
      {setting::kClearClipboardOnNew, 0.0, 1.0},
  };
  for (const auto& r : rows) {
    EXPECT_DOUBLE_EQ(settingNumber(r.row, file()), r.shown) << r.row.key;
    EXPECT_DOUBLE_EQ(settingNumber(r.row.alternate(), file()), r.built) << r.row.key;
    ASSERT_TRUE(storeSetting(r.row, "7", file()));
    EXPECT_DOUBLE_EQ(settingNumber(r.row.alternate(), file()), 7.0) << r.row.key;
  }
}

// A flag is read one way wherever it is read: its row says which texts are
// on, and the writer puts back "1" or "0".
TEST_F(SettingsTable, AFlagReadsAsItsRowSays) {
  const struct {
    const Setting& row;
    const char* stored;
    bool on;
  } rows[] = {
      {setting::kNoWindowAtStart, "1", true}, {setting::kNoWindowAtStart, "2", false},
      {setting::kNoWindowAtStart, "", false}, {setting::kNoWindowAtStart, "0", false},
      {setting::kNewMirror, "2", true},       {setting::kNewMirror, "x", true},
      {setting::kNewMirror, "0", false},      {setting::kPicturesLinked, "1", true},
      {setting::kAutoBackup, "yes", false},   {setting::kAutoBackup, "1", true},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(storeSetting(r.row, r.stored, file()));
    EXPECT_EQ(settingFlag(r.row, file()), r.on) << r.row.key << " = \"" << r.stored << '"';
  }
  ASSERT_TRUE(storeSettingFlag(setting::kNoWindowAtStart, true, file()));
  EXPECT_EQ(settingText(setting::kNoWindowAtStart, file()), "1");
  ASSERT_TRUE(storeSettingFlag(setting::kNoWindowAtStart, false, file()));
  EXPECT_EQ(settingText(setting::kNoWindowAtStart, file()), "0");
  // A missing key reads as its default: backups on, the start-up window shown.
  const ProfileFile empty(file().path().parent_path() / "other.ini");
  EXPECT_TRUE(settingFlag(setting::kAutoBackup, empty));
  EXPECT_FALSE(settingFlag(setting::kNoWindowAtStart, empty));
}

}  // namespace
}  // namespace qb::platform
