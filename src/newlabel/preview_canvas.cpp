/*
 * Paints a centred picture on a plain ground, shrunk to fit or at its own size. setPicture stores
 * the image and schedules a repaint; shownImage renders the widget through the same painting code.
 */
#include "newlabel/preview_canvas.h"

#include <QPainter>

#include "newlabel/new_label_window_names.h"
#include "platform/ui/named_controls.h"

namespace qb::newlabel {

namespace names = new_label_window;

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
  platform::named(this, names::画板3);
  setAccessibleName(QString::fromUtf8("预览"));
}

PreviewCanvas::PreviewCanvas(platform::ControlName name, PictureFit fit, QColor ground, QWidget* parent)
    : QWidget(parent), fit_(fit), ground_(ground) {
  platform::named(this, name);
}

void PreviewCanvas::setPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

QImage PreviewCanvas::shownImage() {
  QImage shown(size(), QImage::Format_RGB32);
  render(&shown);
  return shown;
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without a ground of its own, as for 画板3, the canvas takes the window colour.
  painter.fillRect(rect(), ground_.isValid() ? ground_ : palette().color(QPalette::Window));
  if (picture_.isNull()) return;
  QSize shown = picture_.size();
  if (fit_ == PictureFit::ShrinkToFit && (shown.width() > width() || shown.height() > height()))
    shown.scale(size(), Qt::KeepAspectRatio);
  // At actual size the offset may be negative: a picture 200 wide on a canvas of 133 starts at x
  // -33 and is cut on both sides.
  const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
  painter.drawImage(target, picture_);
}

}  // namespace qb::newlabel
