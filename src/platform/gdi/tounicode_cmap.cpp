#include "platform/gdi/tounicode_cmap.h"

#include <cctype>
#include <vector>

namespace qb::platform::gdi {
namespace {

// The bfchar and bfrange sections hold no more than 100 entries each.
constexpr int kEntriesPerSection = 100;

struct Token {
  enum Kind { Hex, Open, Close, Word } kind;
  std::string text;  // the hex digits, or the word
};

std::optional<std::vector<Token>> tokens(std::string_view program) {
  std::vector<Token> out;
  for (size_t i = 0; i < program.size();) {
    const char c = program[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '%') {
      while (i < program.size() && program[i] != '\n' && program[i] != '\r') ++i;
    } else if (c == '<' && i + 1 < program.size() && program[i + 1] == '<') {
      out.push_back({Token::Word, "<<"});
      i += 2;
    } else if (c == '>' && i + 1 < program.size() && program[i + 1] == '>') {
      out.push_back({Token::Word, ">>"});
      i += 2;
    } else if (c == '<') {
      const size_t end = program.find('>', i);
      if (end == std::string_view::npos) return std::nullopt;
      std::string hex;
      for (char h : program.substr(i + 1, end - i - 1))
        if (!std::isspace(static_cast<unsigned char>(h))) {
          if (!std::isxdigit(static_cast<unsigned char>(h))) return std::nullopt;
          hex += h;
        }
      out.push_back({Token::Hex, hex});
      i = end + 1;
    } else if (c == '[' || c == ']') {
      out.push_back({c == '[' ? Token::Open : Token::Close, {}});
      ++i;
    } else {
      size_t end = i;
      while (end < program.size() && !std::isspace(static_cast<unsigned char>(program[end])) &&
             std::string_view("<>[]%").find(program[end]) == std::string_view::npos)
        ++end;
      if (end == i) end = i + 1;
      out.push_back({Token::Word, std::string(program.substr(i, end - i))});
      i = end;
    }
  }
  return out;
}

std::optional<std::uint32_t> codeOf(const Token& t) {
  if (t.kind != Token::Hex || t.text.empty() || t.text.size() > 8) return std::nullopt;
  return static_cast<std::uint32_t>(std::stoul(t.text, nullptr, 16));
}

std::optional<std::u16string> unitsOf(const Token& t) {
  if (t.kind != Token::Hex || t.text.size() % 4 != 0) return std::nullopt;
  std::u16string units;
  for (size_t i = 0; i < t.text.size(); i += 4)
    units += static_cast<char16_t>(std::stoul(t.text.substr(i, 4), nullptr, 16));
  return units;
}

std::string hex4(unsigned value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out(4, '0');
  for (int i = 3; i >= 0; --i, value >>= 4) out[size_t(i)] = digits[value & 15];
  return out;
}

// A range's destination for the code `offset` past its first: the last
// code unit counts up (ISO 32000-1, 9.10.3).
std::u16string stepped(std::u16string first, std::uint32_t offset) {
  if (!first.empty()) first.back() = static_cast<char16_t>(first.back() + offset);
  return first;
}

}  // namespace

std::optional<ToUnicodeMap> readToUnicodeCMap(std::string_view program) {
  const std::optional<std::vector<Token>> all = tokens(program);
  if (!all) return std::nullopt;
  const std::vector<Token>& t = *all;
  ToUnicodeMap map;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != Token::Word) continue;
    if (t[i].text == "beginbfchar") {
      for (++i; i < t.size() && !(t[i].kind == Token::Word && t[i].text == "endbfchar"); i += 2) {
        if (i + 1 >= t.size()) return std::nullopt;
        const auto code = codeOf(t[i]);
        const auto units = unitsOf(t[i + 1]);
        if (!code || !units) return std::nullopt;
        map[*code] = *units;
      }
    } else if (t[i].text == "beginbfrange") {
      for (++i; i < t.size() && !(t[i].kind == Token::Word && t[i].text == "endbfrange");) {
        if (i + 2 >= t.size()) return std::nullopt;
        const auto low = codeOf(t[i]), high = codeOf(t[i + 1]);
        if (!low || !high || *high < *low || *high - *low > 0xFFFF) return std::nullopt;
        if (t[i + 2].kind == Token::Open) {
          i += 3;
          for (std::uint32_t code = *low; i < t.size() && t[i].kind != Token::Close; ++i, ++code) {
            const auto units = unitsOf(t[i]);
            if (!units || code > *high) return std::nullopt;
            map[code] = *units;
          }
          if (i >= t.size()) return std::nullopt;
          ++i;
        } else {
          const auto first = unitsOf(t[i + 2]);
          if (!first) return std::nullopt;
          for (std::uint32_t code = *low; code <= *high; ++code) map[code] = stepped(*first, code - *low);
          i += 3;
        }
      }
    }
  }
  return map;
}

std::string writeToUnicodeCMap(const ToUnicodeMap& map) {
  std::string out =
      "/CIDInit /ProcSet findresource begin\n"
      "12 dict begin\n"
      "begincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n"
      "/CMapType 2 def\n"
      "1 begincodespacerange\n"
      "<0000> <FFFF>\n"
      "endcodespacerange\n";
  auto entry = map.begin();
  while (entry != map.end()) {
    std::string section;
    int count = 0;
    for (; entry != map.end() && count < kEntriesPerSection; ++entry, ++count) {
      section += '<' + hex4(entry->first & 0xFFFF) + "> <";
      for (char16_t unit : entry->second) section += hex4(unit);
      section += ">\n";
    }
    out += std::to_string(count) + " beginbfchar\n" + section + "endbfchar\n";
  }
  out +=
      "endcmap\n"
      "CMapName currentdict /CMap defineresource pop\n"
      "end\n"
      "end\n";
  return out;
}

int substituteCharacters(ToUnicodeMap& map, const std::map<char16_t, char16_t>& substitutions) {
  int changed = 0;
  for (auto& [code, text] : map) {
    if (text.size() != 1) continue;
    const auto to = substitutions.find(text[0]);
    if (to == substitutions.end()) continue;
    text[0] = to->second;
    ++changed;
  }
  return changed;
}

}  // namespace qb::platform::gdi
