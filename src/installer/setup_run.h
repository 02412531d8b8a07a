#pragma once
// One run of the installer as the executable starts it: the command line,
// the data file's header, the frame and the wizard, and what happens when
// the wizard closes (the desktop caches after a successful install, the
// data file removed). Tests start the installer through SetupRun as the
// program does.
#include <memory>
#include <string>
#include <vector>

#include "installer/install_paths.h"
#include "installer/setup_command.h"
#include "installer/setup_state.h"

namespace qb::installer {

class SetupFrame;
class SetupWizard;

// The checks of the start-up before any window: the data file exists, opens
// and has a header this installer reads. The message on failure (UTF-8).
struct LoadedSetup {
  SetupState state;
  std::string error;
};
LoadedSetup loadSetup(const std::string& dataFile, InstallScope scope);

// The options every install uses: the running installer's folder for copied
// entries and the installer itself as the uninstaller.
InstallOptions defaultInstallOptions(InstallScope scope);

class SetupRun {
 public:
  // Starts the wizard for `args` (the arguments after the program name). A
  // failed check ends the run through showFatalError; ended() is then true.
  explicit SetupRun(std::vector<std::string> args);
  ~SetupRun();

  SetupState& state() { return state_; }
  SetupWizard* wizard() { return wizard_.get(); }
  SetupFrame* frame() { return frame_.get(); }
  bool ended() const { return ended_; }

 private:
  void start(const SetupCommand& command);
  void finishRegistration();

  SetupState state_;
  std::unique_ptr<SetupFrame> frame_;
  std::unique_ptr<SetupWizard> wizard_;
  bool ended_ = false;
};

// The whole program; what main() returns.
int runSetup(int argc, char** argv);

// Installs without a window: the proposed folder (or `folder` when given).
int runUnattendedInstall(const std::string& dataFile, const std::string& folder, InstallScope scope);
int runUninstallCommand(const std::string& folder, bool unattended);

}  // namespace qb::installer
