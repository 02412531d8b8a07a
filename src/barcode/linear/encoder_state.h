#pragma once
// The working record that the linear encoders share during one encode:
// `encodeLinearSymbol` makes a fresh one from its arguments for every call
// and hands it back with the result, so encodes may run on several threads at
// once.

#include <string>
#include <vector>

#include "barcode/linear/element_string.h"
#include "barcode/symbology.h"

namespace qb::barcode {

struct Gs1128Text;

// `BarcodeOptions` [7]: the item of the combo "自动", "Auto A", "Auto B".
enum class Code128SetMode { Automatic = 0, AutoA = 1, AutoB = 2 };

struct LinearEncoderState {
  std::string gs1Layout;    // `Gs1SegmentLayout` of the object being encoded
  std::string workingText;  // the data during an encode, empty in a returned record
  // GS1-128: the element string the working text carries, taken apart
  // once (null in a returned record).
  const Gs1128Text* gs1 = nullptr;
  Symbology symbology{};  // effective code; the Code 128 encoders keep the set in use here
  Code128SetMode code128Mode = Code128SetMode::Automatic;
  std::string pattern;            // the pattern being built
  std::vector<int> symbolValues;  // Code 128 symbol values, start character first
  // Code 39 Extended: the last byte of the working text is a MOD 43 check
  // character, encoded as one Code 39 character rather than as a full-ASCII pair.
  bool rawCheckCharacter = false;
  // Telepen's own working values.
  int telepenChecksum = 0;
  int telepenSplit = 0;
  std::string telepenStart;
  std::string telepenStop;
};

}  // namespace qb::barcode
