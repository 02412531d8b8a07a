#pragma once
// The template library as the new-label window offers it: the category
// tree (two roots, the three fixed categories, one level of user folders
// and "其他类"), the templates of one category folder, and the folder a
// selected tree item stands for. Texts and paths are GBK model paths.

#include <string>
#include <vector>

namespace qb::newlabel {

// The folder "Template" in the program folder.
std::string templateFolder();

// The tree's items in the order they are added; `parent` -1 for a root.
struct CategoryItem {
  std::string caption;  // translated
  int parent = -1;
  int picture = 0;
};

// The two roots with their children; the user folders of `folder` in
// file-system order, without names ending in ".", beginning with "_" or
// with "其他类", which is always the last child of the second root.
std::vector<CategoryItem> templateCategoryItems(const std::string& folder);

// The item the tree starts on: the first child of the second root.
int firstTemplateCategory(const std::vector<CategoryItem>& items);

// The folder of a selected item: the first category for the first root,
// the first child for the second root, the item itself otherwise.
std::string categoryFolderOfSelection(const std::string& folder, const std::vector<CategoryItem>& items,
                                      int selected);

// The template entries of a category folder, in file-system order: each
// ".qbx" file (the extension in any case) without its last four
// characters. A missing folder has none.
std::vector<std::string> templateEntries(const std::string& categoryFolder);

// The label file of an entry: the category folder, the entry and ".qbx".
std::string templatePath(const std::string& categoryFolder, const std::string& entry);

}  // namespace qb::newlabel
