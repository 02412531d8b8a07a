#pragma once
// Ending the designer: the close refusal, the question about unsaved
// changes, the Exit command and what the fatal-error handler does.
#include <filesystem>
#include <functional>
#include <string>

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

class FrameWindow;

// Asks "当前标签已经被修改，请问是否保存？" for a modified `document` (nothing
// is asked while the design canvas of `window`, the main window showing it,
// is locked for an operator login); false when the user cancels or the save
// fails.
bool askSaveChanges(document::LabelDocument& document, FrameWindow* window);
// The close request of the main window `window`: refused silently while the
// main window is being created; otherwise askSaveChanges, and a granted
// close sets mainWindowClosing for the rest of the run.
bool canCloseMainWindow(FrameWindow& window);
// 退出(&Q): askSaveChanges, then the program ends with exit code 0 without
// closing the main window first (the question is asked once).
void exitCommand(document::LabelDocument& document, FrameWindow* window);
// What ends the program for 退出: the application's event loop ends with the
// exit code. Tests put a recorder in its place.
std::function<void(int exitCode)>& programEnd();
// Saves the label to its path, asking for one first when it has none (the
// main window `window`, when there is one, then shows the new caption);
// reports a failed save as reportSaveFailure does.
bool saveLabelToItsPath(document::LabelDocument& document, FrameWindow* window);
// Right after a failed save to `path` (GBK): "文件保存失败！" with the file
// and why it could not be written (errno of the failed write).
void reportSaveFailure(const std::string& path);

// The file beside the label (or in the program folder for a new label) to
// which the fatal-error handler saves: never the label file itself.
std::string recoveryFilePath(const std::string& labelPath);
// The fatal-error handler: offers to save the work in `document` (to its
// file, or to the recovery file when it has none), then cleans up. Answers
// true. The shell installs it for the process (app/shell/fatal_errors.h).
bool fatalErrorHandler(document::LabelDocument& document, int errorNumber, const std::string& errorText);

void beforeExit();

}  // namespace qb::app
