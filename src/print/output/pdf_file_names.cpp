#include "print/output/pdf_file_names.h"

#include <cerrno>
#include <climits>

#include "platform/files.h"
#include "platform/paths.h"

namespace qb::print {
namespace {

// The longest stem whose numbered forms still fit the file system's bound;
// the partial file's name fits it whatever the stem.
constexpr std::size_t kStemRoom = NAME_MAX - (sizeof("-9999.pdf") - 1);
static_assert(kLastPdfNumber <= 9999);

}  // namespace

std::filesystem::path newPdfName(const std::filesystem::path& folder, std::string_view base,
                                 std::string_view stamp) {
  const std::size_t tail = 1 + stamp.size();
  // A control character of the label's name (a line break, a terminal
  // escape) is no part of a file name a user types or a script lists.
  std::string plain;
  for (std::size_t at = 0; at < base.size(); ++at) {
    const auto c = static_cast<unsigned char>(base[at]);
    const bool c1 = c == 0xC2 && at + 1 < base.size() && static_cast<unsigned char>(base[at + 1]) <= 0x9F;
    plain += c < 0x20 || c == 0x7F || c1 ? '_' : base[at];
    if (c1) ++at;
  }
  const std::string fitted = platform::cutNativeName(plain, kStemRoom > tail ? kStemRoom - tail : 0);
  return folder / (fitted + "-" + std::string(stamp) + ".pdf");
}

std::filesystem::path numberedFile(const std::filesystem::path& file, int number) {
  return file.parent_path() /
         (file.stem().string() + "-" + std::to_string(number) + file.extension().string());
}

std::optional<std::filesystem::path> createPartialFile(const std::filesystem::path& file) {
  return platform::createUniqueFile(file.parent_path() / ("." + file.stem().string()));
}

std::optional<std::filesystem::path> takeFreeName(const std::filesystem::path& partial,
                                                  const std::filesystem::path& file) {
  for (int number = 1; number <= kLastPdfNumber; ++number) {
    const std::filesystem::path name = number == 1 ? file : numberedFile(file, number);
    if (platform::renameWithoutReplacing(partial, name)) return name;
    if (errno != EEXIST) return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

}  // namespace qb::print
