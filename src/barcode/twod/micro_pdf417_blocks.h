#pragma once
// How MicroPDF417 cuts a text into compaction blocks and turns them into data
// code words.

#include <optional>
#include <string_view>
#include <vector>

namespace qb::barcode {

struct MicroPdf417Block {
  int length = 0;
  int mode = 900;  // 900 text, 901 byte, 902 numeric
  bool operator==(const MicroPdf417Block&) const = default;
};

inline constexpr size_t kMicroPdf417MaxBlocks = 1000;

// The blocks of a text; empty for more than kMicroPdf417MaxBlocks.
std::vector<MicroPdf417Block> microPdf417Blocks(std::string_view text);

// The text compaction values of one text block (before packing).
std::vector<int> microPdf417TextValues(std::string_view block);

// The data code words, or nothing when the text needs too many blocks.
std::optional<std::vector<int>> microPdf417DataWords(std::string_view text);

}  // namespace qb::barcode
