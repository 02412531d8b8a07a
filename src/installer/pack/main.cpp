// quilbar-pack: writes the installer's data file from the built program and
// what it ships. The build runs it (target qb_setup_data):
//   quilbar-pack OUT --program FILE [--texts FOLDER] [NAME=SOURCE ...]
// FILE becomes the main program in the install folder; each SOURCE, a file
// or a folder, lands at the relative NAME, folders with everything in them.
// FOLDER holds readme.txt and licence.txt (UTF-8) for the wizard's pages.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "installer/data_file_writer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using namespace qb::installer;

namespace {

struct Tree {
  std::vector<TreeEntry> entries;
  std::map<std::string, std::int32_t> folders;  // relative folder -> entry number

  std::int32_t folderOf(const fs::path& relative) {
    if (relative.empty()) return 0;
    auto known = folders.find(relative.generic_string());
    if (known != folders.end()) return known->second;
    std::int32_t parent = folderOf(relative.parent_path());
    entries.push_back(
        TreeEntry{parent, kTreeFolderKind, qb::platform::utf8ToGbk(relative.filename().string()), {}});
    auto index = static_cast<std::int32_t>(entries.size());
    folders[relative.generic_string()] = index;
    return index;
  }

  bool addFile(const fs::path& relative, const fs::path& source) {
    auto bytes = qb::platform::readWholeFile(source);
    if (!bytes) return false;
    std::int32_t parent = folderOf(relative.parent_path());
    entries.push_back(TreeEntry{parent, 1, qb::platform::utf8ToGbk(relative.filename().string()), *bytes});
    return true;
  }

  bool add(const fs::path& relative, const fs::path& source) {
    if (!fs::is_directory(source)) return addFile(relative, source);
    folderOf(relative);
    std::vector<fs::path> children;
    for (const auto& child : fs::directory_iterator(source)) children.push_back(child.path());
    std::sort(children.begin(), children.end());
    for (const auto& child : children)
      if (!add(relative / child.filename(), child)) return false;
    return true;
  }
};

std::string textFile(const fs::path& path) {
  auto bytes = qb::platform::readWholeFile(path);
  return bytes ? qb::platform::utf8ToGbk(*bytes) : std::string();
}

SetupHeader productHeader(const fs::path& texts) {
  SetupHeader h;
  h.formatVersion = kNewestFormatVersion;
  h.productTitle = qb::platform::gbk("Quilbar 通用条码标签设计系统");
  if (!texts.empty()) {
    h.readmeText = textFile(texts / "readme.txt");
    h.licenceText = textFile(texts / "licence.txt");
  }
  h.gradientOn = true;
  h.gradientMode = 0;
  h.gradientColours = {0x804020, 0xC08040, kNoColour};  // dark to light blue
  h.titleCaptionOn = true;
  h.bannerPosition = -1;
  h.groupProgramLink = 1;
  h.defaultFolder = "quilbar";
  h.underProgramFiles = true;
  h.registerUninstall = 1;
  h.createProgramGroup = 1;
  h.createDesktopLink = 1;
  h.offerRunAfterExit = true;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3 || args[1] != "--program") {
    std::fprintf(stderr, "usage: quilbar-pack OUT --program FILE [--texts FOLDER] [NAME=SOURCE ...]\n");
    return 2;
  }
  const std::string out = args[0];
  const fs::path program = args[2];
  std::size_t next = 3;
  fs::path texts;
  if (args.size() > 4 && args[3] == "--texts") {
    texts = args[4];
    next = 5;
  }
  Tree tree;
  for (std::size_t i = next; i < args.size(); ++i) {
    auto eq = args[i].find('=');
    if (eq == std::string::npos || !tree.add(args[i].substr(0, eq), args[i].substr(eq + 1))) {
      std::fprintf(stderr, "quilbar-pack: cannot add %s\n", args[i].c_str());
      return 1;
    }
  }
  auto programBytes = qb::platform::readWholeFile(program);
  if (!programBytes) {
    std::fprintf(stderr, "quilbar-pack: cannot read %s\n", program.c_str());
    return 1;
  }
  DataFileWriter writer(productHeader(texts));
  writer.beginFiles(1);
  FileEntry main{kMainProgramKind,
                 program.filename().string(),
                 {},
                 static_cast<std::int32_t>(programBytes->size()),
                 *programBytes};
  writer.addFile(main);
  writer.beginTree(static_cast<std::int32_t>(tree.entries.size()));
  for (const auto& entry : tree.entries) writer.addTree(entry);
  if (!writer.writeTo(out)) {
    std::fprintf(stderr, "quilbar-pack: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
