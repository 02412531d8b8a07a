#include "data/db/connection_attributes.h"

#include "platform/ascii_chars.h"
#include "platform/gbk_chars.h"

namespace qb::data::db {

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
  return platform::toLowerAscii(a) < platform::toLowerAscii(b);
}

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && platform::isAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && platform::isAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Reads an enclosed value from `pos` (at its opening character) and leaves
// `pos` after the closing one.
std::string enclosed(std::string_view text, std::size_t& pos, char close) {
  std::string value;
  for (++pos; pos < text.size(); ++pos) {
    if (text[pos] == close) {
      if (pos + 1 < text.size() && text[pos + 1] == close) {
        value += close;
        ++pos;
        continue;
      }
      ++pos;
      break;
    }
    value += text[pos];
  }
  return value;
}

}  // namespace

ConnectionAttributes::ConnectionAttributes(std::string_view text) : text_(text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t equals = text.find('=', pos);
    const std::size_t semicolon = text.find(';', pos);
    if (equals == std::string_view::npos || (semicolon != std::string_view::npos && semicolon < equals)) {
      if (semicolon == std::string_view::npos) break;
      pos = semicolon + 1;  // a piece without a value
      continue;
    }
    const std::string key(trimmed(text.substr(pos, equals - pos)));
    pos = equals + 1;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::string value;
    if (pos < text.size() && (text[pos] == '{' || text[pos] == '\'' || text[pos] == '"')) {
      value = enclosed(text, pos, text[pos] == '{' ? '}' : text[pos]);
      const std::size_t end = text.find(';', pos);
      pos = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      const std::size_t end = text.find(';', pos);
      value = std::string(trimmed(text.substr(pos, end - pos)));
      pos = end == std::string_view::npos ? text.size() : end + 1;
    }
    if (!key.empty()) values_.emplace(key, std::move(value));
  }
}

std::string ConnectionAttributes::value(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

}  // namespace qb::data::db
