#include "platform/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace qb::platform {
namespace {

TEST(PlatformPaths, TellsRelativeFromAbsolutePaths) {
  const struct {
    int line;
    std::string path;
    int relative;
  } cases[] = {
      {__LINE__, "C:\\data\\a.csv", 0},
      {__LINE__, "d:a.csv", 0},
      {__LINE__, "x:y", 0},  // any colon
      {__LINE__, "\\\\server\\share\\a.csv", 0},
      {__LINE__, "/home/user/a.csv", 0},  // POSIX absolute, as this system's dialogs give
      {__LINE__, "a.csv", 1},
      {__LINE__, "data\\a.csv", 1},
      {__LINE__, "data/a.csv", 1},
      {__LINE__, "\\data\\a.csv", 1},
      {__LINE__, "", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isRelativePath(c.path), c.relative) << "line " << c.line;
  }
}

TEST(PlatformPaths, CutsAPathToItsFolder) {
  const struct {
    int line;
    std::string path;
    FolderSeparator separator;
    std::string folder;
  } cases[] = {
      {__LINE__, "C:\\labels\\a.qbx", FolderSeparator::Keep, "C:\\labels\\"},
      {__LINE__, "C:\\labels\\a.qbx", FolderSeparator::Drop, "C:\\labels"},
      {__LINE__, "/home/u/a.qbx", FolderSeparator::Keep, "/home/u/"},
      {__LINE__, "/home/u/a.qbx", FolderSeparator::Drop, "/home/u"},
      {__LINE__, "C:\\x\\y/z.qbx", FolderSeparator::Keep, "C:\\x\\"},  // the last "\" wins over a later "/"
      {__LINE__, "a.qbx", FolderSeparator::Keep, "a.qbx"},
      {__LINE__, "", FolderSeparator::Keep, ""},
      // 0x5C is also the second byte of some GBK characters; that byte is no separator.
      {__LINE__, "\\d\\x\x95\x5C.csv", FolderSeparator::Keep, "\\d\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folderOfPath(c.path, c.separator), c.folder) << "line " << c.line;
  }
}

TEST(PlatformPaths, ExtractsTheFileName) {
  const struct {
    int line;
    std::string path;
    std::string withExtension;
    std::string withoutExtension;
  } cases[] = {
      {__LINE__, "C:\\labels\\a.qbx", "a.qbx", "a"},
      {__LINE__, "/home/u/a.qbx", "a.qbx", "a"},
      {__LINE__, "C:\\labels\\a.b.qbx", "a.b.qbx", "a.b"},  // cut at the last dot
      {__LINE__, "C:\\labels\\readme", "readme", ""},
      {__LINE__, "C:\\x\\y/z.qbx", "y/z.qbx", "y/z"},  // the last "\" wins over a later "/"
      {__LINE__, "C:\\v1.2\\notes", "notes", ""},      // the only dot is the folder's
      {__LINE__, "C:\\labels\\", "", ""},
      {__LINE__, "a.qbx", "a.qbx", "a"},
      {__LINE__, "plain", "", ""},
      {__LINE__, "", "", ""},
      // 0x5C is also the second byte of some GBK characters; that byte is no separator.
      {__LINE__, "\\d\\x\x95\x5C.csv", "x\x95\x5C.csv", "x\x95\x5C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extractFileName(c.path, FileExtension::Keep), c.withExtension) << "line " << c.line;
    EXPECT_EQ(extractFileName(c.path, FileExtension::Drop), c.withoutExtension) << "line " << c.line;
  }
}

TEST(PlatformPaths, JoinsAFolderAndANameWithOneSeparator) {
  const struct {
    int line;
    std::string folder;
    std::string name;
    std::string joined;
  } cases[] = {
      {__LINE__, "/tmp/out", "p1.bmp", "/tmp/out/p1.bmp"},
      {__LINE__, "/tmp/out/", "p1.bmp", "/tmp/out/p1.bmp"},
      {__LINE__, "C:\\out", "p1.bmp", "C:\\out\\p1.bmp"},
      {__LINE__, "C:\\out\\", "p1.bmp", "C:\\out\\p1.bmp"},
      {__LINE__, "out", "p1.bmp", "out/p1.bmp"},
      {__LINE__, "", "p1.bmp", "p1.bmp"},
      // A folder whose last character has 0x5C as its second byte still needs a separator.
      {__LINE__, "/d/x\x95\x5C", "a.bmp", "/d/x\x95\x5C/a.bmp"},
      {__LINE__, "\\d\\x\x95\x5C", "a.bmp", "\\d\\x\x95\x5C\\a.bmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(joinPath(c.folder, c.name), c.joined) << "line " << c.line;
}

TEST(PlatformPaths, ResolvesStoredPathsAgainstTheLabelFolder) {
  EXPECT_EQ(resolveStoredPath("data\\a.csv", "/home/u/labels/x.qbx"), "/home/u/labels/data\\a.csv");
  EXPECT_EQ(resolveStoredPath("", "/home/u/labels/x.qbx"), "/home/u/labels/");
  EXPECT_EQ(resolveStoredPath("/srv/a.csv", "/home/u/labels/x.qbx"), "/srv/a.csv");
  EXPECT_EQ(resolveStoredPath("C:\\a.csv", "/home/u/x.qbx"), "C:\\a.csv");
  EXPECT_EQ(resolveStoredPath("a.csv", ""), "a.csv");  // a new label: relative to the current folder
}

// However the label was named on a command line, its folder is where its
// relative paths lead; a GBK character whose second byte is 0x5C is no
// separator.
TEST(PlatformPaths, ResolvesAgainstTheFolderOfALabelNamedAnyWay) {
  const struct {
    int line;
    std::string stored;
    std::string label;
    std::string resolved;
  } cases[] = {
      {__LINE__, "data.csv", "job.qbx", "./data.csv"},
      {__LINE__, "sub\\data.dbf", "job.qbx", "./sub\\data.dbf"},
      {__LINE__, "", "job.qbx", "./"},
      {__LINE__, "data.csv", "./job.qbx", "./data.csv"},
      {__LINE__, "data.csv", "../labels/job.qbx", "../labels/data.csv"},
      {__LINE__, "data.csv", "..\\labels\\job.qbx", "..\\labels\\data.csv"},
      {__LINE__, "data.csv", gbk("标签\\") + "x\x95\x5C.qbx", gbk("标签\\") + "data.csv"},
      {__LINE__, "data.csv", "x\x95\x5C.qbx", "./data.csv"},
      {__LINE__, "/srv/data.csv", "job.qbx", "/srv/data.csv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(resolveStoredPath(c.stored, c.label), c.resolved) << "line " << c.line;
  EXPECT_EQ(folderOfPath(resolveStoredPath("data.dbf", "job.qbx")), "./");
}

TEST(PlatformPaths, ConvertsModelPathsToNativePaths) {
  EXPECT_EQ(toNativePath("/home/u/labels/data\\a.csv"), std::filesystem::path("/home/u/labels/data/a.csv"));
  EXPECT_EQ(toNativePath(gbk("\\标签\\条码.qbx")), std::filesystem::path("/标签/条码.qbx"));
  // A GBK character whose second byte is 0x5C keeps it: it is no separator.
  std::string tricky = "d\\" + gbk("昞") + ".csv";  // 0x95 0x5C
  EXPECT_EQ(toNativePath(tricky), std::filesystem::path("d/昞.csv"));
  EXPECT_EQ(fromNativePath(std::filesystem::path("/标签/a.qbx")), gbk("/标签/a.qbx"));
}

}  // namespace
}  // namespace qb::platform
