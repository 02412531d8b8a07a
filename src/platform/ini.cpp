#include "platform/ini.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/gbk_chars.h"
#include "platform/numbers.h"

namespace qb::platform {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare without regard to the case of ASCII letters; the bytes of a
// character of several bytes compare exactly, since its second byte may be a
// letter.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size();) {
    const size_t width = std::min(characterLength(a, i), a.size() - i);
    if (width > 1) {
      if (a.substr(i, width) != b.substr(i, width)) return false;
    } else if (foldAscii(a[i]) != foldAscii(b[i])) {
      return false;
    }
    i += width;
  }
  return true;
}

// One line of the file; `content` excludes the line break, `end` is the
// offset just past it.
struct Line {
  std::string_view content;
  size_t begin = 0;
  size_t end = 0;
};

std::vector<Line> splitLines(std::string_view bytes) {
  std::vector<Line> lines;
  size_t p = 0;
  while (p < bytes.size()) {
    size_t nl = bytes.find('\n', p);
    size_t next = nl == std::string_view::npos ? bytes.size() : nl + 1;
    size_t stop = nl == std::string_view::npos ? bytes.size() : nl;
    if (stop > p && bytes[stop - 1] == '\r') --stop;
    lines.push_back({bytes.substr(p, stop - p), p, next});
    p = next;
  }
  return lines;
}

// The section name of a "[name]" line; nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
  std::string_view t = trimBlanks(line);
  if (!t.starts_with('[')) return std::nullopt;
  size_t close = t.find(']');
  return trimBlanks(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// The key and raw value of a "key=value" line; comments and other lines have none.
std::optional<KeyLine> keyLine(std::string_view line) {
  std::string_view t = trimBlanks(line);
  if (t.empty() || t.starts_with(';')) return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{trimBlanks(t.substr(0, eq)), trimBlanks(t.substr(eq + 1))};
}

std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Where a section and one of its keys lie among the lines.
struct Location {
  std::optional<size_t> header;  // index of the section's header line
  std::optional<size_t> key;     // index of the key's line
  size_t lastContent = 0;        // last non-blank line of the section
};

Location locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Location at;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = sectionName(lines[i].content)) {
      if (at.header) break;  // the section ends at the next header
      if (sameName(*name, section)) at.header = at.lastContent = i;
      continue;
    }
    if (!at.header) continue;
    if (!trimBlanks(lines[i].content).empty()) at.lastContent = i;
    if (auto kv = keyLine(lines[i].content); kv && !at.key && sameName(kv->key, key)) at.key = i;
  }
  return at;
}

std::string_view lineBreakOf(std::string_view bytes) {
  size_t nl = bytes.find('\n');
  if (nl != std::string_view::npos && (nl == 0 || bytes[nl - 1] != '\r')) return "\n";
  return "\r\n";
}

bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Ends the text's last line before a line is added after it. A last line
// that ends in a carriage return alone (which the reader takes as its end)
// gets the line feed only: another return would become part of its value.
void endLastLine(std::string& out, std::string_view eol) {
  if (out.back() == '\n') return;
  if (out.back() == '\r') {
    out += '\n';
    return;
  }
  out += eol;
}

std::string updated(std::string_view bytes, std::string_view section, std::string_view key,
                    std::string_view value) {
  const std::string_view eol = lineBreakOf(bytes);
  const std::vector<Line> lines = splitLines(bytes);
  const Location at = locate(lines, section, key);
  std::string entry = std::string(key) + "=" + std::string(value);
  std::string out;
  if (!at.header) {
    out = bytes;
    if (!out.empty()) endLastLine(out, eol);
    return out + "[" + std::string(section) + "]" + std::string(eol) + entry + std::string(eol);
  }
  if (at.key) {
    const Line& line = lines[*at.key];
    std::string_view stored = keyLine(line.content)->key;
    out = bytes.substr(0, line.begin);
    out += std::string(stored) + "=" + std::string(value);
    return out + std::string(bytes.substr(line.begin + line.content.size()));
  }
  const Line& last = lines[at.lastContent];
  out = bytes.substr(0, last.end);
  endLastLine(out, eol);
  return out + entry + std::string(eol) + std::string(bytes.substr(last.end));
}

}  // namespace

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  std::optional<std::string> bytes = readWholeFile(path_);
  if (!bytes) return std::string(defaultValue);
  const std::vector<Line> lines = splitLines(*bytes);
  const Location at = locate(lines, section, key);
  if (!at.key) return std::string(defaultValue);
  return std::string(unquote(keyLine(lines[*at.key].content)->value));
}

double ProfileFile::readNumber(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
  return leadingNumber(readString(section, key, defaultValue));
}

bool ProfileFile::writeString(std::string_view section, std::string_view key, std::string_view value) const {
  if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value)) return false;
  if (section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos) return false;
  std::optional<std::string> bytes = readWholeFile(path_);
  if (!bytes) {
    // Only a missing file starts empty; one that exists but cannot be read
    // must not be replaced by a file holding this key alone.
    std::error_code error;
    if (std::filesystem::exists(path_, error) || error) return false;
    bytes.emplace();
  }
  return writeWholeFile(path_, updated(*bytes, section, key, value));
}

ProfileFile settingsFile() { return ProfileFile(programFolderPath() / "Qsystem.ini"); }

}  // namespace qb::platform
