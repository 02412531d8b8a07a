#include "barcode/linear/control_symbols.h"

#include <boost/regex.hpp>

namespace qb::barcode {

namespace {

// The names in the order of their groups; group N stands for byte N for
// N = 1…31.
const char* const kNames[] = {"SOH", "STX", "ETX", "EOT", "ENQ", "ACK",  "BEL", "BS",  "HT",
                              "LF",  "VT",  "FF",  "CR",  "SO",  "SI",   "DLE", "DC1", "DC2",
                              "DC3", "DC4", "NAK", "SYN", "ETB", "CAN",  "EM",  "SUB", "ESC",
                              "FS",  "GS",  "RS",  "US",  "DEL", "FNC1", "CRLF"};
constexpr int kGroupCount = 34;

std::string replacementOfGroup(int group) {
  if (group <= 31) return std::string(1, static_cast<char>(group));
  if (group == 32) return "\x7f";
  if (group == 33) return "\x1d";
  return "\r\n";
}

struct ControlRegexSet {
  boost::regex pattern;
  std::string characterFormat;
  std::string lineBreakFormat;
  std::string deletionFormat;
};

// One conditional per group in Boost's full format syntax: "(?N replacement)".
std::string conditionalFormat(std::string (*replacement)(int)) {
  std::string format;
  for (int group = 1; group <= kGroupCount; ++group)
    format += "(?" + std::to_string(group) + replacement(group) + ")";
  return format;
}

ControlRegexSet buildSet() {
  ControlRegexSet set;
  std::string pattern;
  for (const char* name : kNames) {
    if (!pattern.empty()) pattern += '|';
    pattern += std::string("(<") + name + ">)";
  }
  set.pattern = boost::regex(pattern);
  set.characterFormat = conditionalFormat(replacementOfGroup);
  set.lineBreakFormat = conditionalFormat([](int) { return std::string("\r\n"); });
  set.deletionFormat = conditionalFormat([](int) { return std::string(); });
  return set;
}

const ControlRegexSet& regexSet() {
  static const ControlRegexSet set = buildSet();
  return set;
}

std::string replaceWith(std::string_view text, const std::string& format) {
  // Every name starts with "<": text without one cannot match.
  if (text.find('<') == std::string_view::npos) return std::string(text);
  std::string source(text);
  return boost::regex_replace(source, regexSet().pattern, format, boost::match_default | boost::format_all);
}

}  // namespace

void buildControlSymbolRegex() {
  regexSet();
  controlSymbolPickerList();
}

std::string replaceControlSymbols(std::string_view text) {
  return replaceWith(text, regexSet().characterFormat);
}

std::string removeControlSymbols(std::string_view text) {
  return replaceWith(text, regexSet().deletionFormat);
}

std::string breakAtControlSymbols(std::string_view text) {
  return replaceWith(text, regexSet().lineBreakFormat);
}

const std::vector<std::string>& controlSymbolPickerList() {
  static const std::vector<std::string> list = {
      "<SOH>", "<STX>", "<ETX>", "<EOT>", "<ETB>", "<EM>",  "",       "<ENQ>", "<ACK>", "<BEL>",
      "<BS>",  "<HT>",  "<VT>",  "<FF>",  "<CR>",  "<LF>",  "<CRLF>", "",      "<SO>",  "<SI>",
      "<DLE>", "",      "<DC1>", "<DC2>", "<DC3>", "<DC4>", "",       "<FS>",  "<GS>",  "<RS>",
      "<US>",  "",      "<NAK>", "<SYN>", "<CAN>", "<SUB>", "<ESC>",  "<DEL>"};
  return list;
}

}  // namespace qb::barcode
