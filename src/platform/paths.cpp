#include "platform/paths.h"

#include <algorithm>
#include <filesystem>

#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::platform {
namespace {

// Byte offset of the last single-byte `separator` of a model text, skipping
// the trail bytes of characters of several bytes (which may have the same
// value).
std::string_view::size_type lastSeparator(std::string_view text, char separator) {
  std::string_view::size_type found = std::string_view::npos;
  for (size_t p = 0; p < text.size(); p += characterLength(text, p))
    if (text[p] == separator) found = p;
  return found;
}

}  // namespace

std::filesystem::path toNativePath(std::string_view modelPath) {
  // UTF-8 never uses the byte of "\" inside a character, so after the
  // conversion every such byte is a separator.
  std::string utf8 = gbkToUtf8(modelPath);
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return std::filesystem::path(utf8);
}

std::string fromNativePath(const std::filesystem::path& path) { return utf8ToGbk(path.string()); }

int isRelativePath(std::string_view path) {
  if (path.find(':') != std::string_view::npos) return 0;
  if (path.starts_with("\\\\")) return 0;
  if (path.starts_with('/')) return 0;
  return 1;
}

std::string folderOfPath(std::string_view path, FolderSeparator separator) {
  auto at = lastSeparator(path, '\\');
  if (at == std::string_view::npos) at = lastSeparator(path, '/');
  if (at == std::string_view::npos) return std::string(path);
  return std::string(path.substr(0, separator == FolderSeparator::Drop ? at : at + 1));
}

std::string extractFileName(std::string_view path, FileExtension extension) {
  auto at = lastSeparator(path, '\\');
  if (at == std::string_view::npos) at = lastSeparator(path, '/');
  // Neither "." nor "/" occurs inside a GBK character: a plain search is safe.
  if (at == std::string_view::npos && path.rfind('.') == std::string_view::npos) return {};
  const std::string_view name = at == std::string_view::npos ? path : path.substr(at + 1);
  if (extension == FileExtension::Keep) return std::string(name);
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(0, dot));
}

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!folder.empty()) {
    const auto back = lastSeparator(folder, '\\');
    const auto slash = lastSeparator(folder, '/');
    const bool endsWithSeparator = (back != std::string_view::npos && back + 1 == folder.size()) ||
                                   (slash != std::string_view::npos && slash + 1 == folder.size());
    if (!endsWithSeparator)
      joined += (back != std::string_view::npos && slash == std::string_view::npos) ? '\\' : '/';
  }
  joined.append(name);
  return joined;
}

std::string labelFolderOf(std::string_view labelFilePath) {
  if (labelFilePath.empty()) return {};
  // A label named without a folder ("job.qbx", as a shell in its folder
  // passes it) lies in the current folder: folderOfPath would give the
  // name itself, and its data would be looked for as "job.qbxdata.csv".
  const std::string folder = folderOfPath(labelFilePath);
  return folder == labelFilePath ? std::string("./") : folder;
}

std::string resolveStoredPath(std::string_view storedPath, std::string_view labelFilePath) {
  if (isRelativePath(storedPath) != 1) return std::string(storedPath);
  return labelFolderOf(labelFilePath) + std::string(storedPath);
}

std::string resolveLinkedPath(std::string_view storedPath, std::string_view labelFilePath) {
  std::string beside = resolveStoredPath(storedPath, labelFilePath);
  if (beside == storedPath) return beside;
  std::error_code error;
  if (std::filesystem::is_regular_file(toNativePath(beside), error)) return beside;
  return std::string(storedPath);
}

std::string shownNativeName(std::string_view bytes) {
  std::string shown;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length > 0 && i + length <= bytes.size() && isValidUtf8(bytes.substr(i, length))) {
      shown.append(bytes.substr(i, length));
      i += length;
      continue;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    shown += {'\\', 'x', kHex[lead >> 4], kHex[lead & 0x0F]};
    ++i;
  }
  return shown;
}

std::string cutNativeName(std::string_view name, std::size_t bytes) {
  if (name.size() <= bytes) return std::string(name);
  // A UTF-8 continuation byte (10xxxxxx) never begins a character.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end));
}

}  // namespace qb::platform
