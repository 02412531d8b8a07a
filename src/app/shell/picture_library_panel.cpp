#include "app/shell/picture_library_panel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <cstdint>

#include "app/common/small_dialogs.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/language/translation.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"
#include "document/colours.h"
#include "document/object_names.h"
#include "document/picture_pool.h"
#include "editor/canvas/canvas_editor.h"
#include "platform/files.h"
#include "platform/gdi/pictures/picture.h"
#include "render/clip_art.h"
#include "render/picture_files.h"

namespace qb::app {
namespace {

// The folder's own name beside the item's text, which the interface
// language may change (标志 reads 標誌 in 繁体中文).
constexpr int kFolderRole = Qt::UserRole + 1;

QString chosenFolder(const QComboBox* combo) {
  const QString folder = combo->currentData(kFolderRole).toString();
  return folder.isEmpty() ? combo->currentText() : folder;
}

}  // namespace

QString pictureLibraryFolder() {
  return QString::fromStdString(platform::programFolderPath().string()) + "/Picture Library";
}

void fillPictureLibraryFolders(MainWindow& window) {
  auto* combo = window.control<QComboBox>(main_window::图片库目录组合框);
  if (!combo) return;
  combo->clear();
  QDir library(pictureLibraryFolder());
  for (const QString& name : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
    if (!name.startsWith('.')) {
      combo->addItem(name);
      combo->setItemData(combo->count() - 1, name, kFolderRole);
    }
  if (!combo->property("qbConnected").toBool()) {
    combo->setProperty("qbConnected", true);
    QObject::connect(combo, &QComboBox::activated, &window, [&window] { onPictureFolderSelected(window); });
  }
  combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
  onPictureFolderSelected(window);
}

void onPictureFolderSelected(MainWindow& window) {
  auto* combo = window.control<QComboBox>(main_window::图片库目录组合框);
  if (!combo || combo->currentIndex() < 0) return;
  fillThumbnailList(pictureLibraryFolder() + "/" + chosenFolder(combo),
                    window.control<QListWidget>(main_window::缩略图列表框));
}

QImage thumbnailOf(const std::string& pictureBytes) {
  QImage thumbnail(kThumbnailSize, kThumbnailSize, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  // The picture loader the label's pictures use, so that every format a
  // clip-art file may hold (BMP, JPEG, GIF, PNG, the metafiles) shows.
  const auto* data = reinterpret_cast<const std::uint8_t*>(pictureBytes.data());
  const platform::gdi::Picture picture = platform::gdi::loadPicture({data, pictureBytes.size()});
  if (!picture.isEmpty()) {
    QPainter painter(&thumbnail);
    painter.drawImage(QRect(0, 0, kThumbnailSize, kThumbnailSize), picture.image);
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
    const std::string bytes = render::readClipArtFile(dir.filePath(name).toStdString());
    new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnailOf(bytes))), name, list);
  }
}

void insertLibraryPicture(MainWindow& window) {
  auto* list = window.control<QListWidget>(main_window::缩略图列表框);
  auto* folders = window.control<QComboBox>(main_window::图片库目录组合框);
  document::LabelDocument& doc = window.designer().document();
  if (!list || !list->currentItem() || !window.canvasEnabled() || doc.documentOpen == 0) return;
  const QString folder = folders && folders->currentIndex() >= 0 ? chosenFolder(folders) : QString();
  const QString path = pictureLibraryFolder() + "/" + folder + "/" + list->currentItem()->text();
  if (!QFileInfo(path).isFile()) return;
  const std::string file = path.toStdString();
  const render::SizedBitmap bitmap = render::pictureBytesToBitmapSized(render::readClipArtFile(file));
  // A new embedded picture of the clip art's own size, at the label's origin.
  document::LayerEntry entry;
  document::LabelObject& o = entry.object;
  o.setKind(document::ObjectType::Picture);
  o.points[0] = {0, 0};
  o.points[1] = {float(bitmap.width), float(bitmap.height)};
  document::PictureSettings& p = o.picture();
  p.sourceKind = 2;
  p.pictureData = bitmap.bmp;
  p.dpi = 72;
  p.transparentColour = document::kNoColour;
  document::picturePool().append(p.pictureData);
  const auto translate = [](const std::string& text) { return translateText(text); };
  const std::string& prefix = document::objectTypePrefix(document::ObjectType::Picture);
  entry.name =
      document::makeUniqueObjectName(doc.objectList, document::ObjectType::Picture, prefix + "1", translate);
  doc.objectList.push_back(std::move(entry));
  doc.selection.clear();
  doc.currentObject = int(doc.objectList.size());
  window.designer().editor().fillPropertyPanel(7);
  window.documentViews().documentChanged();
  takeFrameSnapshot();
  window.focusCanvas();
}

}  // namespace qb::app
