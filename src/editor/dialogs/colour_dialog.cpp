#include "editor/dialogs/colour_dialog.h"

#include <algorithm>

#include "platform/ui/dialogs.h"

namespace qb::editor {

QColor windowsColour(std::int32_t rgb) {
  auto v = std::uint32_t(rgb);
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::int32_t fromWindowsColour(const QColor& c) {
  return std::int32_t(std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16);
}

int chooseColourDialog(QWidget* /*owner*/, ColourChoice& choice) {
  platform::ColourRequest request;
  request.position = choice.position;
  if (choice.colourGiven) request.colour = choice.colour;
  request.customColours.fill(0xFFFFFF);
  if (choice.customColours) {
    request.customColours.fill(0);
    size_t n = std::min<size_t>(choice.customColours->size(), 16);
    std::copy_n(choice.customColours->begin(), n, request.customColours.begin());
  }
  request.fullOpen = choice.fullOpen == 1;
  request.preventFullOpen = choice.preventFullOpen == 1;
  request.showHelp = choice.showHelp == 1;
  request.solidColour = choice.solidColour == 1;
  platform::ColourAnswer answer = platform::dialogs().chooseColour(request);
  choice.colour = answer.colour;
  if (choice.customColours) {
    size_t n = std::min<size_t>(choice.customColours->size(), 16);
    std::copy_n(answer.customColours.begin(), n, choice.customColours->begin());
  }
  return answer.ok ? 1 : 0;
}

}  // namespace qb::editor
