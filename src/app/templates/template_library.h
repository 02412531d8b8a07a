#pragma once
// The template library on disk and the rules of the main window's template
// tree, without widgets: where the library lies, which folders and label
// files the tree shows in which order, what a tree item stands for and
// where the commands write. Texts and paths are GBK model paths.
//
// The library is the folder "Template" in the program folder. A program
// folder installed read-only cannot take new templates: then the user's
// own library (the user data folder's "Template") is laid over it. Both are
// listed in one tree, a folder of the same place below both being one item,
// and every command writes into the library that takes new files.
#include <string>
#include <vector>

namespace qb::app {

struct TemplateLibraries {
  std::string program;  // <program folder>/Template
  std::string user;     // <user data folder>/Template
  // A file can be made in the program's library; the user's is then unused.
  bool programWritable = true;
  // The library the commands write into.
  const std::string& writable() const { return programWritable ? program : user; }
};

// The libraries of this run.
TemplateLibraries templateLibraries();

// True when a file can be made in the folder; a file the user keeps there
// is never touched by the probe.
bool checkFolderWritable(const std::string& folder);

// One item of the tree, in tree order.
struct TemplateTreeItem {
  std::string caption;
  int parent = -1;   // index of the parent item; -1 for the root
  int picture = 0;   // 0 folder, 1 template, 2 root
  std::string path;  // the folder or file the item stands for
  // Its place below the library ("_画条码图形/shelf.qbx"); "" for the root.
  std::string relative;
};

// The translated captions of the root and of the three categories in their order.
std::string templateRootCaption();
std::vector<std::string> templateCategoryCaptions();

// The captions a tree is made with, translated into the interface's
// language (on the window's thread) before the walk.
struct TemplateCaptions {
  std::string root;
  std::vector<std::string> categories;
};
TemplateCaptions templateCaptions();

// How far the walk goes: folders below the library, and entries of folders
// looked at and items made in all. Real libraries stay far inside; a
// library whose links make it endless ends there.
inline constexpr int kMaxTemplateDepth = 32;
inline constexpr int kMaxTemplateEntries = 100000;
inline constexpr int kMaxTemplateItems = 10000;

// The whole tree: the root, the categories whose folder can take files (in a
// read-only program library: whose folder exists), each with its content,
// then the other folders and the templates of the library folder. In every
// folder the subfolders, each with its subtree, come before its templates;
// names in the order of their letters, as the desktop lists them. Folders
// beginning with "." and folders named like a category are left out at every
// depth. A folder reached by a link is walked only when the walk has not
// been in it before (a link to a folder above it, or to one walked already,
// adds its item and nothing below it); the walk stops at the bounds above.
// It touches no widget and no setting: any thread may run it.
std::vector<TemplateTreeItem> templateTreeItems(const TemplateLibraries& libraries,
                                                const TemplateCaptions& captions);
// The same with this run's captions.
std::vector<TemplateTreeItem> templateTreeItems(const TemplateLibraries& libraries);

// An item counts as a template when its place below the library contains
// ".qbx"; deleting and renaming compare exactly, the other commands in
// small letters.
enum class LetterCase { Exact, Small };
bool isTemplateItem(const TemplateTreeItem& item, LetterCase letters);

// The folder, ending in a separator, that new folders and templates of the
// selection go into: a folder item's own place, a template's folder, the
// library for the root or no selection (`item` nullptr); always in the
// library that takes new files.
std::string targetFolderOf(const TemplateTreeItem* item, const TemplateLibraries& libraries);

// The last segment of a path, trailing separators left out.
std::string lastPathSegment(const std::string& path);

// A name typed for a template file or folder: nothing when only blanks
// (half- and full-width) remain of it.
bool isMissingName(const std::string& typed);
// A name that stays a name in its folder: not "." or "..", no separator.
bool isPlainName(const std::string& name);

// The name with ".qbx" appended unless it holds ".qbx" already (exactly).
std::string withTemplateExtension(const std::string& name);

}  // namespace qb::app
