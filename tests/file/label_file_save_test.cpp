// Saving label files: the backup copy, the replace-by-rename write and what a
// failed save leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file/file_access.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "support/label_fixtures.h"
#include "support/small_file_system.h"

namespace qb::file {
namespace {

using namespace qb::document;
namespace fs = std::filesystem;

// Gives each test an empty folder named after the test, so tests of this suite do not see each
// other's labels, backups or settings.
class LabelFileSave : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("qbx_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing first matters when an earlier run ended before its TearDown and left files behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return platform::fromNativePath(folder_ / name); }
  // A file that cannot be read yields "<missing>", so a comparison fails with a readable text
  // instead of the helper failing on an empty optional.
  static std::string contentOf(const std::string& path) { return readWholeFile(path).value_or("<missing>"); }

  // Options that read `[Save] Auto` from a settings file of the test's own,
  // which holds `value` or lacks the key.
  SaveOptions withAutoBackup(std::optional<std::string> value) const {
    SaveOptions options;
    options.write = testing::fixedClock();
    options.settings.emplace(folder_ / "Qsystem.ini");
    // Calls within one test share this file. Without the removal, a call with no value would still
    // find the key an earlier call wrote.
    fs::remove(options.settings->path());
    if (value) {
      // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
      // function that returns the options.
      EXPECT_TRUE(options.settings->writeString("Save", "Auto", *value));
    }
    return options;
  }

  fs::path folder_;
};

TEST_F(LabelFileSave, SavesWhatOpensAgainAndStampsTheHeader) {
  LabelDocument document = testing::documentWith({testing::objectOf(ObjectType::Line, 1)});
  // Emptied so that the values found afterwards can only come from the save, which fills in the
  // header of the caller's own document.
  document.designHeader.fileTag.clear();
  document.designHeader.buildStamp = 0;
  std::string target = path("label.qbx");
  ASSERT_TRUE(saveLabelFile(target, document, withAutoBackup(std::nullopt)));
  EXPECT_EQ(document.designHeader.fileTag, "Quilbar");
  EXPECT_EQ(document.designHeader.buildStamp, 190312);
  EXPECT_FALSE(fileExists(target + ".bak"));  // nothing to back up yet
  LabelDocument read;
  ASSERT_TRUE(openLabelFile(target, read, {}).opened);
  EXPECT_EQ(read.objectList, document.objectList);
}

TEST_F(LabelFileSave, KeepsABackupOfTheReplacedFileWhenAsked) {
  struct Row {
    const char* name;
    std::optional<std::string> setting;
    bool backup;
  };
  // A missing key counts as on. A present key must hold "1": "yes" gives no backup, just like "0".
  const Row rows[] = {
      {"key missing", std::nullopt, true}, {"1", "1", true}, {"0", "0", false}, {"yes", "yes", false}};
  for (const Row& row : rows) {
    const std::string target = path(std::string("backup_") + row.name + ".qbx");
    // The old content is no label at all, so the backup has to be a plain copy of the bytes that
    // does not depend on reading them.
    ASSERT_TRUE(platform::writeWholeFile(platform::toNativePath(target), "old content"));
    LabelDocument first = testing::documentWith({});
    ASSERT_TRUE(saveLabelFile(target, first, withAutoBackup(row.setting)));
    EXPECT_EQ(fileExists(target + ".bak"), row.backup) << row.name;
    if (row.backup) {
      EXPECT_EQ(contentOf(target + ".bak"), "old content") << row.name;
      const std::string firstSave = contentOf(target);
      LabelDocument second = testing::documentWith({testing::objectOf(ObjectType::Text, 1)});
      ASSERT_TRUE(saveLabelFile(target, second, withAutoBackup(row.setting)));
      // Only one generation is kept: after the second save the backup holds the first save, and
      // "old content" is gone.
      EXPECT_EQ(contentOf(target + ".bak"), firstSave) << row.name;
    }
  }
}

TEST_F(LabelFileSave, TheSettingsFileDecidesWithoutAReader) {
  // The settings file of the program is used here, not one in the test's folder, and its folder
  // has to exist before the key can be written.
  fs::create_directories(platform::programFolderPath());
  ASSERT_TRUE(platform::settingsFile().writeString("Save", "Auto", "0"));
  const std::string target = path("settings.qbx");
  ASSERT_TRUE(platform::writeWholeFile(platform::toNativePath(target), "old"));
  LabelDocument document;
  // `settings` stays unset, which makes the save fall back to the program's settings file.
  SaveOptions options;
  options.write = testing::fixedClock();
  ASSERT_TRUE(saveLabelFile(target, document, options));
  EXPECT_FALSE(fileExists(target + ".bak"));
  // TearDown removes only the test's folder, so the key is set back to "1" here; otherwise a later
  // reader of these settings would find backups turned off.
  ASSERT_TRUE(platform::settingsFile().writeString("Save", "Auto", "1"));
}

// Where the file cannot be written the save says so; what a failed write
// leaves behind is shown on a full disk below.
TEST_F(LabelFileSave, AFailedSaveReportsIt) {
  LabelDocument plain;
  EXPECT_FALSE(saveLabelFile(path("no such folder/a.qbx"), plain, withAutoBackup("1")));
  EXPECT_FALSE(saveLabelFile("", plain, withAutoBackup("1")));
}

// On a full disk the save fails and says so; the label and its backup are
// each either as they were or a whole copy, never cut short.
TEST_F(LabelFileSave, AFullDiskKeepsTheLabelAndItsBackupWhole) {
  struct Row {
    const char* name;
    std::uintmax_t free;
    bool backupRenewed;  // the backup became a whole copy of the old label
  };
  const Row rows[] = {
      {"completely full", 0, false},
      {"room for the backup but not for the new label", 8192, true},
  };
  for (const Row& row : rows) {
    // Each row gets a fresh disk of 256 KiB, so the space used up by one row does not affect the
    // next.
    qb::test::SmallFileSystem disk(256 * 1024);
    // Where no such disk can be mounted the whole test is skipped with the reason, not failed.
    if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
    const std::string target = platform::fromNativePath(disk.root() / "label.qbx");
    LabelDocument first = testing::documentWith({testing::objectOf(ObjectType::Line, 1)});
    // Saved without a backup, so that the backup can be written by hand below with bytes that
    // differ from the label.
    ASSERT_TRUE(saveLabelFile(target, first, withAutoBackup("0")));
    const std::string oldLabel = contentOf(target);
    const std::string oldBackup(5000, 'b');
    ASSERT_TRUE(writeFileReplacing(target + ".bak", oldBackup));
    // The disk is filled only after the label and backup are in place, so `free` is exactly what
    // the next save has to work with.
    ASSERT_TRUE(disk.fillLeaving(row.free)) << row.name;

    LayerEntry big = testing::objectOf(ObjectType::Text, 1);
    // The long alias makes the new label too big for 8192 bytes, while a copy of the old label
    // with its single line still fits.
    big.object.alias.assign(60000, 'x');
    LabelDocument second = testing::documentWith({big});
    EXPECT_FALSE(saveLabelFile(target, second, withAutoBackup("1"))) << row.name;
    EXPECT_EQ(contentOf(target), oldLabel) << row.name;
    // With 8192 bytes free the backup is renewed before the label write fails, so both files end
    // up with the old label. With nothing free the copy fails too, and the 5000 bytes of the
    // earlier backup remain.
    EXPECT_EQ(contentOf(target + ".bak"), row.backupRenewed ? oldLabel : oldBackup) << row.name;
  }
}

TEST_F(LabelFileSave, OpeningAddsTheExtensionWhenItIsMissing) {
  LabelDocument document;
  const std::string saved = path("named.qbx");
  ASSERT_TRUE(saveLabelFile(saved, document, withAutoBackup("0")));
  // Not const, because opening changes the caller's path to the name it really used.
  std::string withoutExtension = path("named");
  LabelDocument read;
  EXPECT_TRUE(openLabelFile(withoutExtension, read, {}).opened);
  EXPECT_EQ(withoutExtension, saved);
  std::string upper = path("UPPER.QBX");
  // No such file exists, so the result is ignored; only the path matters. An extension in capitals
  // is recognised and nothing is added.
  openLabelFile(upper, read, {});
  EXPECT_EQ(upper, path("UPPER.QBX"));
  std::string shortExtension = path("short.qb");
  openLabelFile(shortExtension, read, {});
  // A different extension is kept as part of the name and the full one goes after it.
  EXPECT_EQ(shortExtension, path("short.qb.qbx"));
}

}  // namespace
}  // namespace qb::file
