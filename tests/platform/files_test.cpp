#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/small_file_system.h"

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
    EXPECT_TRUE(fs::exists(programFolderPath() / fs::read_symlink("/proc/self/exe").filename()));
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

TEST(PlatformFiles, AWriteIntoAMissingFolderFailsAndAFolderReadsAsNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fs::path root(dir.path().toStdString());
  EXPECT_FALSE(writeWholeFile(root / "missing" / "a.txt", "x"));  // the folder is not made
  EXPECT_FALSE(fs::exists(root / "missing"));
  EXPECT_FALSE(readWholeFile(root).has_value());  // a folder is no file
}

// A folder in which the new content's file cannot be made: the write fails
// and the old content stays. A read-only file system refuses it whatever
// the process's rights; mounting one needs root, whose rights ignore the
// other refusal, a folder without write permission.
TEST(PlatformFiles, AFolderThatRefusesTheNewFileKeepsTheOldContent) {
  bool tried = false;
  qb::test::SmallFileSystem disk(64 * 1024);
  if (disk.mounted()) {
    const fs::path file = disk.root() / "keep.txt";
    ASSERT_TRUE(writeWholeFile(file, "old"));
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_FALSE(writeWholeFile(file, "new")) << "read-only file system";
    EXPECT_EQ(readWholeFile(file), "old") << "read-only file system";
    tried = true;
  }
  if (::geteuid() != 0) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path root(dir.path().toStdString());
    const fs::path file = root / "keep.txt";
    ASSERT_TRUE(writeWholeFile(file, "old"));
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = writeWholeFile(file, "new");
    fs::permissions(root, fs::perms::owner_all);
    EXPECT_FALSE(written) << "folder without write permission";
    EXPECT_EQ(readWholeFile(file), "old") << "folder without write permission";
    tried = true;
  }
  if (!tried) GTEST_SKIP() << "root, and " << disk.refusal();
}

std::string patterned(size_t size, char seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 7 % 251);
  return bytes;
}

TEST(PlatformFiles, AFullDiskLeavesTheOldContentWholeAndReportsTheFailure) {
  struct Row {
    const char* name;
    std::uintmax_t free;  // room left before the write
    size_t newSize;
    bool written;
  };
  const Row rows[] = {
      {"completely full", 0, 10, false},
      {"nearly full, the new content is larger than the room", 8192, 96 * 1024, false},
      {"nearly full, one byte too many", 16384, 16384 + 1, false},
      {"room enough", 64 * 1024, 16 * 1024, true},
  };
  for (const Row& row : rows) {
    qb::test::SmallFileSystem disk(256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
    const fs::path file = disk.root() / "label.qbx";
    const std::string old = patterned(20000, 'o');
    ASSERT_TRUE(writeWholeFile(file, old)) << row.name;
    ASSERT_TRUE(disk.fillLeaving(row.free)) << row.name;
    const std::string replacement = patterned(row.newSize, 'n');
    EXPECT_EQ(writeWholeFile(file, replacement), row.written) << row.name;
    EXPECT_EQ(readWholeFile(file), row.written ? replacement : old) << row.name;
    // No half-written temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk.root())) ++entries;
    EXPECT_EQ(entries, 2) << row.name;  // the file and the filler
  }
}

TEST(PlatformFiles, WritesKeepTheTargetsPermissionsAndFollowLinks) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root(dir.path().toStdString());
  const fs::path file = root / "shared.ini";
  ASSERT_TRUE(writeWholeFile(file, "old"));
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(file, root / "link.ini");
  ASSERT_TRUE(writeWholeFile(root / "link.ini", "new"));
  EXPECT_TRUE(fs::is_symlink(root / "link.ini"));
  EXPECT_EQ(readWholeFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Files that are not regular files are refused at once instead of blocking
// the program (a named pipe) or feeding it without end (a device).
TEST(PlatformFiles, WholeFileReadsTakeOnlyRegularFilesOfBoundedSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root(dir.path().toStdString());
  const fs::path pipe = root / "label.qbx";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path huge = root / "huge.csv";
  std::ofstream(huge).close();
  fs::resize_file(huge, kWholeFileLimit + 1);  // sparse: costs no room
  const fs::path small = root / "small.csv";
  ASSERT_TRUE(writeWholeFile(small, "a,b\r\n"));
  ASSERT_TRUE(fs::exists("/dev/zero"));

  struct Row {
    fs::path path;
    std::optional<std::string> whole;
    std::optional<std::string> start;  // the first 4 bytes
  };
  const Row rows[] = {
      {pipe, std::nullopt, std::nullopt}, {"/dev/zero", std::nullopt, std::nullopt},
      {root, std::nullopt, std::nullopt}, {huge, std::nullopt, std::string(4, '\0')},
      {small, "a,b\r\n", "a,b\r"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(readWholeFile(row.path), row.whole) << row.path;
    EXPECT_EQ(readFileStart(row.path, 4), row.start) << row.path;
  }
  EXPECT_EQ(readWholeFile(small, 5), "a,b\r\n");
  EXPECT_EQ(readWholeFile(small, 4), std::nullopt);
}

// Files of the kernel's that say they are empty (or smaller than they read)
// and read on: a whole-file read takes what the size promised and one byte
// more, and refuses the file at that byte instead of growing without end.
TEST(PlatformFiles, AFileThatReadsPastItsSizeIsRefused) {
  for (const char* path : {"/proc/self/pagemap", "/proc/self/status", "/proc/self/maps"}) {
    SCOPED_TRACE(path);
    struct stat status {};
    ASSERT_EQ(::stat(path, &status), 0);
    ASSERT_TRUE(S_ISREG(status.st_mode));
    ASSERT_EQ(status.st_size, 0) << "a size of its own: no longer a file that claims to be empty";
    EXPECT_EQ(readWholeFile(path), std::nullopt);
    EXPECT_EQ(readFileStart(path, 64), "");
  }
}

// Removing a folder tree goes no further than the tree: a link inside it is
// removed, what it points to stays; a file and a root are no folders to remove.
TEST(PlatformFiles, RemovingAFolderTreeStaysInsideIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root(dir.path().toStdString());
  fs::create_directories(root / "tree" / "deep");
  fs::create_directories(root / "outside");
  std::ofstream(root / "tree" / "deep" / "a.qbx") << "a";
  std::ofstream(root / "outside" / "keep.qbx") << "keep";
  fs::create_directory_symlink(root / "outside", root / "tree" / "link");
  EXPECT_TRUE(removeFolderTree(root / "tree"));
  EXPECT_FALSE(fs::exists(root / "tree"));
  EXPECT_TRUE(fs::exists(root / "outside" / "keep.qbx"));
  EXPECT_FALSE(removeFolderTree(root / "outside" / "keep.qbx"));
  EXPECT_TRUE(fs::exists(root / "outside" / "keep.qbx"));
  EXPECT_FALSE(removeFolderTree("/"));
}

// A rename never replaces what already has the new name, file or folder.
TEST(PlatformFiles, RenamingNeverReplaces) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root(dir.path().toStdString());
  std::ofstream(root / "a.qbx") << "a";
  std::ofstream(root / "b.qbx") << "b";
  fs::create_directories(root / "empty");
  EXPECT_FALSE(renameWithoutReplacing(root / "a.qbx", root / "b.qbx"));
  EXPECT_FALSE(renameWithoutReplacing(root / "a.qbx", root / "empty"));
  EXPECT_EQ(readWholeFile(root / "b.qbx"), "b");
  EXPECT_TRUE(fs::is_directory(root / "empty"));
  EXPECT_TRUE(renameWithoutReplacing(root / "a.qbx", root / "c.qbx"));
  EXPECT_EQ(readWholeFile(root / "c.qbx"), "a");
  EXPECT_FALSE(fs::exists(root / "a.qbx"));
}

// The probe of a folder leaves nothing behind; a missing folder takes no files.
TEST(PlatformFiles, FolderProbeLeavesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root(dir.path().toStdString());
  std::ofstream(root / "temp.txt") << "mine";
  EXPECT_TRUE(folderAcceptsNewFiles(root));
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
  EXPECT_EQ(readWholeFile(root / "temp.txt"), "mine");
  EXPECT_FALSE(folderAcceptsNewFiles(root / "missing"));
}

// What a save killed in its write window left beside the label (a partial
// of a process that is gone) is cleared by the next save of that label;
// the partials of running processes, those of other files and the user's
// own files of a like name stay.
TEST(PlatformFiles, AWriteClearsWhatAKilledWriteOfItsFileLeft) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  const std::string ended = std::to_string(child), running = std::to_string(getpid());
  const struct {
    const char* name;
    std::string file;
    bool stays;
  } cases[] = {
      {"a killed save of the label", "label.qbx." + ended + "-0-123.part", false},
      {"a second one", "label.qbx." + ended + "-7-99.part", false},
      {"a save of this process", "label.qbx." + running + "-3-1.part", true},
      {"a killed save of another file", "other.qbx." + ended + "-0-123.part", true},
      {"the user's own file", "label.qbx.part", true},
      {"no number where the process goes", "label.qbx.x-0-1.part", true},
  };
  for (const auto& c : cases) {
    std::ofstream(folder / c.file) << "partial";
    fs::last_write_time(folder / c.file, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  // A partial of a process out of sight, written a moment ago, stays.
  const std::string fresh = "label.qbx." + ended + "-9-9.part";
  std::ofstream(folder / fresh) << "partial";
  ASSERT_TRUE(writeWholeFile(folder / "label.qbx", "whole"));
  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.file), c.stays) << c.name;
  EXPECT_TRUE(fs::exists(folder / fresh));
  EXPECT_EQ(*readWholeFile(folder / "label.qbx"), "whole");
}

}  // namespace
}  // namespace qb::platform
