/*
 * Converts between Windows RGB integers and Qt colours, and runs the colour button. A click passes
 * the current colour and the shared custom colours to the platform's dialog and takes both back
 * from its answer.
 */
#include "app/common/colour_picker.h"

#include <array>

#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

// The custom colours the user made, shared by every picker of the run.
std::array<std::uint32_t, 16>& customColours() {
  static std::array<std::uint32_t, 16> colours{};
  return colours;
}

}  // namespace

// Red sits in the lowest byte: 0xE1FFFF gives red 255, green 255 and blue 225.
QColor toQColor(std::uint32_t rgb) {
  return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

std::uint32_t fromQColor(const QColor& colour) {
  return std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
         std::uint32_t(colour.blue()) << 16;
}

ColourPicker::ColourPicker(platform::ControlName name, QWidget* parent) : QPushButton(parent) {
  platform::named(this, name);
  setFixedSize(48, 20);
  connect(this, &QPushButton::clicked, this, &ColourPicker::choose);
}

void ColourPicker::setColour(std::uint32_t rgb) {
  colour_ = rgb;
  setStyleSheet(QString("background-color: %1;").arg(toQColor(rgb).name()));
}

void ColourPicker::choose() {
  platform::ColourRequest request;
  request.colour = colour_;
  request.customColours = customColours();
  const platform::ColourAnswer answer = platform::dialogs().chooseColour(request);
  // The custom colours are stored even when the dialog is cancelled; only the chosen colour
  // depends on ok.
  customColours() = answer.customColours;
  if (answer.ok) setColour(answer.colour);
}

}  // namespace qb::app
