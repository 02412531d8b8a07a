#pragma once
// What a process started by a scheduler, a service manager or a script may
// lack, settled before anything else runs: the standard streams and the
// user's home folder.

#include <filesystem>
#include <optional>

namespace qb::platform {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// the next file the program opens (a PDF, a label being saved) never takes
// a standard stream's number and a message written there never lands in it.
void openClosedStandardStreams();

// The user's home folder: $HOME when it names an absolute path, else the
// account's home in the password database; nothing when neither has one.
std::optional<std::filesystem::path> userHomeFolder();

// Sets $HOME from the password database when it is unset, empty or not an
// absolute path, so that every library that places files under the home
// (Qt's standard locations, fontconfig's cache) finds the account's own and
// never the root of the file system. Nothing changes when no home is known.
void settleHomeFolder();

}  // namespace qb::platform
