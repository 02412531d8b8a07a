#include "app/templates/template_library.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <optional>
#include <set>
#include <system_error>

#include "app/language/translation.h"
#include "file/label_file_reader.h"
#include "newlabel/template_folders.h"
#include "platform/files.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "text/half_width.h"

namespace qb::app {
namespace {

namespace fs = std::filesystem;

constexpr int kFolderPicture = 0;
constexpr int kTemplatePicture = 1;
constexpr int kRootPicture = 2;

// An item with its children while the tree is put together; the folders of
// a folder come before its templates.
struct Node {
  TemplateTreeItem item;
  std::list<Node> children;
  int folderCount = 0;
};

Node& childOf(Node& parent, const std::string& caption, bool folder) {
  auto begin = parent.children.begin();
  auto end = parent.children.end();
  auto templates = std::next(begin, parent.folderCount);
  auto found = std::find_if(folder ? begin : templates, folder ? templates : end,
                            [&](const Node& n) { return n.item.caption == caption; });
  if (found != (folder ? templates : end)) return *found;
  Node child;
  child.item.caption = caption;
  child.item.picture = folder ? kFolderPicture : kTemplatePicture;
  if (!folder) return parent.children.emplace_back(std::move(child));
  ++parent.folderCount;
  return *parent.children.insert(templates, std::move(child));
}

// The order in which the desktop lists names: letters alike in either case.
bool listedBefore(const std::string& a, const std::string& b) {
  const std::string la = platform::toLowerAscii(a), lb = platform::toLowerAscii(b);
  return la != lb ? la < lb : a < b;
}

struct FolderContent {
  std::vector<std::string> folders;
  std::vector<std::string> templates;  // files ending in ".qbx" in any letter case
};

// A folder as the file system knows it, whatever path or link led to it.
struct FolderKey {
  dev_t device = 0;
  ino_t inode = 0;
  auto operator<=>(const FolderKey&) const = default;
};

std::optional<FolderKey> folderKeyOf(const std::string& folder) {
  struct stat info {};
  if (::stat(platform::toNativePath(folder).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return std::nullopt;
  return FolderKey{info.st_dev, info.st_ino};
}

class TreeWalk {
 public:
  // The libraries' own folders are walked last, as the tree's root: a link
  // to one of them from below is a link back.
  TreeWalk(const std::vector<std::string>& categories, const std::vector<std::string>& libraries)
      : categories_(categories) {
    for (const std::string& library : libraries)
      if (const std::optional<FolderKey> key = folderKeyOf(library)) libraries_.insert(*key);
  }

  // Adds the folder's content below `parent`, a later library's items
  // joining those of the same place; `depth` counts the folders below the
  // library (a category is 1). A folder the walk has been in, a library's
  // own below a library, and one past the bounds add nothing.
  void walk(const std::string& folder, Node& parent, int depth = 0) {
    const std::optional<FolderKey> key = folderKeyOf(folder);
    if (!key || depth > kMaxTemplateDepth || (depth > 0 && libraries_.contains(*key))) return;
    if (!seen_.insert(*key).second) return;
    const FolderContent content = listFolder(folder);
    for (const std::string& name : content.folders) {
      if (name.front() == '.' || isCategory(name) || !roomForItem()) continue;
      Node& child = place(parent, name, folder, true);
      walk(child.item.path, child, depth + 1);
    }
    for (const std::string& name : content.templates)
      if (roomForItem()) place(parent, name, folder, false);
  }

  Node& place(Node& parent, const std::string& name, const std::string& folder, bool isFolder) {
    ++items_;
    Node& child = childOf(parent, name, isFolder);
    child.item.path = platform::joinPath(folder, name);
    child.item.relative = platform::joinPath(parent.item.relative, name);
    return child;
  }

 private:
  bool isCategory(const std::string& name) const {
    return std::find(categories_.begin(), categories_.end(), name) != categories_.end();
  }
  bool roomForItem() const { return items_ < kMaxTemplateItems; }

  FolderContent listFolder(const std::string& folder) {
    FolderContent content;
    std::error_code error;
    for (fs::directory_iterator it(platform::toNativePath(folder), error), end;
         !error && it != end && entries_ < kMaxTemplateEntries; it.increment(error)) {
      ++entries_;
      std::error_code kind;
      const std::string name = platform::fromNativePath(it->path().filename());
      if (it->is_directory(kind))
        content.folders.push_back(name);
      else if (file::endsWithLabelExtension(name))
        content.templates.push_back(name);
    }
    std::sort(content.folders.begin(), content.folders.end(), listedBefore);
    std::sort(content.templates.begin(), content.templates.end(), listedBefore);
    return content;
  }

  const std::vector<std::string>& categories_;
  std::set<FolderKey> libraries_;
  std::set<FolderKey> seen_;
  int entries_ = 0;
  int items_ = 0;
};

void flatten(const Node& node, int parent, std::vector<TemplateTreeItem>& items) {
  const int index = static_cast<int>(items.size());
  items.push_back(node.item);
  items.back().parent = parent;
  for (const Node& child : node.children) flatten(child, index, items);
}

bool isFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(platform::toNativePath(path), error);
}

}  // namespace

TemplateLibraries templateLibraries() {
  TemplateLibraries libraries;
  libraries.program = newlabel::templateFolder();
  libraries.user = platform::joinPath(platform::fromNativePath(platform::userDataFolderPath()), "Template");
  libraries.programWritable = checkFolderWritable(libraries.program);
  return libraries;
}

bool checkFolderWritable(const std::string& folder) {
  return platform::folderAcceptsNewFiles(platform::toNativePath(folder));
}

std::string templateRootCaption() { return translateText(platform::gbk("全部标签模板")); }

std::vector<std::string> templateCategoryCaptions() {
  std::vector<std::string> captions;
  for (const char* category : {"_画基本图形", "_画条码图形", "_连接数据库"})
    captions.push_back(translateText(platform::gbk(category)));
  return captions;
}

TemplateCaptions templateCaptions() { return {templateRootCaption(), templateCategoryCaptions()}; }

std::vector<TemplateTreeItem> templateTreeItems(const TemplateLibraries& libraries,
                                                const TemplateCaptions& captions) {
  struct Library {
    const std::string& folder;
    bool writable;
  };
  std::vector<Library> walked = {{libraries.program, libraries.programWritable}};
  if (!libraries.programWritable) walked.push_back({libraries.user, true});
  Node root;
  root.item = {captions.root, -1, kRootPicture, libraries.writable(), ""};
  std::vector<std::string> folders;
  for (const Library& library : walked) folders.push_back(library.folder);
  TreeWalk walk(captions.categories, folders);
  for (const std::string& category : captions.categories) {
    for (const Library& library : walked) {
      const std::string folder = platform::joinPath(library.folder, category);
      // Nothing can be made anywhere in a read-only library: there a
      // category shows while its folder exists.
      if (!(library.writable ? checkFolderWritable(folder) : isFolder(folder))) continue;
      walk.walk(folder, walk.place(root, category, library.folder, true), 1);
    }
  }
  for (const Library& library : walked) walk.walk(library.folder, root);
  std::vector<TemplateTreeItem> items;
  flatten(root, -1, items);
  return items;
}

std::vector<TemplateTreeItem> templateTreeItems(const TemplateLibraries& libraries) {
  return templateTreeItems(libraries, templateCaptions());
}

bool isTemplateItem(const TemplateTreeItem& item, LetterCase letters) {
  const std::string place =
      letters == LetterCase::Small ? platform::toLowerAscii(item.relative) : item.relative;
  return place.find(".qbx") != std::string::npos;
}

std::string targetFolderOf(const TemplateTreeItem* item, const TemplateLibraries& libraries) {
  std::string place;
  if (item && item->parent >= 0) {
    place = item->relative;
    if (isTemplateItem(*item, LetterCase::Small)) {
      // A template lying in the library itself has no folder of its own.
      const std::string folder = platform::folderOfPath(place, platform::FolderSeparator::Drop);
      place = folder == place ? std::string{} : folder;
    }
  }
  return platform::joinPath(platform::joinPath(libraries.writable(), place), "");
}

std::string lastPathSegment(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
  const std::string folder = platform::folderOfPath(trimmed);
  return folder == trimmed ? trimmed : trimmed.substr(folder.size());
}

bool isMissingName(const std::string& typed) { return text::removeAllSpaces(typed).empty(); }

bool isPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The folder part is the whole text only when no separator is in it.
  const std::string probe = name + "x";
  return platform::folderOfPath(probe) == probe;
}

std::string withTemplateExtension(const std::string& name) {
  return name.find(".qbx") == std::string::npos ? name + ".qbx" : name;
}

}  // namespace qb::app
