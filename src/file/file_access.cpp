#include "file/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/text.h"

namespace qb::file {

std::optional<std::string> readWholeFile(const std::string& path) {
  QFile file(platform::toQString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes.toStdString();
}

bool fileExists(const std::string& path) { return QFileInfo(platform::toQString(path)).isFile(); }

bool writeFileReplacing(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  QSaveFile file(platform::toQString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool copyFileReplacing(const std::string& source, const std::string& target) {
  const auto bytes = readWholeFile(source);
  return bytes && writeFileReplacing(target, *bytes);
}

}  // namespace qb::file
