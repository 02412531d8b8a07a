#pragma once
// From the process start to the first moment the user can work: the command
// line, the main window's creation in its order, and print mode.
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/start_window.h"

namespace qb::platform {
class SingleInstanceLock;
}

namespace qb::app {

class MainWindow;

enum class StartAction { Print, Batch, OpenLabel, Plain };

// The text after the last "." of a path, in small letters ("" without a dot).
std::string fileExtensionLower(const std::string& path);
// What the arguments after the program name ask for.
StartAction classifyCommandLine(const std::vector<std::string>& args);

struct StartupHooks {
  // Opens a label file into the program's document (asking for its password
  // when it has one); false when it did not open. The label codec by default.
  std::function<bool(std::string& path)> openLabel;
};
StartupHooks& startupHooks();

// The main window's creation: language, editor state, login check, command
// line, picture library. Answers the exit code when print mode ran (the
// window is then never shown), nothing for an interactive start.
std::optional<int> mainWindowCreated(MainWindow& window, const std::vector<std::string>& args);

// Print mode: opens the file the way the designer does (passwords asked,
// fonts found, the quantity field checked), applies its driver and prints
// it at once without showing the designer; answers print mode's exit code.
int runPrintMode(const std::string& file);

// Shows the refusal and answers the exit code when another copy of the
// program holds `instance`: 0, or print mode's "already running".
std::optional<int> refuseSecondInstance(platform::SingleInstanceLock& instance, StartAction action);

// The steps of an interactive start before the window is shown.
void loadViewSettings(MainWindow& window);
void applyMainWindowLanguage(MainWindow& window);
// Opens a label given on the command line, with what follows a good open.
bool openLabelFromCommandLine(MainWindow& window, std::string path);

// The designer's start inside a running application, as runDesigner makes
// it: the program's commands and printing installed, then the main window
// created (at once in print mode, else when the start window has shown the
// version). Its end destroys the window and the tooltips. Tests start the
// program through it.
class DesignerStart {
 public:
  explicit DesignerStart(std::vector<std::string> args);
  ~DesignerStart();
  DesignerStart(const DesignerStart&) = delete;
  DesignerStart& operator=(const DesignerStart&) = delete;

  void begin();
  // The main window once it is created (nothing before, nor after the user closed it).
  MainWindow* window() const;
  // Print mode's exit code once it ran.
  const std::optional<int>& exitCode() const { return exitCode_; }

 private:
  void createMainWindow();
  std::vector<std::string> args_;
  StartAction action_;
  QPointer<MainWindow> window_;
  std::optional<int> exitCode_;
  std::optional<StartWindow> start_;
};

// The whole program: start window, single-instance guard, main window.
int runDesigner(int argc, char** argv);

}  // namespace qb::app
