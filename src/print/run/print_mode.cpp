#include "print/run/print_mode.h"

#include "render/picture_run.h"

namespace qb::print {

std::vector<std::string> splitCommandLine(std::string_view text) {
  std::vector<std::string> args;
  size_t i = 0;
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i >= text.size()) break;
    std::string arg;
    if (text[i] == '"') {
      size_t close = text.find('"', i + 1);
      size_t end = close == std::string_view::npos ? text.size() : close;
      arg = std::string(text.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else {
      while (i < text.size() && !isBlank(text[i])) arg += text[i++];
    }
    args.push_back(std::move(arg));
  }
  return args;
}

bool isPrintMode(const std::vector<std::string>& args) { return args.size() == 2 && args[0] == "-Print"; }

}  // namespace qb::print
