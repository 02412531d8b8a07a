#pragma once
// Ending the designer: the close refusal, the question about unsaved
// changes, the Exit command and the fatal-error handler.
#include <filesystem>
#include <functional>
#include <string>

namespace qb::app {

// Asks "当前标签已经被修改，请问是否保存？" for a modified label (nothing is
// asked while the design canvas is locked for an operator login); false when
// the user cancels or the save fails.
bool askSaveChanges();
// The main window's close request: refused silently while the main window is
// being created; otherwise askSaveChanges, and a granted close sets
// mainWindowClosing for the rest of the run.
bool canCloseMainWindow();
// 退出(&Q): askSaveChanges, then the program ends with exit code 0 without
// closing the main window first (the question is asked once).
void exitCommand();
// What ends the program for 退出: the application's event loop ends with the
// exit code. Tests put a recorder in its place.
std::function<void(int exitCode)>& programEnd();
// Saves the label to its path, asking for one first when it has none;
// reports a failed save as reportSaveFailure does.
bool saveLabelToItsPath();
// Right after a failed save to `path` (GBK): "文件保存失败！" with the file
// and why it could not be written (errno of the failed write).
void reportSaveFailure(const std::string& path);

// The file beside the label (or in the program folder for a new label) to
// which the fatal-error handler saves: never the label file itself.
std::string recoveryFilePath(const std::string& labelPath);
// The fatal-error handler: offers to save the work to the recovery file,
// then cleans up. Answers true.
bool fatalErrorHandler(int errorNumber, const std::string& errorText);
// Installs fatalErrorHandler for exceptions that reach the event loop and for
// std::terminate. In print mode nothing is asked: the partial files being
// written are removed, memory that ran out ends the run as a failed job
// (exit code 2, the reason on standard error), any other fault as the
// programming error it is, told without a question.
void installFatalErrorHandler();

// Says on standard error that the job ran out of memory and printed nothing.
void reportJobOutOfMemory();

void beforeExit();

}  // namespace qb::app
