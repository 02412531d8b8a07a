#include "data/sources/statement_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/ascii_chars.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::data {

namespace {

// Words that make a statement more than a read, or that start a second
// statement where the engine needs no ";" between two. REPLACE stays
// allowed: as a statement it would have to come first, and it is a common
// string function.
constexpr std::array<std::string_view, 35> kRefusedWords = {
    "INSERT",         "UPDATE",    "DELETE", "MERGE",  "UPSERT",  "CREATE",  "DROP",   "ALTER",
    "TRUNCATE",       "GRANT",     "REVOKE", "CALL",   "EXEC",    "EXECUTE", "LOAD",   "HANDLER",
    "LOCK",           "UNLOCK",    "SET",    "ATTACH", "DETACH",  "PRAGMA",  "VACUUM", "INTO",
    "RENAME",         "SHUTDOWN",  "KILL",   "BACKUP", "RESTORE", "DBCC",    "BULK",   "OPENROWSET",
    "OPENDATASOURCE", "PROCEDURE", "WAITFOR"};

// Functions of the servers that read or write files, load libraries, reach
// the network or wait; refused as bare words and as quoted names, which
// some engines call as well.
constexpr std::array<std::string_view, 28> kRefusedFunctions = {"LOAD_FILE",
                                                                "SLEEP",
                                                                "BENCHMARK",
                                                                "GET_LOCK",
                                                                "MASTER_POS_WAIT",
                                                                "SOURCE_POS_WAIT",
                                                                "MASTER_GTID_WAIT",
                                                                "WAIT_FOR_EXECUTED_GTID_SET",
                                                                "WAIT_UNTIL_SQL_THREAD_AFTER_GTIDS",
                                                                "SYS_EXEC",
                                                                "SYS_EVAL",
                                                                "LOAD_EXTENSION",
                                                                "READFILE",
                                                                "WRITEFILE",
                                                                "FTS3_TOKENIZER",
                                                                "PG_SLEEP",
                                                                "PG_READ_FILE",
                                                                "PG_READ_BINARY_FILE",
                                                                "PG_LS_DIR",
                                                                "LO_IMPORT",
                                                                "LO_EXPORT",
                                                                "UTL_FILE",
                                                                "UTL_HTTP",
                                                                "DBMS_LOCK",
                                                                "DBMS_PIPE",
                                                                "OPENQUERY",
                                                                "XP_CMDSHELL",
                                                                "SP_OACREATE"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isWordByte(unsigned char c) { return platform::isAsciiAlnum(c) || c == '_' || c == '$'; }

// What a "\" inside a literal does.
enum class Backslash { Plain, Escapes, Refused };

class Lexer {
 public:
  Lexer(std::string_view text, const StatementDialect& dialect) : text_(text), d_(dialect) {}

  // False when the text holds anything the dialect's rules do not settle,
  // or more than blanks and comments after a ";".
  bool scan() {
    bool ended = false;
    while (pos_ < text_.size()) {
      const std::size_t length = charLength(pos_);
      if (length == 0) return false;
      const char c = text_[pos_];
      if (isBlank(c)) {
        ++pos_;
      } else if (rest().starts_with("--")) {
        if (!dashes()) return false;
      } else if (c == '#' && d_.engine != SqlDialect::Sqlite) {
        if (d_.engine == SqlDialect::Odbc || !lineComment()) return false;
      } else if (rest().starts_with("/*")) {
        if (!blockComment()) return false;
      } else if (ended) {
        return false;
      } else if (!token(c, length, ended)) {
        return false;
      }
    }
    return true;
  }

  const std::vector<std::string>& words() const { return words_; }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::string_view rest() const { return text_.substr(pos_); }
  bool odbc() const { return d_.engine == SqlDialect::Odbc; }

  bool token(char c, std::size_t length, bool& ended) {
    switch (c) {
      case ';':
        ended = true;
        ++pos_;
        return true;
      case '\'':
        return quoted('\'', stringBackslash(), false);
      case '"':
        if (d_.engine == SqlDialect::MySql && !d_.doubleQuotedNames)
          return quoted('"', stringBackslash(), false);
        return quoted('"', odbc() ? Backslash::Refused : Backslash::Plain, true);
      case '`':
        return quoted('`', Backslash::Plain, true);
      case '[':
        if (d_.engine == SqlDialect::MySql) break;
        return quoted(']', Backslash::Plain, true);
      case '{':
      case '}':
        if (odbc()) return false;  // ODBC escapes: the driver rewrites what stands in them
        break;
      case '$':
        if (odbc()) return false;  // a dollar-quoted literal for some engines
        break;
      default:
        break;
    }
    if (length > 1 || isWordByte(static_cast<unsigned char>(c))) return word();
    pos_ += length;
    return true;
  }

  Backslash stringBackslash() const {
    if (odbc()) return Backslash::Refused;
    return d_.engine == SqlDialect::MySql && d_.backslashEscapes ? Backslash::Escapes : Backslash::Plain;
  }

  // The bytes of the character at `at`: 1 for a blank or a printable ASCII
  // byte, 2 to 4 for a UTF-8 character (every engine's connection speaks
  // UTF-8); 0 for a control byte and for bytes that are no character of the
  // encoding.
  std::size_t charLength(std::size_t at) const {
    const auto byte = [&](std::size_t i) {
      return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0u;
    };
    const unsigned c = byte(at);
    if (c < 0x80) return (c >= 0x20 && c != 0x7F) || isBlank(static_cast<char>(c)) ? 1 : 0;
    const auto continuation = [&](std::size_t i, unsigned low, unsigned high) {
      return byte(i) >= low && byte(i) <= high;
    };
    if (c >= 0xC2 && c <= 0xDF) return continuation(at + 1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
      const unsigned low = c == 0xE0 ? 0xA0 : 0x80;
      const unsigned high = c == 0xED ? 0x9F : 0xBF;
      return continuation(at + 1, low, high) && continuation(at + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      const unsigned low = c == 0xF0 ? 0x90 : 0x80;
      const unsigned high = c == 0xF4 ? 0x8F : 0xBF;
      return continuation(at + 1, low, high) && continuation(at + 2, 0x80, 0xBF) &&
                     continuation(at + 3, 0x80, 0xBF)
                 ? 4
                 : 0;
    }
    return 0;
  }

  // "--": a comment for SQLite; for MySQL only with a blank after it (else
  // two minus signs); an ODBC engine may read it either way, so there it
  // must be followed by a blank.
  bool dashes() {
    const bool blankAfter = pos_ + 2 >= text_.size() || isBlank(text_[pos_ + 2]);
    if (d_.engine == SqlDialect::Sqlite || blankAfter) return lineComment();
    if (odbc()) return false;
    ++pos_;
    return true;
  }

  // To the end of the line. A lone carriage return ends a line for some
  // engines and not for others.
  bool lineComment() {
    while (pos_ < text_.size() && text_[pos_] != '\n') {
      const std::size_t length = charLength(pos_);
      if (length == 0) return false;
      if (text_[pos_] == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] != '\n')) return false;
      pos_ += length;
    }
    return true;
  }

  // "/* ... */". MySQL runs what stands in "/*! */" and MariaDB what stands
  // in "/*M! */"; some ODBC engines nest comments.
  bool blockComment() {
    const std::string_view after = text_.substr(pos_ + 2);
    if (d_.engine != SqlDialect::Sqlite && (after.starts_with("!") || after.starts_with("M!"))) return false;
    pos_ += 2;
    while (pos_ < text_.size()) {
      if (rest().starts_with("*/")) {
        pos_ += 2;
        return true;
      }
      if (odbc() && rest().starts_with("/*")) return false;
      const std::size_t length = charLength(pos_);
      if (length == 0) return false;
      pos_ += length;
    }
    return false;
  }

  // A literal or quoted name from its opening character to `close`. A
  // doubled closing character stays inside; so does the character after a
  // "\" where the dialect escapes with it. A name's text is kept.
  bool quoted(char close, Backslash backslash, bool name) {
    const std::size_t start = ++pos_;
    std::string content;
    while (pos_ < text_.size()) {
      const std::size_t length = charLength(pos_);
      if (length == 0) return false;
      const char c = text_[pos_];
      if (c == '\\' && backslash != Backslash::Plain) {
        if (backslash == Backslash::Refused) return false;
        // The escaped byte must be a plain one: after "\" MySQL reads one
        // byte, whatever character it begins.
        if (charLength(pos_ + 1) != 1) return false;
        pos_ += 2;
        continue;
      }
      if (c == close) {
        const bool doubled = pos_ + 1 < text_.size() && text_[pos_ + 1] == close;
        // "]]" is one "]" in SQL Server's names and the end of the name in SQLite's.
        if (doubled && close == ']' && d_.engine == SqlDialect::Odbc) return false;
        if (doubled && close != ']') {
          pos_ += 2;
          continue;
        }
        if (name) names_.push_back(platform::toUpperAscii(text_.substr(start, pos_ - start)));
        ++pos_;
        return true;
      }
      pos_ += length;
    }
    return false;
  }

  // A bare word, upper-cased. Oracle reads q'[...]' as a literal with
  // delimiters of its own choosing.
  bool word() {
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
      const std::size_t length = charLength(pos_);
      if (length == 0) return false;
      if (length == 1 && !isWordByte(static_cast<unsigned char>(text_[pos_]))) break;
      pos_ += length;
    }
    words_.push_back(platform::toUpperAscii(text_.substr(start, pos_ - start)));
    if (odbc() && (words_.back() == "Q" || words_.back() == "NQ") && pos_ < text_.size() &&
        text_[pos_] == '\'')
      return false;
    return true;
  }

  std::string_view text_;
  const StatementDialect& d_;
  std::size_t pos_ = 0;
  std::vector<std::string> words_;
  std::vector<std::string> names_;
};

}  // namespace

bool isSingleSelect(std::string_view statement, const StatementDialect& dialect) {
  Lexer lexer(statement, dialect);
  if (!lexer.scan()) return false;
  const std::vector<std::string>& words = lexer.words();
  if (words.empty() || (words.front() != "SELECT" && words.front() != "WITH")) return false;
  if (std::find(words.begin(), words.end(), "SELECT") == words.end()) return false;
  const bool refusedWord = std::any_of(words.begin(), words.end(), [](const std::string& w) {
    return among(kRefusedWords, w) || among(kRefusedFunctions, w);
  });
  const bool refusedName = std::any_of(lexer.names().begin(), lexer.names().end(),
                                       [](const std::string& n) { return among(kRefusedFunctions, n); });
  return !refusedWord && !refusedName;
}

bool isStoredSelect(std::string_view gbkStatement, SqlDialect engine) {
  return isSingleSelect(platform::gbkToUtf8(gbkStatement), {engine});
}

}  // namespace qb::data
