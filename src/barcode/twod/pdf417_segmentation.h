#pragma once
// How PDF417 cuts a text into compaction segments and turns them into data
// code words (text, numeric and byte compaction).

#include <string_view>
#include <vector>

namespace qb::barcode {

struct Pdf417Segment {
  char kind = 'T';  // 'T' text, 'N' numeric, 'B' byte compaction
  size_t start = 0;
  size_t length = 0;
  bool operator==(const Pdf417Segment&) const = default;
};

std::vector<Pdf417Segment> segmentPdf417Text(std::string_view text);

// The text compaction values of one segment (before packing), starting in
// Alpha; bytes outside the sub-modes go with a byte shift 913.
std::vector<int> pdf417TextValues(std::string_view segment);

struct Pdf417DataWords {
  // Code word 0 is the place of the length descriptor; data follows.
  std::vector<int> codewords{0};
  bool tooBig = false;  // the data cannot fit any PDF417 symbol
};

Pdf417DataWords compactPdf417Text(std::string_view text);

}  // namespace qb::barcode
