#pragma once
// chooseColourDialog: the colour dialog of the palette wells, the panel's
// colour pickers and the multicolour windows, shown through the platform's
// dialog interface.
#include <QColor>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace qb::editor {

struct ColourChoice {
  std::optional<QPoint> position;  // where the dialog opens
  bool colourGiven = true;
  std::uint32_t colour = 0;  // in: the start colour; out: the dialog's colour
  // In and out: the first min(size, 16) custom colours.
  std::vector<std::uint32_t>* customColours = nullptr;
  std::optional<int> fullOpen, preventFullOpen, showHelp, solidColour;
};

// 1 when the user pressed OK, else 0.
int chooseColourDialog(QWidget* owner, ColourChoice& choice);

// A Windows RGB integer as a Qt colour, and back.
QColor windowsColour(std::int32_t rgb);
std::int32_t fromWindowsColour(const QColor& colour);

}  // namespace qb::editor
