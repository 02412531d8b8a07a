#include "data/db/odbc_attribute_list.h"

#include "platform/ascii_chars.h"

namespace qb::data::db {

namespace {

bool isBlank(char c) { return platform::isAsciiSpace(c); }

// A braced value from just after its "{": up to the first "}" that is not
// doubled, or to the end of the text.
std::string bracedValue(std::string_view text, std::size_t& pos) {
  std::string value;
  while (pos < text.size()) {
    if (text[pos] == '}') {
      if (pos + 1 < text.size() && text[pos + 1] == '}') {
        value += '}';
        pos += 2;
        continue;
      }
      ++pos;  // the closing brace
      break;
    }
    value += text[pos++];
  }
  return value;
}

}  // namespace

std::optional<std::vector<OdbcAttribute>> parseOdbcAttributes(std::string_view text) {
  std::vector<OdbcAttribute> attributes;
  std::size_t pos = 0;
  for (;;) {
    while (pos < text.size() && (isBlank(text[pos]) || text[pos] == ';')) ++pos;
    if (pos == text.size()) return attributes;
    const std::size_t equals = text.find('=', pos);
    if (equals == std::string_view::npos) return std::nullopt;
    OdbcAttribute attribute{std::string(text.substr(pos, equals - pos)), {}};
    pos = equals + 1;
    if (pos < text.size() && text[pos] == '{') {
      ++pos;
      attribute.value = bracedValue(text, pos);
    } else {
      const std::size_t end = std::min(text.find(';', pos), text.size());
      attribute.value = std::string(text.substr(pos, end - pos));
      pos = end;
    }
    attributes.push_back(std::move(attribute));
  }
}

bool isPlainOdbcValue(std::string_view value) {
  if (value.find_first_of("{};") != std::string_view::npos) return false;
  return value.empty() || (!isBlank(value.front()) && !isBlank(value.back()));
}

}  // namespace qb::data::db
