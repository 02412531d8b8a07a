#pragma once
// The names of the built-in PDF printer's files: a base name that fits the
// file system however long the label's own name is, the partial file a
// document is written to, and the final name, taken without replacing a
// file another job (in this process or another) wrote at the same time.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb::print {

// The longest numbered form a document takes: "-9999" before ".pdf".
inline constexpr int kLastPdfNumber = 9999;

// A new PDF of the folder: "<base>-<stamp>.pdf", `base` (UTF-8: the label's
// file name without its extension) shortened so that the PDF, its numbered
// forms and its partial file all fit the file system's bound on a name.
std::filesystem::path newPdfName(const std::filesystem::path& folder, std::string_view base,
                                 std::string_view stamp);

// "<stem>-<number><extension>" beside `file`.
std::filesystem::path numberedFile(const std::filesystem::path& file, int number);

// The empty, hidden file of a name of its own that a document to be named
// `file` is written to; nothing, with errno telling why, when it cannot be
// made.
std::optional<std::filesystem::path> createPartialFile(const std::filesystem::path& file);

// Moves the whole document at `partial` to `file`, or, when that name is
// taken, to the first of "-2", "-3", … that no file holds; never over an
// existing file. The name it took, or nothing, with errno telling why.
std::optional<std::filesystem::path> takeFreeName(const std::filesystem::path& partial,
                                                  const std::filesystem::path& file);

}  // namespace qb::print
