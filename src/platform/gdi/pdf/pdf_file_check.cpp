#include "platform/gdi/pdf/pdf_file_check.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace qb::platform::gdi {

bool pdfEndsWhole(const std::filesystem::path& file) {
  constexpr std::uintmax_t kTail = 1024;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return false;
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(size > kTail ? size - kTail : 0));
  const std::string tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t end = tail.find_last_not_of(" \r\n\t");
  return end != std::string::npos && std::string_view(tail).substr(0, end + 1).ends_with("%%EOF");
}

}  // namespace qb::platform::gdi
