#include "render/line_wrap.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::render {

namespace {

// Tolerance of a fit, as the width test of a whole line has it.
constexpr double kFitTolerance = 0.0000001;

// Byte length of the character at `at`: two for a lead byte with its trail.
size_t characterLength(std::string_view text, size_t at) {
  return platform::boundedCharacterLength(text, at);
}

// One cluster of a line (a character, or one the font sets with others):
// its bytes, its width, and whether a line may break before it (UAX #14).
struct LineCharacter {
  std::string_view bytes;
  double width = 0;
  bool breakBefore = false;
};

// The line break opportunities of the line's characters, by the rules of
// Unicode Standard Annex #14 for Chinese text (ICU's line break iterator).
void markBreakOpportunities(std::vector<LineCharacter>& characters) {
  icu::UnicodeString text;
  std::vector<int32_t> startOf;  // UTF-16 offset of each character
  startOf.reserve(characters.size());
  for (const LineCharacter& c : characters) {
    startOf.push_back(text.length());
    const QString decoded = platform::toQString(c.bytes);
    text.append(reinterpret_cast<const UChar*>(decoded.utf16()), static_cast<int32_t>(decoded.size()));
  }
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createLineInstance(icu::Locale::getChinese(), status));
  if (U_FAILURE(status) || !breaks) {
    // Without the rules only spaces end words.
    for (size_t i = 1; i < characters.size(); ++i) characters[i].breakBefore = characters[i - 1].bytes == " ";
    return;
  }
  breaks->setText(text);
  size_t next = 0;
  for (int32_t at = breaks->first(); at != icu::BreakIterator::DONE; at = breaks->next()) {
    while (next < startOf.size() && startOf[next] < at) ++next;
    if (next < startOf.size() && startOf[next] == at && next > 0) characters[next].breakBefore = true;
  }
}

bool lineBreakOnly(std::string_view bytes) {
  return bytes.find_first_not_of("\r\n") == std::string_view::npos;
}

// The line's clusters: a cluster is cut only at a character's start.
std::vector<LineCharacter> measuredCharacters(std::string_view line, const TextWidth& textWidth,
                                              const ClusterStarts& clusterStarts) {
  const std::vector<size_t> starts = clusterStarts(line);
  std::vector<LineCharacter> characters;
  auto next = starts.begin();
  for (size_t at = 0; at < line.size();) {
    while (next != starts.end() && *next <= at) ++next;
    const size_t limit = next == starts.end() ? line.size() : *next;
    size_t end = at + characterLength(line, at);
    while (end < limit) end += characterLength(line, end);
    const std::string_view bytes = line.substr(at, end - at);
    at = end;
    if (lineBreakOnly(bytes)) continue;
    characters.push_back(LineCharacter{bytes, textWidth(bytes), false});
  }
  markBreakOpportunities(characters);
  return characters;
}

// The characters [from, end) measured together, as the piece is drawn: the
// letters of a joining script take their joined forms there, narrower (or
// wider) than the sum of the letters measured alone.
double spanWidth(const std::vector<LineCharacter>& characters, size_t from, size_t end,
                 const TextWidth& textWidth) {
  std::string span;
  for (size_t i = from; i < end; ++i) span.append(characters[i].bytes);
  return textWidth(span);
}

// One past the last character of the longest span from `from` that fits:
// the sum of the characters' own widths guesses it, the width of the span
// as a whole decides. Where a character's width is its width in the line
// (hanzi, Latin), the guess stands and costs two measurements.
size_t fillingEnd(const std::vector<LineCharacter>& characters, size_t from, double width,
                  const TextWidth& textWidth) {
  const auto fits = [&](size_t end) {
    return spanWidth(characters, from, end, textWidth) - width <= kFitTolerance;
  };
  double filled = 0;
  size_t end = from;
  while (end < characters.size() && filled + characters[end].width - width <= kFitTolerance)
    filled += characters[end++].width;
  if (end > from && !fits(end)) {
    do --end;
    while (end > from && !fits(end));
    return end;
  }
  while (end < characters.size() && fits(end + 1)) ++end;
  return end;
}

// Where the piece that starts at `from` ends (one past its last character).
size_t pieceEnd(const std::vector<LineCharacter>& characters, size_t from, double width,
                const TextWidth& textWidth) {
  const size_t end = fillingEnd(characters, from, width, textWidth);
  if (end == characters.size()) return end;
  // Not even one character fits: it is a piece of its own.
  if (end == from) return from + 1;
  // Full just before a space: not shortened.
  if (characters[end].bytes == " ") return end;
  for (size_t at = end; at > from; --at)
    if (characters[at].breakBefore) return at;
  return end;
}

}  // namespace

size_t countBytesFittingWidth(std::string_view text, size_t n) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\n') return count + 1;
    if (text[at] == '\r') {
      ++count;
      ++at;
      continue;
    }
    const size_t length = characterLength(text, at);
    if (count + length > n) break;
    count += length;
    at += length;
  }
  return count;
}

std::string stripLineBreaks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n') out.push_back(c);
  return out;
}

std::vector<std::string> breakLineToWidth(std::string_view line, double width, const TextWidth& textWidth,
                                          const ClusterStarts& clusterStarts) {
  const std::vector<LineCharacter> characters = measuredCharacters(line, textWidth, clusterStarts);
  std::vector<std::string> pieces;
  for (size_t from = 0; from < characters.size();) {
    const size_t end = pieceEnd(characters, from, width, textWidth);
    std::string piece;
    for (size_t i = from; i < end; ++i) piece.append(characters[i].bytes);
    pieces.push_back(std::move(piece));
    from = end;
  }
  return pieces;
}

void wrapLinesToWidth(std::vector<std::string>& lines, double width, const TextWidth& textWidth,
                      const ClusterStarts& clusterStarts) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (textWidth(line) - width <= kFitTolerance) {
      out.push_back(line);
      continue;
    }
    for (std::string& piece : breakLineToWidth(line, width, textWidth, clusterStarts))
      out.push_back(std::move(piece));
  }
  lines = std::move(out);
}

}  // namespace qb::render
