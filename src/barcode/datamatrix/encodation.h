#pragma once
// ECC 200 data codewords of a GS1 Data Matrix symbol (ISO/IEC 16022): the
// leading FNC1, the ECI announcement, the six encodations chosen by the
// look-ahead, Base 256 length fields and randomising, the end of data once the
// symbol size is known, and the pad codewords.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qb::barcode {

// Encodation codes, also the answers of the look-ahead.
enum class DmEncodation { Ascii = 1, C40 = 2, Text = 3, X12 = 4, Edifact = 5, Base256 = 6 };

struct DmEncodeOptions {
  bool gs1 = true;  // byte '[' is the GS1 separator FNC1 and the stream starts with FNC1
  int eci = 0;      // 0 or 3: none; above 3: announced after the FNC1
};

// The data codewords before the symbol size is chosen.
struct DmCodewordStream {
  std::vector<uint8_t> codewords;
  DmEncodation encodation = DmEncodation::Ascii;  // in force at the end of the data
  std::vector<int> pending;                       // C40, Text, X12 or EDIFACT values not yet written
  bool gs1 = true;
  // Index of an EDIFACT unlatch that left a group with no value in it just
  // before the data ended; -1 when there is none. See finishDataMatrixEncodation.
  int loneEdifactUnlatch = -1;
};

// The longest data codeword stream of any symbol (144 x 144).
inline constexpr int kDmMaxDataCodewords = 1558;

// Nothing when the stream grew past kDmMaxDataCodewords.
std::optional<DmCodewordStream> encodeDataMatrixCodewords(std::string_view data,
                                                          const DmEncodeOptions& options);

// The encodation that the look-ahead picks at `position` (ISO/IEC 16022 Annex P).
DmEncodation chooseDataMatrixEncodation(std::string_view data, size_t position, DmEncodation inForce,
                                        bool gs1);

// Ends the encodation in force, given the codewords that the chosen size
// leaves after the stream; the result may be longer than the size holds.
std::vector<uint8_t> finishDataMatrixEncodation(const DmCodewordStream& stream, std::string_view data,
                                                int codewordsLeft);

// Appends `count` pad codewords (first 129, then the 253-state randomised pads).
void padDataMatrixCodewords(std::vector<uint8_t>& codewords, int count);

}  // namespace qb::barcode
