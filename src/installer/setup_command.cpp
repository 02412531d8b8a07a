#include "installer/setup_command.h"

namespace qb::installer {

SetupCommand parseSetupCommand(const std::vector<std::string>& args) {
  SetupCommand command;
  std::vector<std::string> plain;
  bool uninstall = false;
  bool folderGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--unattended") {
      command.unattended = true;
    } else if (a == "--user") {
      command.userScope = true;
    } else if ((a == "--folder" || a == "--uninstall") && i + 1 < args.size() && !folderGiven) {
      uninstall = uninstall || a == "--uninstall";
      command.folder = args[++i];
      folderGiven = true;
    } else if (a.rfind("--", 0) == 0) {
      return SetupCommand{};
    } else {
      plain.push_back(a);
    }
  }
  if (uninstall) {
    command.mode = plain.empty() ? SetupMode::Uninstall : SetupMode::Wrong;
    return command;
  }
  // The wizard takes exactly one argument, the data file.
  if (plain.size() != 1 || (folderGiven && !command.unattended)) return SetupCommand{};
  command.mode = SetupMode::Install;
  command.dataFile = plain.front();
  return command;
}

}  // namespace qb::installer
