#include "app/picture_library_panel.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPainter>

#include "app/main_window.h"
#include "app/services.h"
#include "app/small_dialogs.h"
#include "platform/files.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

QString pictureLibraryFolder() {
  return QString::fromStdString(platform::programFolderPath().string()) + "/Picture Library";
}

void fillPictureLibraryFolders(MainWindow& window) {
  auto* combo = window.control<QComboBox>(u("图片库目录组合框"));
  if (!combo) return;
  combo->clear();
  QDir library(pictureLibraryFolder());
  for (const QString& name : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
    if (!name.startsWith('.')) combo->addItem(name);
  if (!combo->property("qbConnected").toBool()) {
    combo->setProperty("qbConnected", true);
    QObject::connect(combo, &QComboBox::activated, &window, [&window] { onPictureFolderSelected(window); });
  }
  combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
  onPictureFolderSelected(window);
}

void onPictureFolderSelected(MainWindow& window) {
  auto* combo = window.control<QComboBox>(u("图片库目录组合框"));
  if (!combo || combo->currentIndex() < 0) return;
  fillThumbnailList(pictureLibraryFolder() + "/" + combo->currentText(),
                    window.control<QListWidget>(u("缩略图列表框")));
}

QImage thumbnailOf(const std::string& pictureBytes) {
  QImage thumbnail(kThumbnailSize, kThumbnailSize, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  QImage picture;
  if (!pictureBytes.empty() &&
      picture.loadFromData(reinterpret_cast<const uchar*>(pictureBytes.data()), int(pictureBytes.size()))) {
    QPainter painter(&thumbnail);
    painter.drawImage(QRect(0, 0, kThumbnailSize, kThumbnailSize), picture);
  }
  return thumbnail;
}

void fillThumbnailList(const QString& folder, QListWidget* list) {
  if (!list) return;
  list->clear();
  list->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
  QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    pumpPendingMessages();
    std::string bytes;
    if (services().readClipArtFile) bytes = services().readClipArtFile(dir.filePath(name).toStdString());
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnailOf(bytes))), name, list);
    (void)item;
  }
}

}  // namespace qb::app
