#pragma once
// A button that shows a colour (a Windows RGB integer) and lets the user
// choose another one.
#include <QPushButton>
#include <cstdint>

#include "platform/ui/control_names.h"

namespace qb::app {

class ColourPicker : public QPushButton {
  Q_OBJECT

 public:
  explicit ColourPicker(platform::ControlName name, QWidget* parent = nullptr);
  std::uint32_t colour() const { return colour_; }
  void setColour(std::uint32_t rgb);

 private:
  void choose();
  std::uint32_t colour_ = 0;
};

// Windows RGB (red + 256 green + 65536 blue) and Qt colours.
QColor toQColor(std::uint32_t rgb);
std::uint32_t fromQColor(const QColor& colour);

}  // namespace qb::app
