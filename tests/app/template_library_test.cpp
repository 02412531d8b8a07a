// The template library without widgets: which folders and label files the
// tree shows in which order, the writability probe, the user's library laid
// over a program library that takes no files, and the path rules of the
// commands.
#include "app/templates/template_library.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/app_fixture.h"
#include "support/read_only_folder.h"

namespace app = qb::app;
namespace fs = std::filesystem;
using qb::platform::gbk;

namespace {

class TemplateLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qb::apptest::ensureApplication();
    program = qb::apptest::freshProgramFolder();
    ASSERT_TRUE(userHome.isValid());
    // The user's data folder lies in the test's own scratch folder.
    ::setenv("XDG_DATA_HOME", userHome.path().toUtf8().constData(), 1);
    library = program / "Template";
    user = qb::platform::userDataFolderPath() / "Template";
  }
  // Folders and files below `root`, named in UTF-8; a name ending in "/" is a folder.
  static void make(const fs::path& root, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const fs::path path = root / name;
      if (std::string(name).ends_with('/')) {
        fs::create_directories(path);
      } else {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "label";
      }
    }
  }
  // The tree as an outline: one line per item, two blanks of indent a level.
  static std::vector<std::string> outline(const std::vector<app::TemplateTreeItem>& items) {
    std::vector<std::string> lines;
    std::vector<int> depth;
    for (const app::TemplateTreeItem& item : items) {
      depth.push_back(item.parent < 0 ? 0 : depth[size_t(item.parent)] + 1);
      lines.push_back(std::string(size_t(depth.back()) * 2, ' ') + qb::platform::gbkToUtf8(item.caption));
    }
    return lines;
  }
  std::vector<std::string> tree() { return outline(app::templateTreeItems(app::templateLibraries())); }
  static std::string model(const fs::path& path) { return qb::platform::fromNativePath(path); }

  fs::path program, library, user;
  QTemporaryDir userHome;
};

TEST_F(TemplateLibraryTest, TreeListsCategoriesInOrderThenFoldersThenTemplates) {
  make(library, {"_连接数据库/", "_画条码图形/ean.qbx", "_画基本图形/", "盒子/小/a.qbx", "盒子/b.QBX",
                 "盒子/notes.txt", "盒子/_画条码图形/hidden.qbx", "_画基本图形/.git/x.qbx", ".cache/c.qbx",
                 "z.qbx", "a.qbx"});
  const std::vector<std::string> expected = {"全部标签模板",  "  _画基本图形", "  _画条码图形", "    ean.qbx",
                                             "  _连接数据库", "  盒子",        "    小",        "      a.qbx",
                                             "    b.QBX",     "  a.qbx",       "  z.qbx"};
  EXPECT_EQ(tree(), expected);
}

TEST_F(TemplateLibraryTest, MissingOrEmptyLibrary) {
  EXPECT_EQ(tree(), std::vector<std::string>{"全部标签模板"});
  make(library, {"_画基本图形/", "_画条码图形/", "_连接数据库/"});
  EXPECT_EQ(tree(),
            (std::vector<std::string>{"全部标签模板", "  _画基本图形", "  _画条码图形", "  _连接数据库"}));
}

TEST_F(TemplateLibraryTest, CategoryThatTakesNoFilesHasNoItemAndTheProbeLeavesTheUsersFiles) {
  make(library, {"_画基本图形/temp.txt", "_画基本图形/a.qbx"});
  qb::apptest::ReadOnlyFolder barcodes(library / "_画条码图形",
                                       [](const fs::path& f) { make(f, {"ean.qbx"}); });
  if (!barcodes.usable()) GTEST_SKIP() << "no folder can be made read-only here";
  { std::ofstream(library / "_画基本图形" / "temp.txt") << "kept by the user"; }
  EXPECT_EQ(tree(), (std::vector<std::string>{"全部标签模板", "  _画基本图形", "    a.qbx"}));
  EXPECT_EQ(qb::apptest::readFile(library / "_画基本图形" / "temp.txt"), "kept by the user");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(library / "_画基本图形")) files += entry.is_regular_file();
  EXPECT_EQ(files, 2) << "no probe file stays behind";
}

// A program folder installed read-only: its library is listed by what
// exists, the user's library joins it place by place, and everything new
// goes into the user's.
TEST_F(TemplateLibraryTest, UsersLibraryIsLaidOverAReadOnlyProgramLibrary) {
  qb::apptest::ReadOnlyFolder shipped(library, [](const fs::path& f) {
    make(f, {"_画基本图形/box.qbx", "_画条码图形/ean.qbx", "示例/one.qbx", "root.qbx"});
  });
  if (!shipped.usable()) GTEST_SKIP() << "no folder can be made read-only here";
  make(user, {"_画基本图形/mine.qbx", "_连接数据库/", "示例/two.qbx", "自己的/"});
  const app::TemplateLibraries libraries = app::templateLibraries();
  EXPECT_FALSE(libraries.programWritable);
  EXPECT_EQ(libraries.writable(), model(user));
  const std::vector<app::TemplateTreeItem> items = app::templateTreeItems(libraries);
  const std::vector<std::string> expected = {
      "全部标签模板",  "  _画基本图形", "    box.qbx", "    mine.qbx", "  _画条码图形", "    ean.qbx",
      "  _连接数据库", "  示例",        "    one.qbx", "    two.qbx",  "  自己的",      "  root.qbx"};
  EXPECT_EQ(outline(items), expected);
  // Each item stands for its own file; new things go into the user's library.
  const auto item = [&](const char* caption) {
    for (const app::TemplateTreeItem& i : items)
      if (i.caption == gbk(caption)) return i;
    ADD_FAILURE() << caption;
    return app::TemplateTreeItem{};
  };
  EXPECT_EQ(item("box.qbx").path, model(library / "_画基本图形" / "box.qbx"));
  EXPECT_EQ(item("mine.qbx").path, model(user / "_画基本图形" / "mine.qbx"));
  const app::TemplateTreeItem ean = item("ean.qbx");
  EXPECT_EQ(app::targetFolderOf(&ean, libraries), model(user / "_画条码图形") + "/");
  const app::TemplateTreeItem root = item("全部标签模板");
  EXPECT_EQ(app::targetFolderOf(&root, libraries), model(user) + "/");
}

// Links that lead back into the library are items with nothing below
// them, wherever they stand: a category that is a link to the library
// itself, a folder linked twice, a chain of folders deeper than the walk
// goes. The library's own templates stay at its top.
TEST_F(TemplateLibraryTest, LinksBackIntoTheLibraryAddNothingBelowThem) {
  make(library, {"top.qbx", "盒子/b.qbx", "深/"});
  fs::create_directory_symlink(".", library / "_画基本图形");
  fs::create_directory_symlink("盒子", library / "又盒子");
  fs::path deep = library / "深";
  for (int level = 0; level < app::kMaxTemplateDepth + 4; ++level) deep /= "d";
  fs::create_directories(deep);
  std::ofstream(deep / "far.qbx") << "label";
  // The chain's folders, "d" within "d", stand for themselves.
  const std::vector<std::string> all = tree();
  std::vector<std::string> others;
  for (const std::string& line : all)
    if (line.find_first_not_of(' ') == std::string::npos || line.substr(line.find_first_not_of(' ')) != "d")
      others.push_back(line);
  const std::vector<std::string> expected = {"全部标签模板", "  _画基本图形", "  盒子",   "    b.qbx",
                                             "  深",         "  又盒子",      "  top.qbx"};
  EXPECT_EQ(others, expected);
  EXPECT_LT(all.size(), others.size() + app::kMaxTemplateDepth + 2) << "the walk went past its depth";
}

TEST_F(TemplateLibraryTest, PathRules) {
  app::TemplateLibraries libraries;
  libraries.program = "/opt/q/Template";
  const auto item = [](const char* place) {
    app::TemplateTreeItem i;
    i.parent = *place ? 0 : -1;
    i.relative = gbk(place);
    return i;
  };
  const struct {
    const char* place;
    bool exactTemplate, smallTemplate;
    const char* target;
  } rows[] = {
      {"", false, false, "/opt/q/Template/"},
      {"_画条码图形", false, false, "/opt/q/Template/_画条码图形/"},
      {"_画条码图形/盒子", false, false, "/opt/q/Template/_画条码图形/盒子/"},
      {"_画条码图形/盒子/a.qbx", true, true, "/opt/q/Template/_画条码图形/盒子/"},
      {"top.qbx", true, true, "/opt/q/Template/"},
      {"_画条码图形/B.QBX", false, true, "/opt/q/Template/_画条码图形/"},
      {"old.qbx/inner", true, true, "/opt/q/Template/old.qbx/"},
  };
  for (const auto& row : rows) {
    const app::TemplateTreeItem i = item(row.place);
    EXPECT_EQ(app::isTemplateItem(i, app::LetterCase::Exact), row.exactTemplate) << row.place;
    EXPECT_EQ(app::isTemplateItem(i, app::LetterCase::Small), row.smallTemplate) << row.place;
    EXPECT_EQ(app::targetFolderOf(&i, libraries), gbk(row.target)) << row.place;
  }
  EXPECT_EQ(app::targetFolderOf(nullptr, libraries), "/opt/q/Template/");

  EXPECT_EQ(app::lastPathSegment("/opt/q/Template/盒子/"), "盒子");
  EXPECT_EQ(app::lastPathSegment(gbk("/t/_画条码图形/a.qbx")), "a.qbx");
  EXPECT_EQ(app::lastPathSegment("alone"), "alone");
  EXPECT_EQ(app::withTemplateExtension("shelf"), "shelf.qbx");
  EXPECT_EQ(app::withTemplateExtension("shelf.qbx"), "shelf.qbx");
  EXPECT_EQ(app::withTemplateExtension("shelf.QBX"), "shelf.QBX.qbx");
  EXPECT_TRUE(app::isMissingName(gbk(" 　 ")));
  EXPECT_FALSE(app::isMissingName(gbk(" a ")));
  for (const char* refused : {"..", ".", "a/b", "a\\b", "up/"})
    EXPECT_FALSE(app::isPlainName(refused)) << refused;
  // A GBK character whose second byte is that of "\" is no separator.
  for (const char* plain : {"盒子", " a b ", "乗.qbx", "x.y"})
    EXPECT_TRUE(app::isPlainName(gbk(plain))) << plain;
}

}  // namespace
