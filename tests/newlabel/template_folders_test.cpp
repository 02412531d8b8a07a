// The template library as the new-label window lists it: which folders
// become categories, which files become templates, and the folder a
// selected tree item stands for.
#include "newlabel/template_folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

using namespace qb;
using platform::gbk;

namespace {

class TemplateFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root = platform::programFolderPath() / "Template";
    std::filesystem::remove_all(root);
  }
  void folder(const char* utf8) { std::filesystem::create_directories(root / utf8); }
  void file(const char* utf8) {
    std::filesystem::create_directories((root / utf8).parent_path());
    std::ofstream(root / utf8) << "x";
  }
  static std::vector<std::string> captions(const std::vector<newlabel::CategoryItem>& items, int parent) {
    std::vector<std::string> out;
    for (const auto& item : items)
      if (item.parent == parent) out.push_back(item.caption);
    return out;
  }
  std::filesystem::path root;
};

}  // namespace

TEST_F(TemplateFolders, MissingFolderGivesTheFixedItems) {
  const auto items = newlabel::templateCategoryItems(newlabel::templateFolder());
  EXPECT_EQ(captions(items, -1), (std::vector<std::string>{gbk("基本功能演示"), gbk("标签模板")}));
  EXPECT_EQ(captions(items, 0),
            (std::vector<std::string>{gbk("_画基本图形"), gbk("_画条码图形"), gbk("_连接数据库")}));
  EXPECT_EQ(captions(items, 4), std::vector<std::string>{gbk("其他类")});
  EXPECT_EQ(items[size_t(newlabel::firstTemplateCategory(items))].caption, gbk("其他类"));
  EXPECT_TRUE(
      newlabel::templateEntries(newlabel::categoryFolderOfSelection(newlabel::templateFolder(), items, 1))
          .empty());
}

TEST_F(TemplateFolders, UserFoldersAndTemplates) {
  for (const char* f : {"_画基本图形", "_own", "其他类", "其他类2", ".hidden", "Shelf", "Shelf/inner"})
    folder(f);
  for (const char* f : {"Shelf/a.qbx", "Shelf/B.QBX", "Shelf/notes.txt", "Shelf/inner/deep.qbx", "top.qbx",
                        "_画基本图形/line.qbx"})
    file(f);
  const std::string templates = newlabel::templateFolder();
  const auto items = newlabel::templateCategoryItems(templates);
  std::vector<std::string> user = captions(items, 4);
  ASSERT_FALSE(user.empty());
  EXPECT_EQ(user.back(), gbk("其他类"));  // always the last
  user.pop_back();
  std::sort(user.begin(), user.end());
  EXPECT_EQ(user, (std::vector<std::string>{".hidden", "Shelf"}));
  // The second root stands for its first child, the first root for its
  // first category.
  const int first = newlabel::firstTemplateCategory(items);
  EXPECT_EQ(newlabel::categoryFolderOfSelection(templates, items, 4),
            newlabel::categoryFolderOfSelection(templates, items, first));
  EXPECT_EQ(newlabel::categoryFolderOfSelection(templates, items, 0),
            platform::joinPath(templates, gbk("_画基本图形")));
  std::vector<std::string> shelf = newlabel::templateEntries(platform::joinPath(templates, "Shelf"));
  std::sort(shelf.begin(), shelf.end());
  EXPECT_EQ(shelf, (std::vector<std::string>{"B", "a"}));
  EXPECT_EQ(newlabel::templatePath(platform::joinPath(templates, "Shelf"), "a"), templates + "/Shelf/a.qbx");
}
