// Where the installer puts things: names from the data file stay inside the
// install folder, and the folder it proposes follows the Linux places.
#include "installer/install_paths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

namespace fs = std::filesystem;

namespace qb::installer {
namespace {

TEST(SafeNames, NamesThatLeaveTheFolderAreRefused) {
  struct Case {
    const char* name;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"quilbar", "quilbar"},
      {"help\\index.htm", "help/index.htm"},
      {"help/index.htm", "help/index.htm"},
      {"..\\..\\.bashrc", nullptr},
      {"help\\..\\..\\x", nullptr},
      {"/etc/passwd", nullptr},
      {"\\etc\\passwd", nullptr},
      {"C:\\Windows\\x.dll", nullptr},
      {"a\\\\b", "a/b"},
      {".", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto safe = safeRelativeName(c.name);
    if (c.expected) {
      ASSERT_TRUE(safe);
      EXPECT_EQ(safe->generic_string(), c.expected);
    } else {
      EXPECT_FALSE(safe);
    }
  }
  EXPECT_TRUE(safeComponent("a.txt"));
  EXPECT_FALSE(safeComponent("data\\a.txt"));
  EXPECT_FALSE(safeComponent(".."));
}

TEST(SafeNames, ALinkOnTheWayIsFound) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directory(root / "real");
  fs::create_directory_symlink("/tmp", root / "link");
  fs::create_symlink("/etc/hostname", root / "real" / "file");
  EXPECT_TRUE(noLinkBelow(root, "real/new.txt"));
  EXPECT_TRUE(noLinkBelow(root, "missing/deeper/new.txt"));
  EXPECT_FALSE(noLinkBelow(root, "link/new.txt"));
  EXPECT_FALSE(noLinkBelow(root, "real/file"));
}

TEST(ProposedFolder, FollowsTheDefaultFolderAndTheProgramFolderFlag) {
  DesktopPlaces user;
  user.home = "/home/ann";
  user.optFolder = "/home/ann/.local/opt";
  DesktopPlaces root;
  root.home = "/root";
  root.optFolder = "/opt";
  struct Case {
    const char* defaultFolder;
    bool underProgramFiles;
    const DesktopPlaces& places;
    const char* proposed;
  };
  const Case cases[] = {
      {"Tools\\App", true, user, "/home/ann/.local/opt/Tools/App"},
      {"quilbar", true, root, "/opt/quilbar"},
      {"Tools\\App", false, user, "/home/ann/Tools/App"},
      {"\\Tools\\App", true, user, "/home/ann/Tools/App"},
      {"D:\\App", true, user, "/home/ann/App"},
      {"/srv/quilbar", true, user, "/srv/quilbar"},
      {"", true, user, "/home/ann/.local/opt/"},
      {"", false, user, "/home/ann/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultFolder);
    EXPECT_EQ(proposedFolder(c.defaultFolder, c.underProgramFiles, c.places), c.proposed);
  }
}

TEST(InstallFolderText, BlanksAndOneFinalSeparatorGo) {
  ::setenv("HOME", "/home/ann", 1);
  struct Case {
    const char* typed;
    const char* folder;
  };
  const Case cases[] = {
      {"  /opt/Tools/Label/  ", "/opt/Tools/Label"}, {"/opt/Tools//", "/opt/Tools/"}, {"/", ""}, {"   ", ""},
      {"~/apps/quilbar", "/home/ann/apps/quilbar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(installFolderFromText(c.typed), c.folder);
  }
}

}  // namespace
}  // namespace qb::installer
