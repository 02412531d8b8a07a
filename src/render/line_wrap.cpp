#include "render/line_wrap.h"

#include "platform/gbk_chars.h"
#include "platform/numbers.h"

namespace qb::render {

namespace {

// Byte length of the character at `at`: two for a lead byte with its trail.
size_t characterLength(std::string_view text, size_t at) {
  return platform::boundedCharacterLength(text, at);
}

// Whether the chunk's last character is a single byte.
bool endsWithSingleByte(std::string_view chunk) {
  size_t at = 0, last = 0;
  while (at < chunk.size()) {
    last = characterLength(chunk, at);
    at += last;
  }
  return last == 1 && static_cast<unsigned char>(chunk.back()) != 0;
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

void wrapLinesToWidth(std::vector<std::string>& lines, double width, double averageCharWidth,
                      const std::function<double(std::string_view)>& textWidth) {
  int32_t chunkSize = platform::truncToInt(width / averageCharWidth);
  if (chunkSize <= 0) chunkSize = 1;
  const size_t c = static_cast<size_t>(chunkSize);
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (textWidth(line) - width <= 0.0000001) {
      out.push_back(line);
      continue;
    }
    std::string_view rest = line;
    while (!rest.empty()) {
      size_t h = countBytesFittingWidth(rest, c);
      // A character wider than the chunk is taken whole, so that the line
      // always gets shorter.
      if (h == 0) h = characterLength(rest, 0);
      std::string_view chunk = rest.substr(0, h);
      const size_t space = chunk.rfind(' ');
      if (h == c && rest.size() > h && rest[h] != ' ' && chunk.back() != ' ' &&
          space != std::string_view::npos && endsWithSingleByte(chunk))
        chunk = chunk.substr(0, space + 1);
      rest.remove_prefix(chunk.size());
      out.push_back(stripLineBreaks(chunk));
    }
  }
  lines = std::move(out);
}

}  // namespace qb::render
