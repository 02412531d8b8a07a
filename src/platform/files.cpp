#include "platform/files.h"

#include <QSaveFile>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/paths.h"

namespace qb::platform {

std::filesystem::path programFolderPath() {
  if (const char* home = std::getenv("QUILBAR_HOME"); home != nullptr && *home != '\0') {
    std::filesystem::path folder(home);
    // "dir/" and "dir" name the same folder; keep the form without separator.
    return folder.has_filename() ? folder : folder.parent_path();
  }
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return executable.parent_path();
}

std::string programFolder() { return fromNativePath(programFolderPath()); }

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  qint64 size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qb::platform
