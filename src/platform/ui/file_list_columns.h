#pragma once
// The file list of the program's file dialogs in the UI language: Qt's own
// model writes sizes, kinds and dates in the system locale (C, that is
// English, on many desktops), beside captions that Qt's translations give
// in Chinese. This proxy writes them in the default locale, which the
// program sets to its UI language.
#include <QIdentityProxyModel>

namespace qb::platform {

class FileListColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

// The kind of a file as the list shows it ("文件夹", "QBX 文件"), in the
// language of `locale`.
QString fileKindText(bool folder, const QString& suffix, const QLocale& locale);

}  // namespace qb::platform
