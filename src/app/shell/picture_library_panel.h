#pragma once
// The picture library page "图片库" of the panel: one category per folder of
// "Picture Library" in the program folder, one 58 x 58 thumbnail per file.
#include <QImage>
#include <QString>
#include <string>

class QComboBox;
class QListWidget;

namespace qb::app {

class MainWindow;

inline constexpr int kThumbnailSize = 58;

QString pictureLibraryFolder();
// Fills the category combo and shows the first category.
void fillPictureLibraryFolders(MainWindow& window);
void onPictureFolderSelected(MainWindow& window);
// Fills the list from the files of one folder; a file that is not a clip-art
// file still gets its item, with a blank thumbnail.
void fillThumbnailList(const QString& folder, QListWidget* list);
// The thumbnail of a clip-art file: the picture stretched to 58 x 58.
QImage thumbnailOf(const std::string& pictureBytes);
// insertLibraryPicture (the import button 打开图形文件按钮, a double click
// in the list): the selected clip art becomes a new embedded picture at the
// label's origin, current and shown in the panel.
void insertLibraryPicture(MainWindow& window);

}  // namespace qb::app
