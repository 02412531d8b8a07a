#include "installer/setup_frame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "installer/frame_look.h"
#include "installer/setup_frame_names.h"
#include "platform/gdi/objects/color.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::installer {

namespace names = setup_frame;

SetupFrame::SetupFrame(SetupHeader& header, QWidget* parent) : QWidget(parent), header_(header) {
  setObjectName(QStringLiteral("Quilbar setup"));
  background_ = new QLabel(this);
  platform::named(background_, names::背景标签);
  banner_ = new QLabel(this);
  platform::named(banner_, names::宣传板图片框);
  banner_->hide();
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (header_.titleCaptionOn) {
    setWindowTitle(platform::toQString(header_.productTitle) + QString::fromUtf8(" 安装"));
    flags |= Qt::WindowTitleHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  setWindowFlags(flags);
  // Maximized within the work area, so that a window manager keeps the
  // caption bar on screen; the work area's size stands for it without one.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  dressBackground();
  loadBanner();
  placeBanner();
}

void SetupFrame::dressBackground() {
  background_->setGeometry(rect());
  background_->setScaledContents(true);
  if (header_.gradientOn) {
    QImage gradient = gradientImage(header_.gradientMode, header_.gradientColours, size());
    if (!gradient.isNull()) background_->setPixmap(QPixmap::fromImage(gradient));
  } else if (header_.backPictureOn) {
    QImage picture = pictureFromBlock(header_.backPicture);
    if (!picture.isNull()) background_->setPixmap(QPixmap::fromImage(picture));
  } else if (header_.backColourOn) {
    background_->setAutoFillBackground(true);
    QPalette palette = background_->palette();
    palette.setColor(QPalette::Window, platform::gdi::toQColor(header_.backColour));
    background_->setPalette(palette);
  }
}

void SetupFrame::loadBanner() {
  QImage picture = header_.bannerPosition >= 0 ? pictureFromBlock(header_.bannerPicture) : QImage();
  if (picture.isNull()) {
    header_.bannerPosition = -1;
    return;
  }
  bannerSize_ = picture.size();
  banner_->resize(bannerSize_);
  banner_->setPixmap(QPixmap::fromImage(picture));
  banner_->show();
}

void SetupFrame::placeBanner() {
  background_->setGeometry(rect());
  if (auto place = bannerPlace(header_.bannerPosition, size(), bannerSize_)) banner_->move(*place);
}

void SetupFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (header_.gradientOn) dressBackground();
  placeBanner();
}

}  // namespace qb::installer
