#include "data/db/number_format_code.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/numbers.h"

namespace qb::data::db {

namespace {

using Kind = FormatToken::Kind;

constexpr std::size_t kMaxSections = 4;
// Spreadsheets take codes of up to 255 characters: a longer code is none of
// theirs (and would cost out of proportion to read).
constexpr std::size_t kMostCodeBytes = 1024;

// The General format as spreadsheets of several languages write it.
constexpr std::array<std::string_view, 3> kGeneralWords = {"General", "G/通用格式", "G/標準"};

// The colours of a section as English spreadsheets write them and as
// Chinese ones do; neither changes the text a cell shows.
constexpr std::array<std::string_view, 16> kColours = {"black", "blue",   "cyan", "green", "magenta", "red",
                                                       "white", "yellow", "黑色", "蓝色",  "青色",    "绿色",
                                                       "洋红",  "红色",   "白色", "黄色"};
constexpr std::array<std::string_view, 2> kPaletteWords = {"color", "颜色"};
constexpr int kPaletteColours = 56;  // [Color1] … [Color56], [颜色1] … [颜色56]

// What the system's long date and its time show in a Chinese (PRC) locale:
// [$-F800] and [$-x-sysdate] stand for the first, [$-F400] and
// [$-x-systime] for the second.
constexpr std::string_view kSystemLongDate = "yyyy\"年\"m\"月\"d\"日\"";
constexpr std::string_view kSystemTime = "h:mm:ss";
constexpr std::uint32_t kSystemLongDateId = 0xF800, kSystemTimeId = 0xF400;

// The calendar of a locale id (its third byte): the Gregorian ones read.
bool gregorianCalendar(std::uint32_t lcid) {
  const std::uint32_t calendar = (lcid >> 16) & 0xFF;
  return calendar <= 0x02 || (calendar >= 0x09 && calendar <= 0x0C);
}

constexpr std::uint32_t kChineseLanguage = 0x04;  // the primary language of zh-CN, zh-TW, zh-HK, …

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

bool startsWithNoCase(std::string_view s, std::string_view word) {
  return s.size() >= word.size() && lowered(s.substr(0, word.size())) == lowered(word);
}

// The sections of a code, split at ";" outside quotes, brackets and escapes;
// nothing when a quote or a bracket stays open.
std::optional<std::vector<std::string_view>> splitSections(std::string_view code) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  bool quoted = false, bracket = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"' && !bracket) quoted = !quoted;
    if (quoted) continue;
    if ((c == '\\' || c == '_' || c == '*') && !bracket) {
      ++i;
    } else if (c == '[') {
      bracket = true;
    } else if (c == ']') {
      bracket = false;
    } else if (c == ';' && !bracket) {
      out.push_back(code.substr(start, i - start));
      start = i + 1;
    }
  }
  if (quoted || bracket) return std::nullopt;
  out.push_back(code.substr(start));
  return out;
}

std::optional<FormatCondition> readCondition(std::string_view s) {
  static constexpr std::pair<std::string_view, FormatCondition::Op> kOps[] = {
      {"<=", FormatCondition::Op::LessEqual}, {">=", FormatCondition::Op::GreaterEqual},
      {"<>", FormatCondition::Op::NotEqual},  {"<", FormatCondition::Op::Less},
      {">", FormatCondition::Op::Greater},    {"=", FormatCondition::Op::Equal}};
  for (const auto& [text, op] : kOps) {
    if (!s.starts_with(text)) continue;
    const std::optional<double> bound = platform::wholeDecimalValue(s.substr(text.size()));
    if (!bound) return std::nullopt;
    return FormatCondition{op, *bound};
  }
  return std::nullopt;
}

class SectionReader {
 public:
  explicit SectionReader(FormatSection& into) : s_(into) {}

  // Reads `text` into the section; false when it does not read.
  bool read(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      const std::optional<std::size_t> used = token(text.substr(i));
      if (!used) return false;
      i += *used;
    }
    return true;
  }

  // The system's date or time code that stands for the section, if it
  // named one; empty otherwise.
  std::string_view systemFormat() const { return systemFormat_; }

 private:
  void literal(std::string_view text) {
    if (!s_.tokens.empty() && s_.tokens.back().kind == Kind::Literal)
      s_.tokens.back().text += text;
    else
      s_.tokens.push_back({Kind::Literal, std::string(text)});
  }
  void add(Kind kind, std::string_view text) { s_.tokens.push_back({kind, std::string(text)}); }
  void date(char unit, int count, bool elapsed, std::string_view text) {
    s_.tokens.push_back({Kind::Date, std::string(text), unit, count, elapsed});
  }

  // The characters one token takes at the start of `s`; nothing when they
  // do not read.
  std::optional<std::size_t> token(std::string_view s) {
    const char c = s[0];
    const char l = lower(c);
    if (c == '"') {
      const std::size_t end = s.find('"', 1);
      if (end == std::string_view::npos) return std::nullopt;
      literal(s.substr(1, end - 1));
      return end + 1;
    }
    if ((c == '\\' || c == '_' || c == '*') && s.size() < 2) return std::nullopt;
    if (c == '\\' || c == '_' || c == '*') {
      const std::size_t width = characterWidth(s.substr(1));
      if (c == '\\') literal(s.substr(1, width));
      if (c == '_') literal(" ");  // the width of that character: a blank
      return 1 + width;            // "*": a fill to the cell's width, nothing in a value's text
    }
    if (c == '[') return bracket(s);
    for (std::string_view word : kGeneralWords)
      if (startsWithNoCase(s, word)) {
        add(Kind::General, s.substr(0, word.size()));
        return word.size();
      }
    if (c == '0' || c == '#' || c == '?') {
      add(Kind::Digit, s.substr(0, 1));
      return 1;
    }
    if (c == '.' || c == ',' || c == '%' || c == '/' || c == '@') {
      add(c == '.'   ? Kind::Point
          : c == ',' ? Kind::Comma
          : c == '%' ? Kind::Percent
          : c == '/' ? Kind::Slash
                     : Kind::Text,
          s.substr(0, 1));
      return 1;
    }
    if (l == 'e' && s.size() >= 2 && (s[1] == '+' || s[1] == '-')) {
      add(Kind::Exponent, s.substr(0, 2));
      return 2;
    }
    if (const std::optional<std::size_t> used = amPm(s)) return used;
    if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's' || l == 'e' || l == 'a')
      return dateRun(s, l);
    if (l == 'g') return std::nullopt;  // era names: no Gregorian date shows them
    if (l == 'b' && s.size() >= 2 && (s[1] == '1' || s[1] == '2'))
      return s[1] == '1' ? std::optional<std::size_t>(2) : std::nullopt;  // B1 Gregorian, B2 Hijri
    const std::size_t width = characterWidth(s);
    literal(s.substr(0, width));
    return width;
  }

  std::optional<std::size_t> amPm(std::string_view s) {
    for (std::string_view word : {"AM/PM", "am/pm", "A/P", "a/p", "上午/下午"})
      if (s.starts_with(word)) {
        add(Kind::AmPm, word);
        return word.size();
      }
    return std::nullopt;
  }

  std::size_t dateRun(std::string_view s, char l) {
    std::size_t n = 1;
    while (n < s.size() && lower(s[n]) == l) ++n;
    if (l == 'a' && n < 3) {  // "a" alone is a letter, "aaa" the weekday
      literal(s.substr(0, n));
      return n;
    }
    date(l, int(n), false, s.substr(0, n));
    return n;
  }

  std::optional<std::size_t> bracket(std::string_view s) {
    const std::size_t end = s.find(']');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view inside = s.substr(1, end - 1);
    const std::string low = lowered(inside);
    const bool ok = !inside.empty() && (elapsed(inside) || condition(inside) || locale(inside) || tag(low));
    return ok ? std::optional<std::size_t>(end + 1) : std::nullopt;
  }

  bool elapsed(std::string_view inside) {
    const char l = lower(inside[0]);
    if (l != 'h' && l != 'm' && l != 's') return false;
    if (!std::all_of(inside.begin(), inside.end(), [l](char c) { return lower(c) == l; })) return false;
    date(l, int(inside.size()), true, inside);
    return true;
  }

  bool condition(std::string_view inside) {
    if (inside[0] != '<' && inside[0] != '>' && inside[0] != '=') return false;
    s_.condition = readCondition(inside);
    return s_.condition.has_value();
  }

  // [$text-id]: a currency or other text shown, a locale id in hex (or the
  // system's date and time); [$text] alone, [$-id] alone.
  bool locale(std::string_view inside) {
    if (inside[0] != '$') return false;
    const std::size_t dash = inside.find('-');
    literal(inside.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1));
    if (dash == std::string_view::npos) return true;
    const std::string id = lowered(inside.substr(dash + 1));
    if (id == "x-sysdate" || id == "x-systime")
      return system(id == "x-sysdate" ? kSystemLongDate : kSystemTime);
    char* stop = nullptr;
    const unsigned long lcid = std::strtoul(id.c_str(), &stop, 16);
    if (id.empty() || *stop != '\0') return localeName(id);
    if (lcid == kSystemLongDateId || lcid == kSystemTimeId)
      return system(lcid == kSystemLongDateId ? kSystemLongDate : kSystemTime);
    if (!gregorianCalendar(std::uint32_t(lcid))) return false;
    s_.locale = (lcid & 0xFF) == kChineseLanguage ? FormatLocale::Chinese : FormatLocale::English;
    return true;
  }

  // A locale by its name (zh-CN, zh-Hans-CN, en-US): Chinese ones name
  // months and weekdays in Chinese.
  bool localeName(const std::string& name) {
    if (name.find('-') == std::string::npos) return false;
    s_.locale = name.starts_with("zh-") ? FormatLocale::Chinese : FormatLocale::English;
    return true;
  }

  // The system's date or time in place of what the section writes after it.
  bool system(std::string_view code) {
    s_.locale = FormatLocale::Chinese;
    systemFormat_ = code;
    return true;
  }

  bool tag(const std::string& low) {
    if (low.size() == 6 && low.starts_with("dbnum") && low[5] >= '1' && low[5] <= '3') {
      s_.chineseNumerals = low[5] - '0';
      return true;
    }
    if (std::find(kColours.begin(), kColours.end(), low) != kColours.end()) return true;
    for (std::string_view word : kPaletteWords) {
      if (!low.starts_with(word) || low.size() == word.size()) continue;
      const std::string_view number = std::string_view(low).substr(word.size());
      if (number.find_first_not_of("0123456789") != std::string_view::npos) return false;
      const int n = std::atoi(number.data());
      return n >= 1 && n <= kPaletteColours;
    }
    return false;
  }

  // The bytes of the UTF-8 character at the start of `s`.
  static std::size_t characterWidth(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t width = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(width, s.size());
  }

 private:
  FormatSection& s_;
  std::string_view systemFormat_;
};

// Date codes and digit placeholders do not mix, except the decimals of
// seconds (ss.00).
bool consistent(const FormatSection& s) {
  if (!s.has(Kind::Date)) return true;
  bool afterPoint = false;
  for (const FormatToken& t : s.tokens) {
    if (t.kind == Kind::Point)
      afterPoint = true;
    else if (t.kind == Kind::Digit && !(afterPoint && t.text == "0"))
      return false;
    else if (t.kind != Kind::Digit)
      afterPoint = false;
    if (t.kind == Kind::Exponent || t.kind == Kind::Percent || t.kind == Kind::General) return false;
  }
  return true;
}

}  // namespace

bool FormatCondition::holds(double value) const {
  switch (op) {
    case Op::Less:
      return value < bound;
    case Op::LessEqual:
      return value <= bound;
    case Op::Greater:
      return value > bound;
    case Op::GreaterEqual:
      return value >= bound;
    case Op::Equal:
      return value == bound;
    case Op::NotEqual:
      return value != bound;
  }
  return false;
}

bool FormatCondition::negativeOnly() const { return (op == Op::Less || op == Op::LessEqual) && bound == 0.0; }

bool FormatSection::has(FormatToken::Kind kind) const {
  return std::any_of(tokens.begin(), tokens.end(), [kind](const FormatToken& t) { return t.kind == kind; });
}

std::optional<std::vector<FormatSection>> readFormatCode(std::string_view code) {
  if (code.size() > kMostCodeBytes) return std::nullopt;
  const std::optional<std::vector<std::string_view>> parts = splitSections(code);
  if (!parts || parts->size() > kMaxSections) return std::nullopt;
  std::vector<FormatSection> sections;
  for (std::string_view part : *parts) {
    FormatSection section;
    SectionReader reader(section);
    if (!reader.read(part)) return std::nullopt;
    if (!reader.systemFormat().empty()) {
      FormatSection system;
      SectionReader(system).read(reader.systemFormat());
      section.tokens = std::move(system.tokens);
    }
    if (!consistent(section)) return std::nullopt;
    sections.push_back(std::move(section));
  }
  return sections;
}

}  // namespace qb::data::db
