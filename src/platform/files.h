#pragma once
// Whole-file input and output and the program folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb::platform {

// The folder that holds the program's files, without a trailing separator:
// $QUILBAR_HOME when it is set and not empty, else the folder of the running
// executable.
std::filesystem::path programFolderPath();

// The same folder as a model path (GBK).
std::string programFolder();

// The user's own data folder of the program (the desktop's application data
// location), for what cannot be written into a program folder installed
// read-only. It need not exist yet.
std::filesystem::path userDataFolderPath();

// The largest file a whole-file read takes.
inline constexpr std::uintmax_t kWholeFileLimit = std::uintmax_t{512} << 20;

// The whole content of a regular file of at most `limit` bytes; nothing when
// it cannot be read. Devices, named pipes, sockets and folders are refused
// without waiting on them, so a path taken from a label cannot block the
// program or feed it without end.
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t limit = kWholeFileLimit);

// The first `count` bytes of a regular file (fewer when it is shorter);
// nothing when it is no regular file or does not read.
std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t count);

// True when the path names a regular file (following links).
bool isRegularFile(const std::filesystem::path& path);

// Replaces a file's content with `bytes`. The bytes go to a temporary file in
// the same folder, are written, flushed and synced to the disk, and only then
// is the temporary file renamed over the target; a target that is a link is
// followed, and the target keeps its permissions. A full disk or any other
// failure leaves the old content whole, removes the temporary file and gives
// false with errno telling why. The folder is not made.
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Writes every byte to an open descriptor, again after an interruption;
// false at the first failed write (a full disk among them).
bool writeAll(int fd, std::string_view bytes);

// Why a file could not be written, for the user (UTF-8): the common causes
// in the program's words, others as the system states them.
std::string fileErrorText(int errorNumber);

// True when a new file can be made in the folder. The probe is a file of a
// name no other file has, removed at once: no file of the user's is touched.
bool folderAcceptsNewFiles(const std::filesystem::path& folder);

// Renames a file or folder; false, and nothing changed, when `to` already
// exists (errno EEXIST) or the rename is refused. An existing file is never
// replaced, even by another process renaming to the same name at once.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The bytes a name made by createUniqueFile adds to its target's name, at most.
inline constexpr std::size_t kUniqueNameBytes = 36;

// Makes a new, empty file beside `target` (its name, a number no other file
// has, ".part"), created exclusively, so that no other writer, in this
// process or another, shares it; nothing, with errno telling why, when it
// cannot be made. The file is registered as partial (partial_files.h): the
// caller forgets it once it has its name or is removed.
std::optional<std::filesystem::path> createUniqueFile(const std::filesystem::path& target);

// Removes a folder with everything in it. Links are removed, never
// followed. A file that cannot be removed stays with the folders that hold
// it while everything else goes; true when the folder itself is gone. A
// path that is no folder, or a file-system root, is refused.
bool removeFolderTree(const std::filesystem::path& folder);

}  // namespace qb::platform
