#pragma once
// What one run of the installer knows: the data file's header, the options
// of the install step, and the run-time state the wizard, the install step
// and the registration share.
#include <filesystem>
#include <string>

#include "installer/data_file.h"
#include "installer/install_step.h"

namespace qb::installer {

struct SetupState {
  SetupHeader header;
  InstallOptions options;
  std::string installFolder;  // the proposal, then the folder installed into
  std::filesystem::path mainProgramPath;
  bool copyInProgress = false;
  bool installDone = false;
  bool startFolderSet = false;
  bool fontAdded = false;
};

}  // namespace qb::installer
