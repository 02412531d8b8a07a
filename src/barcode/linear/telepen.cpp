#include "barcode/linear/telepen.h"

#include <string_view>

#include "barcode/linear/data_bytes.h"
#include "barcode/linear/telepen_table.h"

namespace qb::barcode {

namespace {

constexpr int kDle = 16;

size_t leadingDigits(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && isDigitByte(text[n])) ++n;
  return n;
}

size_t trailingDigits(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && isDigitByte(text[text.size() - 1 - n])) ++n;
  return n;
}

size_t evenDown(size_t n) { return n - n % 2; }

enum class TelepenMode { Ascii, Lead, Trail };

// The mode and the number of characters before the mode switch.
TelepenMode chooseTelepenMode(LinearEncoderState& state) {
  std::string_view text = state.workingText;
  size_t n = text.size(), i = leadingDigits(text);
  TelepenMode mode = TelepenMode::Lead;
  size_t split;
  if (i == n) {
    split = evenDown(n);
  } else {
    size_t j = trailingDigits(text);
    if (i <= 3 && j <= 3) {
      mode = TelepenMode::Ascii;
      split = n;
    } else if (j >= i) {
      mode = TelepenMode::Trail;
      split = n - evenDown(j);
    } else {
      split = evenDown(i);
    }
  }
  const TelepenFrame& frame = mode == TelepenMode::Ascii  ? kTelepenAsciiFrame
                              : mode == TelepenMode::Lead ? kTelepenLeadFrame
                                                          : kTelepenTrailFrame;
  state.telepenSplit = static_cast<int>(split);
  state.telepenStart = frame.start;
  state.telepenStop = frame.stop;
  return mode;
}

void appendCode(LinearEncoderState& state, std::string& modules, int code) {
  modules += telepenPatterns()[static_cast<size_t>(code)];
  state.telepenChecksum += code;
}

void appendTelepenAscii(LinearEncoderState& state, std::string_view part, std::string& modules) {
  for (char c : part) {
    int code = signedByte(c);
    if (code >= 1) appendCode(state, modules, code);
  }
}

void appendTelepenDigitPairs(LinearEncoderState& state, std::string_view part, std::string& modules) {
  if (part.size() % 2 == 1) return;
  for (size_t k = 0; k < part.size(); k += 2)
    appendCode(state, modules, digitValue(part[k]) * 10 + digitValue(part[k + 1]) + 27);
}

int telepenCheckCode(int sum) {
  int r = sum % 127;
  return r == 0 ? 127 : 127 - r;
}

std::string modulesToWidthDigits(std::string_view modules) {
  std::string widths;
  for (size_t i = 0; i < modules.size();) {
    size_t run = 1;
    while (i + run < modules.size() && modules[i + run] == modules[i]) ++run;
    widths += static_cast<char>('0' + run);
    i += run;
  }
  return widths;
}

}  // namespace

ElementString encodeTelepen(LinearEncoderState& state) {
  state.telepenChecksum = 0;
  const TelepenMode mode = chooseTelepenMode(state);
  std::string_view text = state.workingText;
  size_t split = static_cast<size_t>(state.telepenSplit);
  std::string modules = state.telepenStart;
  if (mode == TelepenMode::Ascii) {
    appendTelepenAscii(state, text, modules);
  } else if (mode == TelepenMode::Lead) {
    appendTelepenDigitPairs(state, text.substr(0, split), modules);
    if (split < text.size()) {
      appendCode(state, modules, kDle);
      appendTelepenAscii(state, text.substr(split), modules);
    }
  } else {
    appendTelepenAscii(state, text.substr(0, split), modules);
    appendCode(state, modules, kDle);
    appendTelepenDigitPairs(state, text.substr(split), modules);
  }
  modules += telepenPatterns()[static_cast<size_t>(telepenCheckCode(state.telepenChecksum))];
  modules += state.telepenStop;
  state.pattern = modulesToWidthDigits(modules);
  return widthsToElementString(state.pattern);
}

}  // namespace qb::barcode
