#include "editor/panel/colour_well.h"

#include <QPainter>

#include "document/colours.h"
#include "editor/dialogs/colour_dialog.h"

namespace qb::editor {

ColourWell::ColourWell(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &ColourWell::choose);
}

void ColourWell::setColour(std::int32_t rgb) {
  colour_ = rgb;
  update();
}

void ColourWell::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter p(this);
  QRect box = rect().adjusted(4, 4, -5, -5);
  if (colour_ == document::kNoColour) {
    p.fillRect(box, Qt::white);
    p.setPen(Qt::black);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.bottomLeft(), box.topRight());
  } else {
    p.fillRect(box, windowsColour(colour_));
  }
  p.setPen(isEnabled() ? Qt::black : Qt::gray);
  p.drawRect(box);
}

void ColourWell::choose() {
  ColourChoice choice;
  choice.colour = std::uint32_t(colour_ == document::kNoColour ? 0xFFFFFF : colour_);
  if (!chooseColourDialog(this, choice)) return;
  setColour(std::int32_t(choice.colour));
  emit colourChosen(colour_);
}

}  // namespace qb::editor
