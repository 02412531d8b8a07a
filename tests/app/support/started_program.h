#pragma once
// The designer as a user starts it: the executable's own start-up
// (app::DesignerRun, the same code src/main.cpp runs) on a fresh program
// folder that holds only what the build ships, with dialogs answered from a
// script and the new-label window that start-up opens answered like a user
// does (its defaults, or what the test types into it, then 确定). Nothing
// in the document, the panel or the settings is prepared here.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/main_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/canvas_mouse.h"

namespace qb::app {
class DesignerRun;
}

namespace qb::apptest {

struct ProgramStart {
  // The command line after the program name.
  std::vector<std::string> args;
  // Runs on the new-label window 新建标签 that start-up opens, before its
  // 确定 is clicked; empty takes the window's defaults. It may close the
  // window itself (取消, or 确定 after it checked something).
  std::function<void(QWidget& newLabelWindow)> newLabel;
  // The test run's print server (CUPS_SERVER as the test has it), its
  // default printer the one LPDEST names; otherwise no print server at
  // all, and the built-in PDF printer is the only printer.
  bool printServer = false;
};

class StartedProgram {
 public:
  // Starts the program; a failure of the test when the main window does
  // not come up.
  explicit StartedProgram(ProgramStart start = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // The main window; a failed test ends before anything calls it without one.
  app::MainWindow& window() const;
  bool running() const;
  // The answers of every message, input, file and colour dialog of the run.
  platform::ScriptedDialogs& dialogs() { return dialogs_; }
  // The program folder ($QUILBAR_HOME) and the user's home ($HOME, empty
  // at the start): the built-in PDF printer, the only printer the run
  // finds, writes to ~/Quilbar/PDF.
  const std::filesystem::path& folder() const { return folder_; }
  const std::filesystem::path& home() const { return home_; }
  // Whether 新建标签 was shown during start-up.
  bool newLabelWindowShown() const { return newLabelShown_; }

 private:
  void waitForMainWindow();

  platform::ScriptedDialogs dialogs_;
  std::filesystem::path folder_;
  std::filesystem::path home_;
  std::unique_ptr<app::DesignerRun> run_;
  std::optional<std::string> savedCupsServer_;
  bool newLabelShown_ = false;
};

// Starts the designer as above.
std::unique_ptr<StartedProgram> startedProgram(ProgramStart start = {});

// A test that starts the program and works with the mouse on its canvas.
// SetUp starts it with start() (the defaults unless a test overrides it).
class StartedProgramTest : public ::testing::Test, public CanvasMouse {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual ProgramStart start() { return {}; }
  app::MainWindow& mouseWindow() override { return program->window(); }
  app::MainWindow& window() { return program->window(); }
  platform::ScriptedDialogs& dialogs() { return program->dialogs(); }

  std::unique_ptr<StartedProgram> program;
};

}  // namespace qb::apptest
