#include "app/templates/template_library.h"

#include <algorithm>
#include <filesystem>
#include <list>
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

FolderContent listFolder(const std::string& folder) {
  FolderContent content;
  std::error_code error;
  for (fs::directory_iterator it(platform::toNativePath(folder), error), end; !error && it != end;
       it.increment(error)) {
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

class TreeWalk {
 public:
  TreeWalk(const std::vector<std::string>& categories, const std::function<void()>& beforeTemplate)
      : categories_(categories), beforeTemplate_(beforeTemplate) {}

  // Adds the folder's content below `parent`, a later library's items
  // joining those of the same place.
  void walk(const std::string& folder, Node& parent) {
    const FolderContent content = listFolder(folder);
    for (const std::string& name : content.folders) {
      if (name.front() == '.' || isCategory(name)) continue;
      Node& child = place(parent, name, folder, true);
      walk(child.item.path, child);
    }
    for (const std::string& name : content.templates) {
      if (beforeTemplate_) beforeTemplate_();
      place(parent, name, folder, false);
    }
  }

  Node& place(Node& parent, const std::string& name, const std::string& folder, bool isFolder) {
    Node& child = childOf(parent, name, isFolder);
    child.item.path = platform::joinPath(folder, name);
    child.item.relative = platform::joinPath(parent.item.relative, name);
    return child;
  }

 private:
  bool isCategory(const std::string& name) const {
    return std::find(categories_.begin(), categories_.end(), name) != categories_.end();
  }

  const std::vector<std::string>& categories_;
  const std::function<void()>& beforeTemplate_;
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

std::vector<TemplateTreeItem> templateTreeItems(const TemplateLibraries& libraries,
                                                const std::function<void()>& beforeTemplate) {
  struct Library {
    const std::string& folder;
    bool writable;
  };
  std::vector<Library> walked = {{libraries.program, libraries.programWritable}};
  if (!libraries.programWritable) walked.push_back({libraries.user, true});
  const std::vector<std::string> categories = templateCategoryCaptions();
  Node root;
  root.item = {templateRootCaption(), -1, kRootPicture, libraries.writable(), ""};
  TreeWalk walk(categories, beforeTemplate);
  for (const std::string& category : categories) {
    for (const Library& library : walked) {
      const std::string folder = platform::joinPath(library.folder, category);
      // Nothing can be made anywhere in a read-only library: there a
      // category shows while its folder exists.
      if (!(library.writable ? checkFolderWritable(folder) : isFolder(folder))) continue;
      walk.walk(folder, walk.place(root, category, library.folder, true));
    }
  }
  for (const Library& library : walked) walk.walk(library.folder, root);
  std::vector<TemplateTreeItem> items;
  flatten(root, -1, items);
  return items;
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
