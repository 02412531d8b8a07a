#include "data/sources/statement_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace qb::data {

namespace {

// Words that make a statement more than a read, or that start a second
// statement where the engine needs no ";" between two. REPLACE stays
// allowed: as a statement it would have to come first, and it is a common
// string function.
constexpr std::array<std::string_view, 33> kRefused = {
    "INSERT", "UPDATE",  "DELETE", "MERGE",  "UPSERT",     "CREATE",        "DROP",    "ALTER",    "TRUNCATE",
    "GRANT",  "REVOKE",  "CALL",   "EXEC",   "EXECUTE",    "LOAD",          "HANDLER", "LOCK",     "UNLOCK",
    "SET",    "ATTACH",  "DETACH", "PRAGMA", "VACUUM",     "INTO",          "RENAME",  "SHUTDOWN", "KILL",
    "BACKUP", "RESTORE", "DBCC",   "BULK",   "OPENROWSET", "OPENDATASOURCE"};

bool isWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

class Scanner {
 public:
  Scanner(std::string_view text, const StatementDialect& dialect) : text_(text), dialect_(dialect) {}

  // The upper-cased bare words outside literals, names and comments; false
  // when a literal, name or comment does not end or a ";" is followed by
  // more than blanks and comments.
  bool scan(std::vector<std::string>& words) {
    bool ended = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (startsComment()) {
        if (!skipComment()) return false;
      } else if (ended) {
        return false;
      } else if (c == ';') {
        ended = true;
        ++pos_;
      } else if (c == '\'' || c == '"' || c == '`') {
        if (!skipQuoted(c, c)) return false;
      } else if (c == '[') {
        if (!skipQuoted('[', ']')) return false;
      } else if (isWordChar(static_cast<unsigned char>(c))) {
        words.push_back(readWord());
      } else {
        ++pos_;
      }
    }
    return true;
  }

 private:
  bool startsComment() const {
    const std::string_view rest = text_.substr(pos_);
    return rest.starts_with("--") || rest.starts_with("/*") ||
           (dialect_.hashComments && rest.starts_with("#"));
  }

  bool skipComment() {
    if (text_.substr(pos_).starts_with("/*")) {
      const std::size_t end = text_.find("*/", pos_ + 2);
      if (end == std::string_view::npos) return false;
      pos_ = end + 2;
      return true;
    }
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    return true;
  }

  // Steps over a literal or quoted name; a doubled closing character stays
  // inside it, and so does an escaped one where the dialect escapes.
  bool skipQuoted(char open, char close) {
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\\' && dialect_.backslashEscapes && open == '\'') {
        pos_ += 2;
        continue;
      }
      if (static_cast<unsigned char>(c) >= 0x81 && pos_ + 1 < text_.size()) {  // a GBK character
        pos_ += 2;
        continue;
      }
      ++pos_;
      if (c == close) {
        if (pos_ < text_.size() && text_[pos_] == close) {
          ++pos_;
          continue;
        }
        return true;
      }
    }
    return false;
  }

  std::string readWord() {
    std::string word;
    while (pos_ < text_.size() && isWordChar(static_cast<unsigned char>(text_[pos_]))) {
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
      ++pos_;
    }
    return word;
  }

  std::string_view text_;
  const StatementDialect& dialect_;
  std::size_t pos_ = 0;
};

}  // namespace

bool isSingleSelect(std::string_view statement, const StatementDialect& dialect) {
  std::vector<std::string> words;
  if (!Scanner(statement, dialect).scan(words) || words.empty()) return false;
  if (words.front() != "SELECT" && words.front() != "WITH") return false;
  if (std::find(words.begin(), words.end(), "SELECT") == words.end()) return false;
  return std::none_of(words.begin(), words.end(), [](const std::string& word) {
    return std::find(kRefused.begin(), kRefused.end(), word) != kRefused.end();
  });
}

}  // namespace qb::data
