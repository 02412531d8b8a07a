/*
 * Turns a text into MicroPDF417 data code words in two stages. microPdf417Blocks sorts the bytes
 * into runs of text, byte and numeric mode and recasts short runs to suit their neighbours.
 * microPdf417DataWords then cuts the text along the block lengths and compacts the pieces in
 * order, with text pieces passing through microPdf417TextValues, which tracks the sub-mode.
 * Recasting and joining never change the sum of the lengths, so the blocks cover the text without
 * gaps.
 */
#include "barcode/twod/micro_pdf417_blocks.h"

#include "barcode/twod/pdf417_compaction.h"

namespace qb::barcode {
namespace {

using Blocks = std::vector<MicroPdf417Block>;

int byteMode(unsigned char c) {
  if (c >= '0' && c <= '9') return kLatchNumeric;
  // Tested before the range below 32, which would otherwise make these three control characters
  // bytes.
  if (c == 9 || c == 10 || c == 13) return kLatchText;
  if (c < 32 || c >= 127) return kLatchByte;
  return kLatchText;
}

// Needed after each smoothing pass, which changes modes but leaves the block list as it is. For
// "AB123CD" the lengths 2, 3, 2 all end up as text and become one block of 7.
void joinEqualNeighbours(Blocks& blocks) {
  Blocks joined;
  for (const MicroPdf417Block& b : blocks) {
    if (!joined.empty() && joined.back().mode == b.mode)
      joined.back().length += b.length;
    else
      joined.push_back(b);
  }
  blocks = std::move(joined);
}

// Short digit runs go with their neighbours.
void smoothNumericBlocks(Blocks& b) {
  const size_t n = b.size();
  // Neighbouring blocks differ in mode on entry, so a numeric block has only text or byte beside
  // it, and this pass leaves those alone. A lone block stays numeric however short it is.
  for (size_t i = 0; i < n && n > 1; ++i) {
    if (b[i].mode != kLatchNumeric) continue;
    const int len = b[i].length;
    if (i == 0) {
      if (b[1].mode == kLatchText && len < 8)
        b[i].mode = kLatchText;
      else if (b[1].mode == kLatchByte && len == 1)
        b[i].mode = kLatchByte;
    } else if (i == n - 1) {
      if (b[i - 1].mode == kLatchText && len < 7)
        b[i].mode = kLatchText;
      else if (b[i - 1].mode == kLatchByte && len == 1)
        b[i].mode = kLatchByte;
    } else {
      const int before = b[i - 1].mode, after = b[i + 1].mode;
      if (before == kLatchByte && after == kLatchByte && len < 4)
        b[i].mode = kLatchByte;
      else if (before == kLatchByte && after == kLatchText && len < 4)
        b[i].mode = kLatchText;
      else if (before == kLatchText && after == kLatchByte && len < 5)
        b[i].mode = kLatchText;
      else if (before == kLatchText && after == kLatchText && len < 8)
        b[i].mode = kLatchText;
    }
  }
}

// Short text between bytes goes with the bytes.
void smoothTextBlocks(Blocks& b) {
  const size_t n = b.size();
  // Starts at 1, so a text block at the very beginning stays text even when bytes follow.
  for (size_t i = 1; i < n; ++i) {
    if (b[i].mode != kLatchText) continue;
    const bool byteBefore = b[i - 1].mode == kLatchByte;
    if (i == n - 1) {
      if (byteBefore && b[i].length == 1) b[i].mode = kLatchByte;
      continue;
    }
    const bool byteAfter = b[i + 1].mode == kLatchByte;
    // Bytes on both sides absorb up to four characters; with a numeric block on one side only up
    // to two.
    if ((byteBefore && byteAfter && b[i].length < 5) || (byteBefore != byteAfter && b[i].length < 3))
      b[i].mode = kLatchByte;
  }
}

// The sub-mode a latch goes to: of the possible ones Alpha before Lower
// before Mixed before Punctuation.
int latchTarget(int modes) {
  for (int mode : {kAlpha, kLower, kMixed, kPunctuation})
    if (modes & mode) return mode;
  return kAlpha;
}

// The values that switch sub-mode, some by way of another: Lower reaches Alpha through Mixed as
// 28, 28. The two modes must differ, which holds because the caller latches only when the current
// mode lacks the character.
std::vector<int> latchWords(int from, int to) {
  switch (from) {
    case kAlpha:
      return to == kLower   ? std::vector<int>{27}
             : to == kMixed ? std::vector<int>{28}
                            : std::vector<int>{28, 25};
    case kLower:
      return to == kAlpha   ? std::vector<int>{28, 28}
             : to == kMixed ? std::vector<int>{28}
                            : std::vector<int>{28, 25};
    case kMixed:
      return to == kAlpha ? std::vector<int>{28} : to == kLower ? std::vector<int>{27} : std::vector<int>{25};
    default:
      return to == kAlpha   ? std::vector<int>{29}
             : to == kLower ? std::vector<int>{29, 27}
                            : std::vector<int>{29, 28};
  }
}

}  // namespace

std::vector<MicroPdf417Block> microPdf417Blocks(std::string_view text) {
  Blocks blocks;
  for (unsigned char c : text) {
    int mode = byteMode(c);
    if (!blocks.empty() && blocks.back().mode == mode) {
      ++blocks.back().length;
    } else {
      // The limit counts blocks before smoothing, so a text can be refused even if joining would
      // have brought it below the limit.
      if (blocks.size() == kMicroPdf417MaxBlocks) return {};
      blocks.push_back({1, mode});
    }
  }
  smoothNumericBlocks(blocks);
  joinEqualNeighbours(blocks);
  smoothTextBlocks(blocks);
  joinEqualNeighbours(blocks);
  return blocks;
}

std::vector<int> microPdf417TextValues(std::string_view block) {
  std::vector<int> values;
  int mode = kAlpha;
  for (size_t i = 0; i < block.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(block[i]);
    const int modes = textSubModes(c);
    if (modes & mode) {
      values.push_back(textValue(c, mode));
      continue;
    }
    const bool last = i + 1 == block.size();
    const int nextModes = last ? 0 : textSubModes(static_cast<unsigned char>(block[i + 1]));
    // A shift serves one character and leaves the sub-mode unchanged, so it is tried only when the
    // next character could not share a latch with this one.
    if (last || (modes & nextModes) == 0) {
      if (mode == kLower && (modes & kAlpha)) {
        values.insert(values.end(), {27, textValue(c, kAlpha)});
        continue;
      }
      // Value 29 shifts to Punctuation from the other three sub-modes. The current mode cannot be
      // Punctuation here, as the character would have been written above.
      if (modes & kPunctuation) {
        values.insert(values.end(), {29, textValue(c, kPunctuation)});
        continue;
      }
    }
    // Prefers a sub-mode that also holds the next character. "Ab" gives 0, then latch 27 and 1,
    // and the padding below makes it 0, 27, 1, 29.
    const int shared = modes & nextModes;
    const int target = latchTarget(shared ? shared : modes);
    std::vector<int> latch = latchWords(mode, target);
    values.insert(values.end(), latch.begin(), latch.end());
    mode = target;
    values.push_back(textValue(c, mode));
  }
  // Values are packed in pairs and packTextValues drops an unpaired last one; a closing 29 adds no
  // character.
  if (values.size() % 2) values.push_back(29);
  return values;
}

std::optional<std::vector<int>> microPdf417DataWords(std::string_view text) {
  const Blocks blocks = microPdf417Blocks(text);
  // An empty list means too many blocks only if there was text; an empty text gives an empty word
  // list instead.
  if (blocks.empty() && !text.empty()) return std::nullopt;
  std::vector<int> words;
  size_t at = 0;
  for (size_t k = 0; k < blocks.size(); ++k) {
    std::string_view part = text.substr(at, static_cast<size_t>(blocks[k].length));
    at += part.size();
    if (blocks[k].mode == kLatchText) {
      if (k > 0) words.push_back(kLatchText);
      packTextValues(microPdf417TextValues(part), words);
    } else if (blocks[k].mode == kLatchByte && part.size() == 1) {
      words.insert(words.end(), {kShiftByte, static_cast<unsigned char>(part[0])});
    } else if (blocks[k].mode == kLatchByte) {
      // The latch tells the reader whether the bytes divide into groups of six or leave single
      // ones at the end. Six bytes take five words after the latch, seven take six.
      words.push_back(part.size() % 6 == 0 ? kLatchByteSix : kLatchByte);
      appendByteCompaction(part, words);
    } else {
      words.push_back(kLatchNumeric);
      appendNumericCompaction(part, words);
    }
  }
  return words;
}

}  // namespace qb::barcode
