#include "installer/default_applications.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "installer/uninstall.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace qb::installer {

namespace {

constexpr const char* kSection = "defaults";
constexpr const char* kMissing = "\x01";
constexpr const char* kDefaultsHeader = "[Default Applications]";

std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  const std::optional<std::string> bytes = platform::readWholeFile(file);
  if (!bytes) return lines;
  std::istringstream in(*bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }
bool isHeader(const std::string& line) { return !line.empty() && line.front() == '['; }

// The lines of `after` beyond those of `before`, each line counted as often as it stands.
std::vector<std::string> linesBeyond(std::vector<std::string> before, const std::vector<std::string>& after) {
  std::vector<std::string> beyond;
  for (const std::string& line : after) {
    auto known = std::find(before.begin(), before.end(), line);
    if (known != before.end())
      before.erase(known);
    else
      beyond.push_back(line);
  }
  return beyond;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The header of a section with no key left goes.
void dropEmptyHeader(std::vector<std::string>& lines, const std::string& header) {
  const auto at = std::find(lines.begin(), lines.end(), header);
  if (at == lines.end()) return;
  auto next = at + 1;
  while (next != lines.end() && isBlank(*next)) ++next;
  if (next == lines.end() || isHeader(*next)) lines.erase(at);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

fs::path mimeAppsList(const DesktopPlaces& places) { return places.config / "mimeapps.list"; }

DefaultsBefore defaultsBefore(const DesktopPlaces& places) {
  DefaultsBefore before;
  before.file = mimeAppsList(places);
  std::error_code ec;
  before.existed = fs::exists(fs::symlink_status(before.file, ec));
  before.lines = linesOf(before.file);
  for (fs::path dir = before.file.parent_path();
       !dir.empty() && dir != dir.parent_path() && dir != places.home && !fs::exists(dir, ec);
       dir = dir.parent_path())
    before.missingFolders.push_back(dir);
  return before;
}

AddedDefaults readAddedDefaults(const platform::ProfileFile& list) {
  AddedDefaults added;
  added.madeFile = list.readString(kSection, "madeFile", "0") == "1";
  added.madeSection = list.readString(kSection, "madeSection", "0") == "1";
  for (int key = 1;; ++key) {
    const std::string line = list.readString(kSection, std::to_string(key), kMissing);
    if (line == kMissing) break;
    added.lines.push_back(line);
  }
  return added;
}

void writeAddedDefaults(const platform::ProfileFile& list, const AddedDefaults& added) {
  if (added.lines.empty() && !added.madeSection && !added.madeFile) return;
  list.writeString(kSection, "madeFile", added.madeFile ? "1" : "0");
  list.writeString(kSection, "madeSection", added.madeSection ? "1" : "0");
  int number = 0;
  for (const std::string& line : added.lines) list.writeString(kSection, std::to_string(++number), line);
}

void noteAddedDefaults(const platform::ProfileFile& list, const DefaultsBefore& before) {
  AddedDefaults added = readAddedDefaults(list);
  const std::vector<std::string> after = linesOf(before.file);
  for (const std::string& line : linesBeyond(before.lines, after)) {
    if (line == kDefaultsHeader)
      added.madeSection = true;
    else if (!isBlank(line) && !isHeader(line) && !contains(added.lines, line))
      added.lines.push_back(line);
  }
  std::error_code ec;
  added.madeFile = added.madeFile || (!before.existed && fs::exists(before.file, ec));
  writeAddedDefaults(list, added);
  // The folders made on the way to the file go with the other folders.
  std::vector<fs::path> listed = uninstallPaths(list.path().parent_path());
  int number = static_cast<int>(listed.size());
  for (const fs::path& dir : before.missingFolders)
    if (fs::is_directory(dir, ec) && std::find(listed.begin(), listed.end(), dir) == listed.end())
      list.writeString("uninstall", std::to_string(++number), dir.string());
}

void removeAddedDefaults(const AddedDefaults& added, const DesktopPlaces& places) {
  const fs::path file = mimeAppsList(places);
  std::error_code ec;
  if (added.lines.empty() || !fs::is_regular_file(fs::symlink_status(file, ec))) return;
  std::vector<std::string> lines = linesOf(file);
  for (const std::string& line : added.lines) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    if (at != lines.end()) lines.erase(at);
  }
  if (added.madeSection) dropEmptyHeader(lines, kDefaultsHeader);
  if (added.madeFile && std::all_of(lines.begin(), lines.end(), isBlank)) {
    fs::remove(file, ec);
    return;
  }
  platform::writeWholeFile(file, joined(lines));
}

}  // namespace qb::installer
