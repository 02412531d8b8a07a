#include "platform/files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

class ScopedHome {
 public:
  explicit ScopedHome(const char* value) {
    if (const char* old = std::getenv("QUILBAR_HOME")) saved_ = old;
    if (value) {
      setenv("QUILBAR_HOME", value, 1);
    } else {
      unsetenv("QUILBAR_HOME");
    }
  }
  ~ScopedHome() {
    if (saved_.empty()) {
      unsetenv("QUILBAR_HOME");
    } else {
      setenv("QUILBAR_HOME", saved_.c_str(), 1);
    }
  }

 private:
  std::string saved_;
};

TEST(PlatformFiles, ProgramFolderComesFromTheEnvironmentOrTheExecutable) {
  {
    ScopedHome home("/opt/quilbar/");
    EXPECT_EQ(programFolderPath(), fs::path("/opt/quilbar"));
    EXPECT_EQ(programFolder(), "/opt/quilbar");
  }
  {
    ScopedHome home("");
    EXPECT_EQ(programFolderPath(), fs::read_symlink("/proc/self/exe").parent_path());
  }
  {
    ScopedHome home(nullptr);
    EXPECT_TRUE(fs::is_directory(programFolderPath()));
    EXPECT_TRUE(fs::exists(programFolderPath() / "platform_files"));
  }
}

TEST(PlatformFiles, ReadsAndWritesWholeFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fs::path file = fs::path(dir.path().toStdString()) / "a.bin";
  EXPECT_FALSE(readWholeFile(file).has_value());

  std::string bytes("\x00\xFF\r\n\x1A tail", 10);
  ASSERT_TRUE(writeWholeFile(file, bytes));
  EXPECT_EQ(readWholeFile(file), bytes);

  ASSERT_TRUE(writeWholeFile(file, "short"));  // replaces, does not overlay
  EXPECT_EQ(readWholeFile(file), "short");
  ASSERT_TRUE(writeWholeFile(file, ""));
  EXPECT_EQ(readWholeFile(file), "");

  // Nothing but the target is left in the folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(PlatformFiles, FailedWritesLeaveTheOldContent) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fs::path root(dir.path().toStdString());
  EXPECT_FALSE(writeWholeFile(root / "missing" / "a.txt", "x"));  // the folder is not made
  EXPECT_FALSE(fs::exists(root / "missing"));
  EXPECT_FALSE(readWholeFile(root).has_value());  // a folder is no file

  fs::path file = root / "keep.txt";
  ASSERT_TRUE(writeWholeFile(file, "old"));
  fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
  bool written = writeWholeFile(file, "new");
  fs::permissions(root, fs::perms::owner_all);
  if (written) GTEST_SKIP() << "running with rights that ignore folder permissions";
  EXPECT_EQ(readWholeFile(file), "old");
}

}  // namespace
}  // namespace qb::platform
