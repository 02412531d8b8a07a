#pragma once
// 关闭(&C): after the save question the designer holds no label, and every
// view of the label goes back to the state it has before one is open.

namespace qb::app {

class CanvasHost;
class Designer;
class FrameWindow;

// 关闭(&C) of the designer's label, shown in the main window `frame` when
// there is one.
void closeLabelCommand(Designer& designer, FrameWindow* frame);
// The views of the main window for the empty document: bare caption, pointer
// tool, empty data-source lists, canvas, scroll bars and rulers at the
// origin, the panel's first page, the object combo with its placeholder and
// disabled, undo and redo looking disabled.
void showNoLabel(CanvasHost& window);

}  // namespace qb::app
