#include "export/export_file_names.h"

#include <string_view>

#include "platform/gbk_chars.h"

namespace qb::exporting {

namespace {

constexpr std::string_view kNotInNames = "\\/:*?\"<>|";

bool isGbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool isGbkTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

}  // namespace

std::string fileNameFromText(std::string_view text) {
  std::string name;
  name.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (platform::characterLength(text, i) == 4) {
      name.append(text.substr(i, 4));
      i += 4;
      continue;
    }
    if (isGbkLead(byte) && i + 1 < text.size() && isGbkTrail(static_cast<unsigned char>(text[i + 1]))) {
      name.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    // A byte that starts no character of the code page (it would become a
    // byte of its own on the file system) is replaced like a forbidden one.
    const bool allowed = byte >= 32 && byte < 0x7F && kNotInNames.find(text[i]) == std::string_view::npos;
    name += allowed ? static_cast<char>(byte) : '_';
    ++i;
  }
  if (name.empty() || name == ".") return "_";
  if (name == "..") return "__";
  return name;
}

std::string folderWithSeparator(std::string_view folder) {
  std::string out(folder);
  if (out.empty()) return out;
  const char last = out.back();
  // A folder ending in the second byte of a GBK character ending in 0x5C
  // gets its separator all the same.
  const bool endsWithSeparator =
      last == '/' || (last == '\\' && platform::splitCharacters(out).back() == std::string_view("\\"));
  if (!endsWithSeparator) out += '/';
  return out;
}

std::string numberedName(std::string_view startName, std::int64_t recordNumber) {
  return std::string(startName) + std::to_string(recordNumber);
}

}  // namespace qb::exporting
