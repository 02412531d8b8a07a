#include "app/common/colour_picker.h"

#include <QColorDialog>

namespace qb::app {

QColor toQColor(std::uint32_t rgb) {
  return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

std::uint32_t fromQColor(const QColor& colour) {
  return std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
         std::uint32_t(colour.blue()) << 16;
}

ColourPicker::ColourPicker(const QString& name, QWidget* parent) : QPushButton(parent) {
  setObjectName(name);
  setFixedSize(48, 20);
  connect(this, &QPushButton::clicked, this, &ColourPicker::choose);
}

void ColourPicker::setColour(std::uint32_t rgb) {
  colour_ = rgb;
  setStyleSheet(QString("background-color: %1;").arg(toQColor(rgb).name()));
}

void ColourPicker::choose() {
  QColor chosen = QColorDialog::getColor(toQColor(colour_), this);
  if (chosen.isValid()) setColour(fromQColor(chosen));
}

}  // namespace qb::app
