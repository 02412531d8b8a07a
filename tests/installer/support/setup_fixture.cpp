#include "support/setup_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "installer/data_file_writer.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace qb::installer::test {

namespace {
const char* const kHomeVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"};
}

TemporaryHome::TemporaryHome() {
  for (const char* name : kHomeVariables) {
    const char* value = std::getenv(name);
    saved_.emplace_back(name, value ? value : std::string("\x01"));
  }
  const std::string home = path().string();
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  ::setenv("XDG_DESKTOP_DIR", (home + "/Desktop").c_str(), 1);
  fs::create_directories(path() / "Desktop");
}

TemporaryHome::~TemporaryHome() {
  for (const auto& [name, value] : saved_) {
    if (value == "\x01")
      ::unsetenv(name.c_str());
    else
      ::setenv(name.c_str(), value.c_str(), 1);
  }
}

SetupHeader sampleHeader(std::int32_t version) {
  SetupHeader h;
  h.formatVersion = version;
  h.productTitle = platform::gbk("测试标签");
  h.readmeText = platform::gbk("自述");
  h.licenceText = platform::gbk("协议");
  h.gradientOn = true;
  h.gradientMode = 4;
  h.gradientColours = {0x0000FF, kNoColour, 0xFF0000};
  h.backPicture = "BM";
  h.backColour = 0x123456;
  h.titleCaptionOn = true;
  h.bannerPosition = 4;
  h.styleOn = 1;
  h.styleScheme = 2;
  if (version >= kGroupLinkVersion) h.groupProgramLink = 1;
  if (version >= kShortcutRowsVersion) {
    h.shortcuts = {{platform::gbk("测试"), platform::gbk("测试"), 0},
                   {platform::gbk("测试\\设计"), "quilbar", 1}};
  }
  h.defaultFolder = "quilbar";
  h.underProgramFiles = true;
  h.registerUninstall = 1;
  h.createProgramGroup = 1;
  h.createDesktopLink = 1;
  h.offerRunAfterExit = true;
  return h;
}

DataFileContent sampleContent() {
  DataFileContent c;
  c.files.push_back(FileEntry{kMainProgramKind, "quilbar", {}, 12, "#!/bin/sh\nexit"});
  c.files.back().size = static_cast<std::int32_t>(c.files.back().content.size());
  c.files.push_back(FileEntry{1, "read.txt", {}, 5, "hello"});
  c.tree.push_back(TreeEntry{0, kTreeFolderKind, "data", {}});
  c.tree.push_back(TreeEntry{1, 1, "a.txt", "alpha"});
  c.tree.push_back(TreeEntry{0, kTreeFolderKind, "ico", {}});
  c.tree.push_back(TreeEntry{3, 1, "qbx.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"});
  return c;
}

std::string dataFileBytes(const SetupHeader& header, const DataFileContent& content) {
  DataFileWriter w(header);
  w.beginFiles(static_cast<std::int32_t>(content.files.size()));
  for (const auto& f : content.files) w.addFile(f);
  w.beginTree(static_cast<std::int32_t>(content.tree.size()));
  for (const auto& t : content.tree) w.addTree(t);
  return w.bytes();
}

SetupHeader writeDataFile(const fs::path& path, SetupHeader header, const DataFileContent& content) {
  std::string bytes = dataFileBytes(header, content);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  HeaderResult read = readSetupHeaderFile(path.string());
  return read.header;
}

std::vector<std::string> treeOf(const fs::path& root) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::exists(root, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it)
    out.push_back(it->path().lexically_relative(root).generic_string() + (it->is_directory() ? "/" : ""));
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace qb::installer::test
