#include "barcode/twod/maxicode_code_sets.h"

#include <string>

namespace qb::barcode {
namespace {

// Code words that change the set.
constexpr int kShiftB = 59;       // in Code Set A: one character of Code Set B
constexpr int kLatchB = 63;       // in Code Sets A and E
constexpr int kShiftA = 59;       // in Code Set B: one character of Code Set A
constexpr int kTwoShiftA = 56;    // in Code Set B: two characters of Code Set A
constexpr int kThreeShiftA = 57;  // in Code Set B: three characters of Code Set A
constexpr int kLatchAFromB = 63;  // in Code Set B
constexpr int kShiftE = 62;       // in Code Sets A and B
constexpr int kLockE = 62;        // right after Shift E: stay in Code Set E
constexpr int kLatchAFromE = 58;  // in Code Set E

// Code Set A: '"' .. '+' are 34 .. 43, '-' 45, digits 48 .. 57.
// Code Set B punctuation by value.
struct SetBChar {
  char c;
  int value;
};
constexpr SetBChar kSetB[] = {{'{', 32}, {'}', 34}, {'~', 35},  {';', 37}, {'<', 38}, {'=', 39}, {'>', 40},
                              {'?', 41}, {'[', 42}, {'\\', 43}, {']', 44}, {'^', 45}, {'_', 46}, {' ', 47},
                              {',', 48}, {'.', 49}, {'/', 50},  {':', 51}, {'@', 52}, {'!', 53}, {'|', 54}};

int setBValue(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= 28 && c <= 30) return c;
  for (const SetBChar& entry : kSetB)
    if (static_cast<unsigned char>(entry.c) == c) return entry.value;
  return -1;
}

int setAValue(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= '0' && c <= '9') return c;
  if (c == '\r') return 0;
  if (c >= 28 && c <= 30) return c;
  if ((c >= '"' && c <= '+') || c == '-' || c == ' ' || c == ',' || c == '.' || c == '/' || c == ':')
    return c;
  return -1;
}

class MessageEncoder {
 public:
  explicit MessageEncoder(std::string_view text) : text_(text) {}

  bool run() {
    for (size_t i = 0; i < text_.size();) {
      const int sets = setsAt(i);
      if (sets == 0) return false;
      if (sets & set_) {
        put(text_[i], set_);
        ++i;
      } else {
        i += switchFor(i, sets);
      }
    }
    return true;
  }
  // Pads read in Code Set A or B; a message that ends locked in E returns to A first.
  void prepareForPadding(size_t capacity) {
    if (set_ == kMaxiCodeSetE && words.size() < capacity) words.push_back(kLatchAFromE);
  }

  std::vector<int> words;

 private:
  int setsAt(size_t i) const {
    return i < text_.size() ? maxiCodeSets(static_cast<unsigned char>(text_[i])) : 0;
  }
  void put(char c, int set) { words.push_back(maxiCodeValue(static_cast<unsigned char>(c), set)); }

  // Consecutive characters from i that Code Set A holds.
  size_t runInA(size_t i) const {
    size_t n = 0;
    while (setsAt(i + n) & kMaxiCodeSetA) ++n;
    return n;
  }

  // Writes the character at i, which the current set does not hold, with a
  // shift or a latch; returns the characters written.
  size_t switchFor(size_t i, int sets) {
    const bool nextSame = (setsAt(i + 1) & sets) != 0;
    if (sets & kMaxiCodeSetE) {
      words.push_back(kShiftE);
      if (nextSame) {
        words.push_back(kLockE);
        set_ = kMaxiCodeSetE;
      }
      put(text_[i], kMaxiCodeSetE);
      return 1;
    }
    if (set_ == kMaxiCodeSetE) {
      const int target = (sets & kMaxiCodeSetA) ? kMaxiCodeSetA : kMaxiCodeSetB;
      words.push_back(target == kMaxiCodeSetA ? kLatchAFromE : kLatchB);
      set_ = target;
      put(text_[i], target);
      return 1;
    }
    if (set_ == kMaxiCodeSetA) {  // a Code Set B character
      words.push_back(nextSame ? kLatchB : kShiftB);
      if (nextSame) set_ = kMaxiCodeSetB;
      put(text_[i], kMaxiCodeSetB);
      return 1;
    }
    // In Code Set B, a run of Code Set A characters.
    const size_t run = runInA(i);
    if (run >= 4) {
      words.push_back(kLatchAFromB);
      set_ = kMaxiCodeSetA;
      put(text_[i], kMaxiCodeSetA);
      return 1;
    }
    words.push_back(run == 3 ? kThreeShiftA : run == 2 ? kTwoShiftA : kShiftA);
    for (size_t k = 0; k < run; ++k) put(text_[i + k], kMaxiCodeSetA);
    return run;
  }

  std::string_view text_;
  int set_ = kMaxiCodeSetA;
};

}  // namespace

int maxiCodeSets(unsigned char byte) {
  int sets = 0;
  if (setAValue(byte) >= 0) sets |= kMaxiCodeSetA;
  if (setBValue(byte) >= 0) sets |= kMaxiCodeSetB;
  if (byte == 4 || byte == 9 || byte == 10) sets |= kMaxiCodeSetE;
  return sets;
}

int maxiCodeValue(unsigned char byte, int set) {
  if (set == kMaxiCodeSetA) return setAValue(byte);
  if (set == kMaxiCodeSetB) return setBValue(byte);
  return byte;  // Code Set E: EOT, tab and line feed keep their codes
}

std::optional<std::vector<int>> encodeMaxiCodeMessage(std::string_view message, size_t capacity) {
  MessageEncoder encoder(message);
  if (!encoder.run()) return std::nullopt;
  encoder.prepareForPadding(capacity);
  if (encoder.words.size() > capacity) return std::nullopt;
  return std::move(encoder.words);
}

}  // namespace qb::barcode
