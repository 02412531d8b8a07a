#pragma once
// From the process start to the first moment the user can work: the command
// line, the main window's creation in its order, and print mode.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_messages.h"

namespace qb::document {
struct LabelDocument;
}

namespace qb::platform {
class Dialogs;
class SingleInstanceLock;
}  // namespace qb::platform

namespace qb::app {

class MainWindow;

enum class StartAction { Print, Batch, OpenLabel, Plain };

// A start that would show the designer where there is no display (no X or
// Wayland display, or Qt's offscreen platform) ends at once with this exit
// code and message on standard error; print mode needs no display.
inline constexpr int kNoDisplayExit = 4;
inline constexpr const char* kNoDisplayMessage = platform::program_text::kDesignerNeedsDisplay;

// A file named on the command line whose bytes are not UTF-8: the program
// holds paths as texts, and such a name is no text it could give back to
// the file system. The file is refused with this message (print mode: exit
// code 1), its bytes shown as they are.
std::string notUtf8NameMessage(std::string_view nativeName);

// What the arguments after the program name ask for.
StartAction classifyCommandLine(const std::vector<std::string>& args);

// `quilbar --help` (or -h) and `quilbar --version` are answered on `out`
// and end the run with exit code 0, with a display or without one, before
// anything of the designer starts; nothing for any other command line.
std::optional<int> answerInformationRequest(const std::vector<std::string>& args, std::ostream& out);

// The main window's creation: language, editor state, login check, command
// line, picture library. Answers the exit code when print mode ran (the
// window is then never shown), nothing for an interactive start.
std::optional<int> mainWindowCreated(MainWindow& window, const std::vector<std::string>& args);

// Print mode: opens the file the way the designer does (passwords asked,
// fonts found, the quantity field checked), applies its driver and prints
// it at once through the print library's entry (print::printLabelFile),
// without the designer, the label read into `document`; answers print
// mode's exit code.
int runPrintMode(document::LabelDocument& document, const std::string& file);

// The program's start in print mode: a GUI application of its own (neither
// the designer's application nor its rooms' commands nor its main window),
// the dialogs of a script on standard error, the single-instance lock, then
// runPrintMode; answers the exit code.
int runPrintStart(int argc, char** argv, const std::string& file);

// Shows the refusal and answers the exit code when another copy of the
// program holds `instance`: 0, or print mode's "already running".
std::optional<int> refuseSecondInstance(platform::SingleInstanceLock& instance, StartAction action);

// The steps of an interactive start before the window is shown.
void loadViewSettings(MainWindow& window);
void applyMainWindowLanguage(MainWindow& window);
// Opens a label given on the command line, with what follows a good open.
bool openLabelFromCommandLine(MainWindow& window, std::string path);

// One run of the designer inside an application that exists: everything
// from the dialogs and the UI language to the start window, the
// single-instance guard and the main window's creation, and the clean-up
// after the event loop. The executable runs it around its event loop.
class DesignerRun {
 public:
  // `args`: the command line after the program name. `answering`: the
  // dialogs the user answers (not owned); the frame's own boxes when null.
  // Print mode asks nobody: its boxes go to standard error.
  explicit DesignerRun(std::vector<std::string> args, platform::Dialogs* answering = nullptr);
  ~DesignerRun();
  DesignerRun(const DesignerRun&) = delete;
  DesignerRun& operator=(const DesignerRun&) = delete;

  // Everything before the event loop. Answers the exit code when the run
  // has already ended (print mode, a second copy); otherwise the start
  // window is shown and creates the main window from the event loop.
  std::optional<int> begin();
  // The main window once the start window has created it; null before and
  // after it closed.
  MainWindow* window() const;
  // Set when the main window's creation ended the run.
  std::optional<int> exitCode() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The whole program: an application and one DesignerRun around its event loop.
int runDesigner(int argc, char** argv);

}  // namespace qb::app
