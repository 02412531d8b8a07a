#include "barcode/twod/pdf417_segmentation.h"

#include <functional>

#include "barcode/twod/pdf417_compaction.h"

namespace qb::barcode {
namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isTextByte(unsigned char c) { return (c >= 32 && c <= 126) || c == 9 || c == 10 || c == 13; }

using Segments = std::vector<Pdf417Segment>;

void cutTextAndBytes(std::string_view text, size_t from, size_t to, Segments& out) {
  size_t i = from;
  while (i < to) {
    bool text_ = isTextByte(static_cast<unsigned char>(text[i]));
    size_t j = i + 1;
    while (j < to && isTextByte(static_cast<unsigned char>(text[j])) == text_) ++j;
    out.push_back({text_ ? 'T' : 'B', i, j - i});
    i = j;
  }
}

Segments initialSegments(std::string_view text) {
  Segments out;
  size_t pending = 0;  // start of the stretch not yet cut
  size_t i = 0;
  while (i < text.size()) {
    if (!isDigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text.size() && isDigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j - i >= 13) {
      cutTextAndBytes(text, pending, i, out);
      out.push_back({'N', i, j - i});
      pending = j;
    }
    i = j;
  }
  cutTextAndBytes(text, pending, text.size(), out);
  return out;
}

void mergeRange(Segments& segments, size_t first, size_t last, char kind) {
  Pdf417Segment merged{kind, segments[first].start, 0};
  for (size_t k = first; k <= last; ++k) merged.length += segments[k].length;
  segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(first + 1),
                 segments.begin() + static_cast<std::ptrdiff_t>(last + 1));
  segments[first] = merged;
}

// Applies `step` to the first segment where it finds a merge, restarting from
// the first segment after every merge, until nothing changes.
void repeatMerges(Segments& segments, const std::function<bool(Segments&, size_t)>& step) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (size_t i = 0; i < segments.size() && !changed; ++i) changed = step(segments, i);
  }
}

bool mergeLoneByteIntoText(Segments& s, size_t i) {
  if (i == 0 || i + 1 >= s.size()) return false;
  if (s[i].kind != 'B' || s[i].length != 1 || s[i - 1].kind != 'T' || s[i + 1].kind != 'T') return false;
  if (s[i - 1].length + s[i + 1].length < 3) return false;
  mergeRange(s, i - 1, i + 1, 'T');
  return true;
}

// A segment of kind `kind` absorbs the neighbours that `absorbable` accepts.
bool absorbNeighbours(Segments& s, size_t i, char kind,
                      const std::function<bool(const Pdf417Segment&)>& absorbable) {
  if (s[i].kind != kind) return false;
  bool left = i > 0 && absorbable(s[i - 1]);
  bool right = i + 1 < s.size() && absorbable(s[i + 1]);
  if (!left && !right) return false;
  mergeRange(s, left ? i - 1 : i, right ? i + 1 : i, kind);
  return true;
}

bool longTextAbsorbs(Segments& s, size_t i) {
  if (s[i].length < 5) return false;
  return absorbNeighbours(
      s, i, 'T', [](const Pdf417Segment& n) { return n.kind == 'T' || (n.kind == 'B' && n.length == 1); });
}

bool byteAbsorbs(Segments& s, size_t i) {
  return absorbNeighbours(
      s, i, 'B', [](const Pdf417Segment& n) { return n.kind == 'B' || (n.kind == 'T' && n.length < 5); });
}

// Is the value list plus what is already written beyond the symbol's room?
bool beyondRoom(size_t words, size_t sofar) { return words + sofar >= 927; }

}  // namespace

std::vector<Pdf417Segment> segmentPdf417Text(std::string_view text) {
  Segments segments = initialSegments(text);
  repeatMerges(segments, mergeLoneByteIntoText);
  repeatMerges(segments, longTextAbsorbs);
  repeatMerges(segments, byteAbsorbs);
  if (segments.size() == 1 && segments[0].kind == 'T' && segments[0].length >= 8) {
    bool digits = true;
    for (char c : text.substr(segments[0].start, segments[0].length)) digits = digits && isDigit(c);
    if (digits) segments[0].kind = 'N';
  }
  return segments;
}

std::vector<int> pdf417TextValues(std::string_view segment) {
  std::vector<int> values;
  int mode = kAlpha;
  auto modesAt = [&](size_t k) { return k < segment.size() ? textSubModes(segment[k]) : 0; };
  for (size_t i = 0; i < segment.size();) {
    unsigned char c = static_cast<unsigned char>(segment[i]);
    int modes = textSubModes(c);
    bool nextTwoPunct = (modesAt(i + 1) & kPunctuation) && (modesAt(i + 2) & kPunctuation);
    if (modes & mode) {
      values.push_back(textValue(c, mode));
    } else if (modes == 0) {
      if (values.size() % 2) {
        values.push_back(29);
        if (mode == kPunctuation) mode = kAlpha;
      }
      values.push_back(kShiftByte);
      values.push_back(c);
    } else if (mode == kPunctuation) {
      values.push_back(29);
      mode = kAlpha;
      continue;  // the same character again, now from Alpha
    } else {
      // Latches and shifts out of Alpha, Lower or Mixed.
      auto latch = [&](std::initializer_list<int> words, int to) {
        values.insert(values.end(), words);
        mode = to;
        values.push_back(textValue(c, to));
      };
      auto shift = [&](int word, int to) {
        values.push_back(word);
        values.push_back(textValue(c, to));
      };
      if (mode == kAlpha && (modes & kLower))
        latch({27}, kLower);
      else if (mode == kLower && (modes & kAlpha)) {
        if ((modesAt(i + 1) & kAlpha) && (modesAt(i + 2) & kAlpha))
          latch({28, 28}, kAlpha);
        else
          shift(27, kAlpha);
      } else if (mode == kMixed && (modes & kLower))
        latch({27}, kLower);
      else if (mode == kMixed && (modes & kAlpha))
        latch({28}, kAlpha);
      else if (mode != kMixed && (modes & kMixed))
        latch({28}, kMixed);
      else if (nextTwoPunct)
        mode == kMixed ? latch({25}, kPunctuation) : latch({28, 25}, kPunctuation);
      else
        shift(29, kPunctuation);
    }
    ++i;
  }
  if (values.size() % 2) values.push_back(29);
  return values;
}

Pdf417DataWords compactPdf417Text(std::string_view text) {
  Pdf417DataWords out;
  std::vector<int>& cw = out.codewords;
  const Segments segments = segmentPdf417Text(text);
  for (size_t k = 0; k < segments.size(); ++k) {
    std::string_view part = text.substr(segments[k].start, segments[k].length);
    size_t n = part.size();
    if (segments[k].kind == 'B') {
      if ((n / 6) * 5 + n % 6 + cw.size() > 926) return out.tooBig = true, out;
      cw.push_back(n % 6 == 0 ? kLatchByteSix : kLatchByte);
      appendByteCompaction(part, cw);
    } else if (segments[k].kind == 'N') {
      size_t words = 15 * (n / 44) + (n % 44 ? (n % 44) / 3 + 1 : 0);
      if (beyondRoom(words, cw.size())) return out.tooBig = true, out;
      cw.push_back(kLatchNumeric);
      appendNumericCompaction(part, cw);
    } else {
      std::vector<int> values = pdf417TextValues(part);
      size_t shifts = 0;
      for (size_t i = 0; i < values.size(); i += 2) shifts += values[i] == kShiftByte;
      if (beyondRoom(values.size() / 2 + shifts, cw.size())) return out.tooBig = true, out;
      if (k > 0) cw.push_back(kLatchText);
      packTextValues(values, cw);
    }
  }
  return out;
}

}  // namespace qb::barcode
