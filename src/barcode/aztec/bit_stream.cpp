#include "barcode/aztec/bit_stream.h"

#include <algorithm>

#include "barcode/aztec/character_tables.h"
#include "barcode/aztec/mode_letters.h"

namespace qb::barcode {
namespace {

struct Code {
  int value;
  int width;
};

class Emitter {
 public:
  Emitter(const AztecStreamOptions& options, std::string& bits) : gs1_(options.gs1), bits_(bits) {}

  void put(Code code) { appendBits(code.value, code.width, bits_); }
  void put(std::initializer_list<Code> codes) {
    for (Code c : codes) put(c);
  }

  // Punct Shift, FLG(n); n = 0 is FNC1, n = 1..6 the digits of an ECI.
  void flag(int n) { put({{0, 5}, {0, 5}, {n, 3}}); }

  void eci(int number) {
    const std::string digits = std::to_string(number);
    flag(static_cast<int>(digits.size()));
    for (char d : digits) put({d - '0' + 2, 4});
  }

  // The codes from mode `cur` to `to`; returns the mode in force afterwards.
  char switchCodes(char cur, char to) {
    const Code d2u{14, 4};
    switch (cur) {
      case kAztecUpper:
        if (to == kAztecLower) put({28, 5});
        if (to == kAztecMixed) put({29, 5});
        if (to == kAztecPunct) put({{29, 5}, {30, 5}});
        if (to == kAztecDigit) put({30, 5});
        if (to == kAztecBinary) put({31, 5});
        if (to == kAztecPunctShift) put({0, 5});
        return cur;
      case kAztecLower:
        if (to == kAztecUpper) put({{30, 5}, d2u});
        if (to == kAztecMixed) put({29, 5});
        if (to == kAztecPunct) put({{29, 5}, {30, 5}});
        if (to == kAztecDigit) put({30, 5});
        if (to == kAztecBinary) put({31, 5});
        if (to == kAztecUpperShift) put({28, 5});
        if (to == kAztecPunctShift) put({0, 5});
        return cur;
      case kAztecMixed:
        if (to == kAztecUpper) put({29, 5});
        if (to == kAztecLower) put({28, 5});
        if (to == kAztecPunct) put({30, 5});
        if (to == kAztecDigit) put({{29, 5}, {30, 5}});
        if (to == kAztecBinary) put({31, 5});
        if (to == kAztecPunctShift) put({0, 5});
        if (to == kAztecUpperShift) {  // no shift of its own: latch
          put({29, 5});
          return kAztecUpper;
        }
        return cur;
      case kAztecPunct:
        if (to == kAztecPunctShift) return cur;  // already in Punct
        put({31, 5});
        if (to == kAztecLower) put({28, 5});
        if (to == kAztecMixed) put({29, 5});
        if (to == kAztecDigit) put({30, 5});
        if (to == kAztecBinary) put({31, 5});
        return to == kAztecBinary || to == kAztecUpperShift ? kAztecUpper : cur;
      default:  // Digit
        if (to == kAztecUpperShift) {
          put({15, 4});
          return cur;
        }
        if (to == kAztecPunctShift) {
          put({0, 4});
          return cur;
        }
        put(d2u);
        if (to == kAztecLower) put({28, 5});
        if (to == kAztecMixed) put({29, 5});
        if (to == kAztecPunct) put({{29, 5}, {30, 5}});
        if (to == kAztecBinary) put({31, 5});
        return to == kAztecBinary ? kAztecUpper : cur;
    }
  }

  void binaryLength(int length) {
    if (length <= 31) {
      put({length, 5});
    } else {
      put({{0, 5}, {length - 31, 11}});
    }
  }

  void character(int c, char letter) {
    switch (letter) {
      case kAztecUpper:
      case kAztecUpperShift:
      case kAztecLower:
        return put({c == ' ' ? 1 : aztecCharValue(static_cast<uint8_t>(c)), 5});
      case kAztecMixed:
        return put({c == ' ' ? 1 : c == '\r' ? 14 : aztecCharValue(static_cast<uint8_t>(c)), 5});
      case kAztecPunct:
      case kAztecPunctShift:
        return punct(c);
      case kAztecDigit:
        return put({c == ' '   ? 1
                    : c == ',' ? 12
                    : c == '.' ? 13
                               : aztecCharValue(static_cast<uint8_t>(c)),
                    4});
      default:
        return put({c, 8});
    }
  }

 private:
  void punct(int c) {
    if (gs1_ && c == '[') return put({{0, 5}, {0, 3}});
    if (c >= kAztecPairCrLf) return put({c - kAztecPairCrLf + 2, 5});
    int value = aztecCharValue(static_cast<uint8_t>(c));
    if (c == '\r') value = 1;
    if (c == ',') value = 17;
    if (c == '.') value = 19;
    put({value, 5});
  }

  bool gs1_;
  std::string& bits_;
};

int binaryRun(const std::vector<char>& letters, size_t k) {
  int run = 0;
  while (k + static_cast<size_t>(run) < letters.size() &&
         letters[k + static_cast<size_t>(run)] == kAztecBinary)
    ++run;
  return run;
}

}  // namespace

void appendBits(int value, int width, std::string& bits) {
  for (int b = width - 1; b >= 0; --b) bits.push_back(((value >> b) & 1) ? '1' : '0');
}

namespace {

// The data by the mode letters the rule passes chose; a binary run longer
// than one shift counts takes further shifts.
void modeStream(std::string_view data, Emitter& out) {
  const AztecReducedText text = chooseAztecModes(data);
  char cur = kAztecUpper;
  int left = 0;  // bytes still to come of the open binary shift
  for (size_t k = 0; k < text.characters.size(); ++k) {
    const char letter = text.letters[k];
    if (letter == kAztecBinary && left > 0) {
      --left;
      out.character(text.characters[k], letter);
      continue;
    }
    if (letter != cur) cur = out.switchCodes(cur, letter);
    if (letter == kAztecBinary) {
      left = std::min(binaryRun(text.letters, k), kAztecLongestBinaryRun) - 1;
      out.binaryLength(left + 1);
    }
    if (letter != kAztecBinary && letter != kAztecUpperShift && letter != kAztecPunctShift) cur = letter;
    out.character(text.characters[k], letter);
  }
}

// Every byte in binary shifts from the upper mode, each as long as a shift
// counts: the shortest form of data that is mostly bytes outside the
// character modes, which the letters' switches and shifts would make
// several bits a byte longer.
void binaryStream(std::string_view data, Emitter& out) {
  for (size_t at = 0; at < data.size();) {
    const size_t run = std::min(data.size() - at, static_cast<size_t>(kAztecLongestBinaryRun));
    out.switchCodes(kAztecUpper, kAztecBinary);
    out.binaryLength(static_cast<int>(run));
    for (size_t i = at; i < at + run; ++i) out.character(static_cast<uint8_t>(data[i]), kAztecBinary);
    at += run;
  }
}

}  // namespace

void buildAztecBitStream(std::string_view data, const AztecStreamOptions& options, std::string& bits) {
  bits.clear();
  Emitter out(options, bits);
  if (options.gs1) out.flag(0);
  if (options.eci != kAztecNoEci && options.eci != 0) out.eci(options.eci);
  const std::string prefix = bits;
  modeStream(data, out);
  // GS1 data keeps its separators as FNC1 flags, which binary shifts cannot carry.
  if (options.gs1) return;
  std::string binary = prefix;
  Emitter binaryOut(options, binary);
  binaryStream(data, binaryOut);
  if (binary.size() < bits.size()) bits = std::move(binary);
}

}  // namespace qb::barcode
