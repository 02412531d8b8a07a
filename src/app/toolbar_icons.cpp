#include "app/toolbar_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <map>

namespace qb::app {
namespace {

const std::map<QString, QStyle::StandardPixmap>& standardPictures() {
  static const std::map<QString, QStyle::StandardPixmap> table = {
      {QString::fromUtf8("工具条_新建"), QStyle::SP_FileIcon},
      {QString::fromUtf8("工具条_打开"), QStyle::SP_DialogOpenButton},
      {QString::fromUtf8("工具条_保存"), QStyle::SP_DialogSaveButton},
      {QString::fromUtf8("工具条_撤消"), QStyle::SP_ArrowBack},
      {QString::fromUtf8("工具条_重做"), QStyle::SP_ArrowForward},
      {QString::fromUtf8("工具条_帮助教程"), QStyle::SP_DialogHelpButton},
      {QString::fromUtf8("工具条_上移"), QStyle::SP_ArrowUp},
      {QString::fromUtf8("工具条_下移"), QStyle::SP_ArrowDown},
      {QString::fromUtf8("工具条_移到最上"), QStyle::SP_MediaSkipBackward},
      {QString::fromUtf8("工具条_移到最下"), QStyle::SP_MediaSkipForward},
  };
  return table;
}

QIcon captionPicture(const QString& caption) {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QColor(40, 60, 110));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
  QFont font = painter.font();
  font.setPixelSize(caption.size() > 1 ? 10 : 14);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, caption.left(2));
  return QIcon(picture);
}

}  // namespace

QIcon toolbarIcon(const QString& buttonName, const QString& caption) {
  auto it = standardPictures().find(buttonName);
  if (it != standardPictures().end() && QApplication::style())
    return QApplication::style()->standardIcon(it->second);
  return captionPicture(caption.isEmpty() ? buttonName.right(2) : caption);
}

}  // namespace qb::app
