#include "document/maxicode_message.h"

#include <string>
#include <vector>

namespace qb::document {
namespace {

std::vector<std::string_view> crLfLines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    const size_t at = text.find("\r\n", start);
    if (at == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
}

}  // namespace

void parseMaxiCodeMessage(std::string_view message, MaxiCodeOptions& options) {
  const std::vector<std::string_view> lines = crLfLines(message);
  // The numbered lines that fill a member of their own, 1-based.
  const struct {
    size_t line;
    std::string* member;
  } fields[] = {{1, &options.mode}, {5, &options.postalCode}, {7, &options.country}, {9, &options.serviceClass}};
  for (const auto& field : fields)
    if (lines.size() >= field.line) *field.member = std::string(lines[field.line - 1]);
  std::string secondary;
  for (size_t n = 1; n <= lines.size(); ++n)
    if ((n >= 2 && n <= 4) || n >= 11) secondary += lines[n - 1];
  options.message2 = secondary;
}

}  // namespace qb::document
