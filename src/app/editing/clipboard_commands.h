#pragma once
// The Edit menu's and the standard toolbar's cut, copy, paste and
// duplicate (剪切, 复制, 粘贴, 再制), the numeric keypad's copy-and-paste,
// and the clipboard's side of clearing, as the frame runs them on the
// canvas editor of the designer they are given. Paste is offered only while
// the clipboard holds something to paste.
namespace qb::app {

class Designer;

void runCutCommand(Designer& designer);
void runCopyCommand(Designer& designer);
void runPasteCommand(Designer& designer);
void runDuplicateCommand(Designer& designer);
// The keypad's + on the canvas: the selection copied, then pasted on top;
// nothing is pasted when the copy was refused.
void copyAndPasteSelection(Designer& designer);
// 清空剪贴板: the clipboard emptied whatever the setting says, the undo
// buttons greyed and the history restarted, the label's modified flag kept.
void clearClipboardCommand(Designer& designer);
// A new or closed label empties the clipboard while the settings ask for it.
void clearClipboardForNewLabel(Designer& designer);

void registerClipboardCommands(Designer& designer);

}  // namespace qb::app
