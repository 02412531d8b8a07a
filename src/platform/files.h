#pragma once
// Whole-file input and output and the program folder.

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

// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces a file's content with `bytes`. The bytes go to a temporary file in
// the same folder that is then renamed over the target, so a failure leaves
// the old content whole. False when anything failed; the folder is not made.
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace qb::platform
