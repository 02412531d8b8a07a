#include "barcode/datamatrix/encodation.h"

#include "barcode/datamatrix/c40_text_sets.h"

namespace qb::barcode {
namespace {

constexpr uint8_t kPairBase = 130;
constexpr uint8_t kLatchC40 = 230;
constexpr uint8_t kLatchBase256 = 231;
constexpr uint8_t kFnc1 = 232;
constexpr uint8_t kUpperShift = 235;
constexpr uint8_t kLatchX12 = 238;
constexpr uint8_t kLatchText = 239;
constexpr uint8_t kLatchEdifact = 240;
constexpr uint8_t kEciAnnouncement = 241;
constexpr uint8_t kUnlatch = 254;
constexpr uint8_t kFirstPad = 129;
constexpr int kEdifactUnlatch = 31;

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

bool isX12(uint8_t c) {
  return c == '\r' || c == '*' || c == '>' || c == ' ' || isDigit(c) || (c >= 'A' && c <= 'Z');
}

int x12Value(uint8_t c) {
  switch (c) {
    case '\r':
      return 0;
    case '*':
      return 1;
    case '>':
      return 2;
    case ' ':
      return 3;
    default:
      return isDigit(c) ? c - '0' + 4 : c - 'A' + 14;
  }
}

// Whether an encodation can state the byte itself; C40 and Text hold every
// byte, X12, EDIFACT and Base 256 have no FNC1.
bool canEncode(DmEncodation e, uint8_t c, bool gs1) {
  const bool separator = gs1 && c == '[';
  switch (e) {
    case DmEncodation::X12:
      return isX12(c);
    case DmEncodation::Edifact:
      return c >= 32 && c <= 94 && !separator;
    case DmEncodation::Base256:
      return !separator;
    default:
      return true;
  }
}

uint8_t latchOf(DmEncodation e) {
  switch (e) {
    case DmEncodation::C40:
      return kLatchC40;
    case DmEncodation::Text:
      return kLatchText;
    case DmEncodation::X12:
      return kLatchX12;
    case DmEncodation::Edifact:
      return kLatchEdifact;
    default:
      return kLatchBase256;
  }
}

// One byte by the ASCII rules: upper shift, FNC1 for the separator, byte + 1.
void appendAsciiByte(std::vector<uint8_t>& out, uint8_t c, bool gs1) {
  if (c > 127) {
    out.push_back(kUpperShift);
    out.push_back(static_cast<uint8_t>(c - 127));
  } else if (gs1 && c == '[') {
    out.push_back(kFnc1);
  } else {
    out.push_back(static_cast<uint8_t>(c + 1));
  }
}

// Three C40, Text or X12 values as one pair of codewords.
void appendTriple(std::vector<uint8_t>& out, int x, int y, int z) {
  const int v = 1600 * x + 40 * y + z + 1;
  out.push_back(static_cast<uint8_t>(v / 256));
  out.push_back(static_cast<uint8_t>(v % 256));
}

// Up to four EDIFACT values packed six bits each, the last codeword filled with 0.
void appendEdifactValues(std::vector<uint8_t>& out, const std::vector<int>& values) {
  unsigned bits = 0;
  int held = 0;
  for (int v : values) {
    bits = (bits << 6) | static_cast<unsigned>(v & 63);
    held += 6;
    while (held >= 8) {
      held -= 8;
      out.push_back(static_cast<uint8_t>(bits >> held));
      bits &= (1u << held) - 1;
    }
  }
  if (held > 0) out.push_back(static_cast<uint8_t>(bits << (8 - held)));
}

// A group that the unlatch ends early: the pending values, then 31.
void appendEdifactUnlatch(std::vector<uint8_t>& out, std::vector<int> pending) {
  pending.push_back(kEdifactUnlatch);
  appendEdifactValues(out, pending);
}

class CodewordEncoder {
 public:
  CodewordEncoder(std::string_view data, const DmEncodeOptions& options) : data_(data), gs1_(options.gs1) {
    if (gs1_) write(kFnc1);
    if (options.eci > 3) {
      write(kEciAnnouncement);
      write(static_cast<uint8_t>(options.eci + 1));
    }
  }

  bool run() {
    while (position_ < data_.size()) {
      inForce_ = next_;
      step();
      if (static_cast<int>(codewords_.size()) > kDmMaxDataCodewords) return false;
    }
    finishBase256Runs();
    return true;
  }

  DmCodewordStream result() const { return {codewords_, inForce_, pending_, gs1_, loneEdifactUnlatch_}; }

 private:
  uint8_t byteAt(size_t i) const { return static_cast<uint8_t>(data_[i]); }
  uint8_t current() const { return byteAt(position_); }

  void write(uint8_t value) { codewords_.push_back(value); }
  void writeAscii(uint8_t c) { appendAsciiByte(codewords_, c, gs1_); }
  void writeBase256(uint8_t value) {
    if (base256Runs_.empty() || base256Runs_.back().end != codewords_.size())
      base256Runs_.push_back({codewords_.size(), codewords_.size()});
    codewords_.push_back(value);
    base256Runs_.back().end = codewords_.size();
  }

  void step() {
    switch (inForce_) {
      case DmEncodation::Ascii:
        return stepAscii();
      case DmEncodation::C40:
      case DmEncodation::Text:
        return stepC40Text();
      case DmEncodation::X12:
        return stepX12();
      case DmEncodation::Edifact:
        return stepEdifact();
      case DmEncodation::Base256:
        return stepBase256();
    }
  }

  void stepAscii() {
    if (position_ + 1 < data_.size() && isDigit(current()) && isDigit(byteAt(position_ + 1))) {
      write(static_cast<uint8_t>(kPairBase + 10 * (current() - '0') + (byteAt(position_ + 1) - '0')));
      position_ += 2;
      return;
    }
    const DmEncodation choice = chooseDataMatrixEncodation(data_, position_, DmEncodation::Ascii, gs1_);
    // A latch into an encodation that cannot state this very byte would
    // only come back here; the byte goes out in ASCII instead.
    if (choice == DmEncodation::Ascii || !canEncode(choice, current(), gs1_)) {
      writeAscii(current());
      ++position_;
      return;
    }
    write(latchOf(choice));
    next_ = choice;
  }

  bool lookAheadLeaves() const {
    return chooseDataMatrixEncodation(data_, position_, inForce_, gs1_) != inForce_;
  }

  void leaveToAscii(bool unlatch) {
    if (unlatch) write(kUnlatch);
    next_ = DmEncodation::Ascii;
  }

  void stepC40Text() {
    if (pending_.empty() && lookAheadLeaves()) return leaveToAscii(true);
    uint8_t c = current();
    if (c > 127) {
      pending_.push_back(1);
      pending_.push_back(kDmShift2UpperShift);
    }
    DmSetValue sv;
    if (gs1_ && c == '[')
      sv = {2, kDmShift2Fnc1};
    else
      sv = inForce_ == DmEncodation::C40 ? c40SetValue(c & 127) : textSetValue(c & 127);
    if (sv.set > 0) pending_.push_back(sv.set - 1);
    pending_.push_back(sv.value);
    flushTriples();
    ++position_;
  }

  void flushTriples() {
    while (pending_.size() >= 3) {
      appendTriple(codewords_, pending_[0], pending_[1], pending_[2]);
      pending_.erase(pending_.begin(), pending_.begin() + 3);
    }
  }

  // X12 values stand for one byte each, so the bytes of an unfinished group
  // are simply restated in ASCII after the unlatch.
  void leaveX12() {
    write(kUnlatch);
    for (size_t k = pending_.size(); k > 0; --k) writeAscii(byteAt(position_ - k));
    pending_.clear();
    next_ = DmEncodation::Ascii;
  }

  void stepX12() {
    if (!isX12(current())) return leaveX12();
    if (pending_.empty() && lookAheadLeaves()) return leaveToAscii(true);
    pending_.push_back(x12Value(current()));
    flushTriples();
    ++position_;
  }

  void stepEdifact() {
    const bool representable = canEncode(DmEncodation::Edifact, current(), gs1_);
    if (!representable || (pending_.size() == 3 && lookAheadLeaves())) {
      if (pending_.empty()) loneEdifactUnlatch_ = static_cast<int>(codewords_.size());
      appendEdifactUnlatch(codewords_, pending_);
      pending_.clear();
      return leaveToAscii(false);
    }
    const uint8_t c = current();
    pending_.push_back(c >= 64 ? c - 64 : c);
    ++position_;
    if (pending_.size() == 4) {
      appendEdifactValues(codewords_, pending_);
      pending_.clear();
    }
  }

  void stepBase256() {
    if (!canEncode(DmEncodation::Base256, current(), gs1_) || lookAheadLeaves()) return leaveToAscii(false);
    writeBase256(current());
    ++position_;
  }

  // Each run gets its length in front (one codeword up to 249, else two),
  // then every codeword of the run and its length field is randomised by its
  // 1-based position in the final stream (ISO/IEC 16022 255-state algorithm).
  void finishBase256Runs() {
    size_t shift = 0;
    for (const Base256Run& run : base256Runs_) {
      const size_t length = run.end - run.start;
      std::vector<uint8_t> field;
      if (length <= 249) {
        field.push_back(static_cast<uint8_t>(length));
      } else {
        field.push_back(static_cast<uint8_t>(length / 250 + 249));
        field.push_back(static_cast<uint8_t>(length % 250));
      }
      const size_t first = run.start + shift;
      codewords_.insert(codewords_.begin() + static_cast<ptrdiff_t>(first), field.begin(), field.end());
      shift += field.size();
      for (size_t i = first; i < run.end + shift; ++i) {
        const int position = static_cast<int>(i) + 1;
        int value = codewords_[i] + (149 * position) % 255 + 1;
        if (value > 255) value -= 256;
        codewords_[i] = static_cast<uint8_t>(value);
      }
    }
  }

  struct Base256Run {
    size_t start, end;  // codeword indices before the length fields
  };

  std::string_view data_;
  bool gs1_;
  size_t position_ = 0;
  std::vector<uint8_t> codewords_;
  std::vector<Base256Run> base256Runs_;
  DmEncodation inForce_ = DmEncodation::Ascii;
  DmEncodation next_ = DmEncodation::Ascii;
  std::vector<int> pending_;
  int loneEdifactUnlatch_ = -1;
};

// The last `count` data bytes, each by the ASCII rules.
std::vector<uint8_t> asciiTail(std::string_view data, size_t count, bool gs1) {
  std::vector<uint8_t> out;
  for (size_t k = count; k > 0; --k) appendAsciiByte(out, static_cast<uint8_t>(data[data.size() - k]), gs1);
  return out;
}

// C40 and Text: two pending values complete a pair with a trailing Shift 1,
// which states nothing. A single pending value is the end of the last
// character, whose shifts may already have gone out; that character is
// restated in ASCII, by its full rules, so that no pad or digit pair appears.
void finishC40Text(std::vector<uint8_t>& out, const DmCodewordStream& s, std::string_view data, int left) {
  if (s.pending.size() == 2) {
    appendTriple(out, s.pending[0], s.pending[1], 0);
    if (left > 2) out.push_back(kUnlatch);
  } else if (s.pending.size() == 1) {
    const std::vector<uint8_t> last = asciiTail(data, 1, s.gs1);
    // A reader takes a single remaining codeword for ASCII without unlatch.
    if (!(left == 1 && last.size() == 1)) out.push_back(kUnlatch);
    out.insert(out.end(), last.begin(), last.end());
  } else if (left > 0) {
    out.push_back(kUnlatch);
  }
}

void finishX12(std::vector<uint8_t>& out, const DmCodewordStream& s, std::string_view data, int left) {
  const size_t pending = s.pending.size();
  if (pending == 0) {
    if (left > 0) out.push_back(kUnlatch);
    return;
  }
  if (!(pending == 1 && left == 1)) out.push_back(kUnlatch);
  const std::vector<uint8_t> tail = asciiTail(data, pending, s.gs1);
  out.insert(out.end(), tail.begin(), tail.end());
}

// With two codewords or fewer left a reader returns to ASCII by itself.
void finishEdifact(std::vector<uint8_t>& out, const DmCodewordStream& s, std::string_view data, int left) {
  if (left <= 2) {
    const std::vector<uint8_t> tail = asciiTail(data, s.pending.size(), s.gs1);
    out.insert(out.end(), tail.begin(), tail.end());
  } else {
    appendEdifactUnlatch(out, s.pending);
  }
}

}  // namespace

std::optional<DmCodewordStream> encodeDataMatrixCodewords(std::string_view data,
                                                          const DmEncodeOptions& options) {
  CodewordEncoder encoder(data, options);
  if (!encoder.run()) return std::nullopt;
  return encoder.result();
}

std::vector<uint8_t> finishDataMatrixEncodation(const DmCodewordStream& stream, std::string_view data,
                                                int codewordsLeft) {
  std::vector<uint8_t> out = stream.codewords;
  switch (stream.encodation) {
    case DmEncodation::C40:
    case DmEncodation::Text:
      finishC40Text(out, stream, data, codewordsLeft);
      break;
    case DmEncodation::X12:
      finishX12(out, stream, data, codewordsLeft);
      break;
    case DmEncodation::Edifact:
      finishEdifact(out, stream, data, codewordsLeft);
      break;
    default:
      break;
  }
  // A reader takes an EDIFACT group for ASCII when fewer than three data
  // codewords of the symbol remain from its start; an unlatch that stood
  // alone there would be read as a character, so it is left out.
  const int capacity = static_cast<int>(stream.codewords.size()) + codewordsLeft;
  const int lone = stream.loneEdifactUnlatch;
  if (lone >= 0 && capacity - lone < 3 && lone < static_cast<int>(out.size())) out.erase(out.begin() + lone);
  return out;
}

void padDataMatrixCodewords(std::vector<uint8_t>& codewords, int count) {
  for (int k = 0; k < count; ++k) {
    if (k == 0) {
      codewords.push_back(kFirstPad);
      continue;
    }
    const int position = static_cast<int>(codewords.size()) + 1;
    int value = kFirstPad + (149 * position) % 253 + 1;
    if (value > 254) value -= 254;
    codewords.push_back(static_cast<uint8_t>(value));
  }
}

}  // namespace qb::barcode
