#pragma once
// The installer's command line:
//   quilbar-setup DATAFILE                      the wizard
//   quilbar-setup --unattended [--folder DIR] DATAFILE
//                                               installs with the defaults, no window
//   quilbar-setup --uninstall DIR [--unattended]
//                                               removes what DIR/uninstall.ini lists
// --user installs into the home folder also when root runs the installer.
#include <string>
#include <vector>

namespace qb::installer {

enum class SetupMode { Install, Uninstall, Wrong };

struct SetupCommand {
  SetupMode mode = SetupMode::Wrong;
  bool unattended = false;
  bool userScope = false;  // --user: into the home folder even as root
  std::string dataFile;    // Install
  std::string folder;  // Install: the folder to use instead of the proposal; Uninstall: the install folder
};

SetupCommand parseSetupCommand(const std::vector<std::string>& args);

inline constexpr const char* kCommandLineMessage = "命令行错误!";
inline constexpr const char* kUsage =
    "usage: quilbar-setup [--user] DATAFILE\n"
    "       quilbar-setup --unattended [--user] [--folder DIR] DATAFILE\n"
    "       quilbar-setup --uninstall DIR [--unattended]";
// Exit codes besides 0 and the fatal error's.
inline constexpr int kNoDisplayExit = 2;

}  // namespace qb::installer
