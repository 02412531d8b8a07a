#include "newlabel/template_folders.h"

#include <filesystem>
#include <system_error>

#include "file/label_file_reader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::newlabel {
namespace {

namespace fs = std::filesystem;

std::string translated(const char* utf8) { return text::translated(platform::gbk(utf8)); }

constexpr int kFirstRoot = 0;
constexpr int kSecondRoot = 4;

bool offeredUserFolder(const std::string& name, const std::string& others) {
  if (name.empty() || name.back() == '.' || name.front() == '_') return false;
  return name.compare(0, others.size(), others) != 0;
}

}  // namespace

std::string templateFolder() { return platform::joinPath(platform::programFolder(), "Template"); }

std::vector<CategoryItem> templateCategoryItems(const std::string& folder) {
  std::vector<CategoryItem> items = {{translated("基本功能演示"), -1, 1},
                                     {translated("_画基本图形"), kFirstRoot, 0},
                                     {translated("_画条码图形"), kFirstRoot, 0},
                                     {translated("_连接数据库"), kFirstRoot, 0},
                                     {translated("标签模板"), -1, 1}};
  const std::string others = translated("其他类");
  std::error_code error;
  for (fs::directory_iterator it(platform::toNativePath(folder), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kind;
    if (!it->is_directory(kind)) continue;
    const std::string name = platform::fromNativePath(it->path().filename());
    if (offeredUserFolder(name, others)) items.push_back({name, kSecondRoot, 0});
  }
  items.push_back({others, kSecondRoot, 0});
  return items;
}

int firstTemplateCategory(const std::vector<CategoryItem>& items) {
  return items.size() > kSecondRoot + 1 ? kSecondRoot + 1 : -1;
}

std::string categoryFolderOfSelection(const std::string& folder, const std::vector<CategoryItem>& items,
                                      int selected) {
  int item = selected;
  if (selected == kFirstRoot) item = kFirstRoot + 1;
  if (selected == kSecondRoot) item = kSecondRoot + 1;
  if (item < 0 || item >= static_cast<int>(items.size())) return {};
  return platform::joinPath(folder, items[static_cast<size_t>(item)].caption);
}

std::vector<std::string> templateEntries(const std::string& categoryFolder) {
  std::vector<std::string> entries;
  std::error_code error;
  for (fs::directory_iterator it(platform::toNativePath(categoryFolder), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kind;
    if (it->is_directory(kind)) continue;
    const std::string name = platform::fromNativePath(it->path().filename());
    if (file::endsWithLabelExtension(name)) entries.push_back(name.substr(0, name.size() - 4));
  }
  return entries;
}

std::string templatePath(const std::string& categoryFolder, const std::string& entry) {
  return platform::joinPath(categoryFolder, entry) + ".qbx";
}

}  // namespace qb::newlabel
