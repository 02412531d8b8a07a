#include "data/db/top_rewrite.h"

#include <optional>
#include <vector>

#include "platform/ascii_chars.h"
#include "platform/gbk_chars.h"

namespace qb::data::db {

namespace {

bool isWordChar(char c) { return platform::isAsciiAlnum(c) || c == '_'; }

bool wordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (at + word.size() > text.size()) return false;
  if (platform::toLowerAscii(text.substr(at, word.size())) != word) return false;
  const bool startsWord = at == 0 || !isWordChar(text[at - 1]);
  const bool endsWord = at + word.size() == text.size() || !isWordChar(text[at + word.size()]);
  return startsWord && endsWord;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && platform::isAsciiSpace(text[at])) ++at;
  return at;
}

// Where a quoted text or name that opens at `at` ends (one past its close).
std::size_t quotedEnd(std::string_view text, std::size_t at) {
  const char close = text[at] == '[' ? ']' : text[at];
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] != close) continue;
    if (close != ']' && i + 1 < text.size() && text[i + 1] == close) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return text.size();
}

// After "select" at `at`: the end of a following "top N" and its N.
std::optional<std::pair<std::size_t, std::string>> topClause(std::string_view text, std::size_t at) {
  std::size_t i = skipBlanks(text, at);
  if (!wordAt(text, i, "top")) return std::nullopt;
  const std::size_t digits = skipBlanks(text, i + 3);
  std::size_t end = digits;
  while (end < text.size() && platform::isAsciiDigit(text[end])) ++end;
  if (end == digits || (end < text.size() && isWordChar(text[end]))) return std::nullopt;
  return std::make_pair(end, std::string(text.substr(digits, end - digits)));
}

}  // namespace

std::string rewriteTopToLimit(std::string_view text) {
  std::string out;
  std::vector<std::string> limits(1);  // per parenthesis depth; "" none
  auto closeLimit = [&] {
    if (!limits.back().empty()) out += " limit " + limits.back();
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\'' || c == '"' || c == '[' || c == '`') {
      const std::size_t end = quotedEnd(text, i);
      out.append(text.substr(i, end - i));
      i = end;
    } else if (c == '(') {
      limits.emplace_back();
      out += c;
      ++i;
    } else if (c == ')') {
      if (limits.size() > 1) {
        closeLimit();
        limits.pop_back();
      }
      out += c;
      ++i;
    } else if (wordAt(text, i, "select")) {
      out.append(text.substr(i, 6));
      i += 6;
      if (const auto top = topClause(text, i)) {
        limits.back() = top->second;
        i = top->first;
      }
    } else {
      out += c;
      ++i;
    }
  }
  while (limits.size() > 1) limits.pop_back();
  // The limit goes before a closing ";" and the blanks around it.
  std::size_t tail = out.size();
  while (tail > 0 && (out[tail - 1] == ';' || platform::isAsciiSpace(out[tail - 1]))) --tail;
  const std::string ending = out.substr(tail);
  out.resize(tail);
  closeLimit();
  return out + ending;
}

}  // namespace qb::data::db
