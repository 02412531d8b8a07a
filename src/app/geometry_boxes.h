#pragma once
// The main window's typed-geometry boxes wired to their handlers: the
// total-size boxes 属性_总宽框 / 属性_总高框 (Enter, losing the focus,
// spinners, the wheel), the X/Y status boxes 状左边框 / 状顶边框 (Enter, and
// the whole text selected on focus) and the nudge-step box 微调框.
#include <QString>

namespace qb::editor {
class PanelEvents;
}

namespace qb::app {

class MainWindow;

void connectGeometryBoxes(MainWindow& window, editor::PanelEvents& events);

// Enter in 微调框: the typed step (mm) becomes the arrow keys' step, is kept
// in Qsystem.ini [Move_mm] Default as 0.01 mm, and the box shows it again.
void applyNudgeStepText(MainWindow& window, const QString& text);

// The canvas editor's readouts as commands: the position on the status
// boxes, the current object's size and the size of a box being drawn.
void registerGeometryCommands();

}  // namespace qb::app
