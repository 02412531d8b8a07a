#pragma once
// The align toolbar's commands (align, centre, distribute, same size, the
// drawing order, lock), the area-centre pick that a drag on the canvas
// ends, the layer menu's order entries and the palette's colouring of the
// selection, as the frame runs them on the canvas editor of the designer
// they are given.
namespace qb::app {

class Designer;

// The align toolbar's codes, the argument of Command::runAlignToolbarCommand:
// each an arrangement of the current object or the selection.
namespace align_code {
inline constexpr int kAreaCentre = 0;  // starts the area pick instead
inline constexpr int kLeft = 2;
inline constexpr int kRight = 3;
inline constexpr int kTop = 4;
inline constexpr int kBottom = 5;
inline constexpr int kPageHorizontalCentre = 7;
inline constexpr int kPageVerticalCentre = 8;
inline constexpr int kVerticalMiddle = 9;
inline constexpr int kHorizontalMiddle = 10;
inline constexpr int kDistributeHorizontally = 11;
inline constexpr int kDistributeVertically = 12;
inline constexpr int kSameWidth = 14;
inline constexpr int kSameHeight = 15;
inline constexpr int kSameSize = 16;
inline constexpr int kBringForward = 18;
inline constexpr int kSendBackward = 19;
inline constexpr int kBringToFront = 20;
inline constexpr int kSendToBack = 21;
inline constexpr int kShow = 23;
inline constexpr int kHide = 24;
inline constexpr int kLock = 26;
inline constexpr int kUnlock = 27;
inline constexpr int kLockWithPassword = 28;
inline constexpr int kNotPrinted = 29;
inline constexpr int kPrinted = 30;
inline constexpr int kPageLeft = 31;
inline constexpr int kPageRight = 32;
inline constexpr int kPageTop = 33;
inline constexpr int kPageBottom = 34;
}  // namespace align_code

// One button of the align toolbar by its code; codes without an operation
// only refresh the position readout. One undo snapshot after a change.
void runAlignToolbarCommand(Designer& designer, int code);
// 区域居中对齐: the next drag on the canvas picks the area to centre in.
void startAreaCentrePick(Designer& designer);
// The end of that drag (the canvas's release calls it): the current
// object or the selection centred between the press and the last mouse
// position; the operation records its own snapshot.
void centreInDraggedArea(Designer& designer);

void registerArrangeCommands(Designer& designer);

}  // namespace qb::app
