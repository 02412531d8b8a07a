#include "platform/ui/file_list_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace qb::platform {
namespace {

// The columns of QFileSystemModel.
enum Column { kName = 0, kSize = 1, kKind = 2, kModified = 3 };

struct KindWords {
  const char* folder;
  const char* file;  // after the suffix, or alone
};

KindWords kindWords(const QLocale& locale) {
  if (locale.language() != QLocale::Chinese) return {"Folder", "File"};
  const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                           locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong;
  return traditional ? KindWords{"資料夾", "檔案"} : KindWords{"文件夹", "文件"};
}

}  // namespace

QString fileKindText(bool folder, const QString& suffix, const QLocale& locale) {
  const KindWords words = kindWords(locale);
  if (folder) return QString::fromUtf8(words.folder);
  const QString file = QString::fromUtf8(words.file);
  return suffix.isEmpty() ? file : suffix.toUpper() + QLatin1Char(' ') + file;
}

QVariant FileListColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || index.column() == kName)
    return QIdentityProxyModel::data(index, role);
  const QFileInfo info = files->fileInfo(mapToSource(index));
  const QLocale locale;
  switch (index.column()) {
    case kSize:
      return info.isDir() ? QString() : locale.formattedDataSize(info.size());
    case kKind:
      return fileKindText(info.isDir(), info.suffix(), locale);
    case kModified:
      return locale.toString(info.lastModified(), QLocale::ShortFormat);
    default:
      return QIdentityProxyModel::data(index, role);
  }
}

}  // namespace qb::platform
