#pragma once
// A connection text read back into its attributes: "key=value" pairs
// separated by ";", keys in any letter case, values plain, in braces ("}}"
// for a "}") or in single or double quotes (the quote doubled inside).

#include <map>
#include <string>
#include <string_view>

namespace qb::data::db {

struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

class ConnectionAttributes {
 public:
  explicit ConnectionAttributes(std::string_view text);

  // The value of a key; "" when the text does not name it.
  std::string value(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // The text the attributes were read from.
  const std::string& text() const { return text_; }

 private:
  // The first occurrence of a key holds.
  std::map<std::string, std::string, CaseInsensitiveLess> values_;
  std::string text_;
};

}  // namespace qb::data::db
