#include "app/recent_files.h"

#include <algorithm>

#include "app/command_registry.h"
#include "platform/ini.h"

namespace qb::app {
namespace {

constexpr const char* kSection = "Recent File List";

}  // namespace

std::vector<std::string> readRecentFiles() {
  std::vector<std::string> files;
  for (int k = 1; k <= kRecentFileCount; ++k) {
    std::string value = platform::readSetting(kSection, std::to_string(k), "");
    if (!value.empty()) files.push_back(std::move(value));
  }
  return files;
}

void writeRecentFiles(const std::vector<std::string>& files) {
  for (int k = 1; k <= kRecentFileCount; ++k) platform::writeSetting(kSection, std::to_string(k), "");
  const int count = std::min<int>(kRecentFileCount, static_cast<int>(files.size()));
  for (int k = 1; k <= count; ++k) platform::writeSetting(kSection, std::to_string(k), files[size_t(k - 1)]);
}

void addRecentFile(const std::string& path) {
  std::vector<std::string> files = readRecentFiles();
  // Only the first equal entry moves; a second one (a hand-edited file) stays.
  if (auto found = std::find(files.begin(), files.end(), path); found != files.end()) files.erase(found);
  files.insert(files.begin(), path);
  writeRecentFiles(files);
  commands().run("loadRecentFiles");
}

}  // namespace qb::app
