#pragma once
// Whole-file access for label files. Paths are GBK texts of the model and
// become file-system names here.

#include <optional>
#include <string>

namespace qb::file {

std::optional<std::string> readWholeFile(const std::string& path);
bool fileExists(const std::string& path);
// Writes a temporary file beside the target and renames it over the target,
// so that a failed write leaves the old file as it was (errno tells why).
bool writeFileReplacing(const std::string& path, const std::string& bytes);
// Copies a file over `target`, replacing what was there.
bool copyFileReplacing(const std::string& source, const std::string& target);

}  // namespace qb::file
