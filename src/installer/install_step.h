#pragma once
// The install step: creates the install folder, writes every file and folder
// of the data file's two sections into it, makes the desktop entries and the
// uninstaller, and writes uninstall.ini. It reports each entry to a progress
// callback and, before each entry, lets the caller run pending events and
// ask whether to go on.
//
// A fatal error or the user's quit undoes what this run made (files and
// folders that did not exist before it), so no half-installed tree is left.
#include <filesystem>
#include <functional>
#include <string>

#include "installer/data_file.h"
#include "installer/install_paths.h"

namespace qb::installer {

struct InstallHooks {
  // The path of the entry in hand and the progress, 0 to 100.
  std::function<void(const std::string& path, int percent)> progress;
  // Runs before every entry; false when the user chose to quit.
  std::function<bool()> keepGoing;
};

struct InstallOptions {
  // Where entries without content are copied from (the installer's folder).
  std::filesystem::path sourceFolder;
  // The program copied into the install folder as its uninstaller.
  std::filesystem::path uninstaller;
  DesktopPlaces places;
};

enum class InstallResult { Done, EmptyFolder, Quit, Failed };

struct InstallOutcome {
  InstallResult result = InstallResult::Failed;
  std::string message;  // UTF-8: the text of the error box
  std::filesystem::path installFolder;
  std::filesystem::path mainProgramPath;
  bool fontAdded = false;
};

// The error message of a data-file failure.
std::string dataFileMessage(DataFileError error);

inline constexpr const char* kEmptyFolderMessage = "所输入安装目录不能为空。";

InstallOutcome runInstall(const SetupHeader& header, const std::string& folderText,
                          const InstallOptions& options, const InstallHooks& hooks);

}  // namespace qb::installer
