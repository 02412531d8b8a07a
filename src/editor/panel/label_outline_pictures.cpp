#include "editor/panel/label_outline_pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include "editor/panel/panel_names.h"
#include "platform/ui/named_controls.h"

namespace qb::editor {

void paintLabelOutlinePictures(QWidget* root) {
  const platform::ControlName names[] = {panel::图片框4, panel::图片框5, panel::图片框6, panel::图片框8};
  for (int shape = 0; shape < 4; ++shape) {
    auto* picture = platform::findControl<QLabel>(*root, names[shape]);
    if (!picture) continue;
    QPixmap pixmap(18, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
    const QRectF box(1.5, 1.5, 15, 11);
    switch (shape) {
      case 0:
        painter.drawRect(box);
        break;
      case 1:
        painter.drawEllipse(box);
        break;
      case 2:
        painter.drawRoundedRect(box, 4, 4);
        break;
      default:
        painter.drawPolygon(
            QPolygonF({QPointF(9, 1.5), QPointF(16.5, 7), QPointF(9, 12.5), QPointF(1.5, 7)}));
        break;
    }
    painter.end();
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignCenter);
  }
}

}  // namespace qb::editor
