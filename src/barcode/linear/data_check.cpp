#include "barcode/linear/data_check.h"

#include <algorithm>

#include "barcode/linear/check_digits.h"
#include "barcode/linear/code128.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/linear/data_bytes.h"
#include "barcode/linear/gs1_segments.h"
#include "barcode/linear/pattern_tables.h"
#include "barcode/symbology_table.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::barcode {

namespace {

std::function<std::string(std::string_view)>& translator() {
  static std::function<std::string(std::string_view)> translate;
  return translate;
}

// A fixed piece of a message, written here in UTF-8, as GBK in the UI language.
std::string piece(std::string_view utf8) {
  std::string text = platform::gbk(utf8);
  return translator() ? translator()(text) : text;
}

// The data as a question shows it: data too long to be a symbol is shown
// by its start, so that the question stays readable (and small).
std::string lengthOrFormatQuestion(std::string_view data) {
  return piece("条码") + piece("“") + shownBarcodeData(data) + piece("”") +
         piece("长度或格式不正确，请问是否继续？");
}

template <typename Pred>
bool every(std::string_view text, Pred pred) {
  return std::all_of(text.begin(), text.end(), pred);
}

bool asciiByte(char c) {
  int b = signedByte(c);
  return b >= 1 && b <= 127;
}

constexpr char kCode39StartStop = '*';

bool isCodabarStartStop(char c) { return c >= 'A' && c <= 'D'; }

bool encodableByFamily(const SymbologyInfo& info, std::string_view text) {
  switch (info.encoder) {
    case LinearEncoder::Interleaved2of5:
      // Data of ITF-14 and SCC-14 keeps an odd length unless it is 13 digits long.
      if (info.code != Symbology::Interleaved2of5 && text.size() % 2 == 1 && text.size() != 13) return false;
      return every(text, isDigitByte);
    case LinearEncoder::Industrial2of5:
    case LinearEncoder::Matrix2of5:
    case LinearEncoder::Msi:
    case LinearEncoder::Postnet:
      return every(text, isDigitByte);
    case LinearEncoder::Code39:
      // "*" is the start and stop character: inside the data no reader
      // finds the symbol's end.
      return every(text, [](char c) { return c != kCode39StartStop && findCode39Row(c) >= 0; });
    case LinearEncoder::Code93:
      // The four shift characters are not data (rows 43 to 46).
      return every(text, [](char c) { return findCode93Row(c) >= 0 && findCode93Row(c) < 43; });
    case LinearEncoder::Code128FixedSet:
      if (info.encodeAs == Symbology::Code128C || info.encodeAs == Symbology::Gs1128C)
        return every(text, isDigitByte);
      // GS1 data's GS byte is its field separator, an FNC1 in any set.
      return every(text, [setA = info.encodeAs == Symbology::Code128A || info.encodeAs == Symbology::Gs1128A,
                          gs1 = isGs1ElementSymbol(info.code)](char c) {
        return code128CharValue(c, setA) >= 0 || (gs1 && c == kGs1GroupSeparator);
      });
    case LinearEncoder::Code39FullAscii:
    case LinearEncoder::Code93FullAscii:
    case LinearEncoder::Code128Auto:
    case LinearEncoder::Gs1128Auto:
    case LinearEncoder::Gs1128Multi:
    case LinearEncoder::Telepen:
      return every(text, asciiByte);
    case LinearEncoder::Codabar:
      // A start or stop character (A to D) inside the data ends the symbol
      // there for a reader: the data of a label whose affixes add them
      // again must not hold them.
      return text.size() >= 2 && every(text, [](char c) { return findCodabarRow(c) >= 0; }) &&
             isCodabarStartStop(text.front()) && isCodabarStartStop(text.back()) &&
             std::none_of(text.begin() + 1, text.end() - 1, isCodabarStartStop);
    case LinearEncoder::Code11:
      return every(text, [](char c) { return isDigitByte(c) || c == '-'; });
    case LinearEncoder::AddOn2:
      // Its parity comes from the value of the whole number: more digits
      // than two would print a symbol of other data.
      return text.size() == 2 && every(text, isDigitByte);
    case LinearEncoder::AddOn5:
      return text.size() >= 5 && every(text.substr(0, 5), isDigitByte);
    case LinearEncoder::Ean8:
    case LinearEncoder::Ean13:
    case LinearEncoder::UpcA:
    case LinearEncoder::UpcE:
      // Only the characters up to the check position are encoded.
      return every(text.substr(0, std::min(text.size(), checkDigitPosition(info.code, text.size()))),
                   isDigitByte);
    case LinearEncoder::None:
      return true;
  }
  return true;
}

// The GS1 key of SSCC-18 (17 digits and a check digit behind AI 00) and of
// EAN-14 and SCC-14 (13 and a check digit behind AI 01).
struct Gs1Key {
  size_t body;
  std::string_view ai;
};

Gs1Key gs1KeyOf(Symbology code) { return code == Symbology::Sscc18 ? Gs1Key{17, "00"} : Gs1Key{13, "01"}; }

// A key's digits with or without its check digit, each with or without its AI.
bool gs1KeyWellFormed(Symbology code, std::string_view data) {
  const Gs1Key key = gs1KeyOf(code);
  const size_t n = data.size();
  if (!every(data, isDigitByte)) return false;
  if (n == key.body || n == key.body + 1) return true;
  return (n == key.body + key.ai.size() || n == key.body + 1 + key.ai.size()) &&
         data.substr(0, key.ai.size()) == key.ai;
}

BarcodeCheckResult refused(int kind, std::string question, std::string correctedData = {}) {
  return {.accepted = false,
          .question = std::move(question),
          .kind = kind,
          .correctedData = std::move(correctedData)};
}

// The question for GS1-128 data a reader rejects, or that passes GS1's
// limit on one GS1-128 symbol, separators counted: what is longer belongs
// in two symbols (or a two-dimensional code).
std::optional<BarcodeCheckResult> gs1128Refusal(std::string_view data, const Gs1128Text& carried) {
  if (carried.parse.fault)
    return refused(1, piece("条码") + piece("“") + shownBarcodeData(data) + piece("”") + piece("的") +
                          gs1FaultReason(*carried.parse.fault) + piece("，请问是否继续？"));
  const size_t length = carried.text.size();
  if (length <= kGs1128MaxDataCharacters) return std::nullopt;
  return refused(1, piece("条码") + piece("“") + shownBarcodeData(data) + piece("”") + piece("有 ") +
                        std::to_string(length) +
                        piece(" 个数据字符（含分隔符），GS1 规定一个 GS1-128 最多 ") +
                        std::to_string(kGs1128MaxDataCharacters) + piece(" 个，请问是否继续？"));
}

}  // namespace

std::string shownBarcodeData(std::string_view data) {
  constexpr int kShownCharacters = 32;
  if (data.size() <= static_cast<size_t>(kPracticalLinearLength)) return std::string(data);
  return platform::midCharacters(data, 1, kShownCharacters) + piece("…");
}

std::string checkPiece(std::string_view utf8) { return piece(utf8); }

void setBarcodeCheckTranslator(std::function<std::string(std::string_view)> translate) {
  translator() = std::move(translate);
}

std::string checkDigitQuestion(std::string_view data, std::string_view digit) {
  return piece("条码") + piece("“") + std::string(data) + piece("”") + piece("校验码不正确，应该等于") +
         std::string(digit) + piece("，请问是否修正？");
}

bool linearDataEncodable(Symbology code, std::string_view data) {
  const SymbologyInfo* info = findSymbology(code);
  if (!info) return true;
  std::string text = info->replacesControlSymbols ? replaceControlSymbols(data) : std::string(data);
  return encodableByFamily(*info, text);
}

size_t checkDigitPosition(Symbology code, size_t length) {
  if (isEanUpc(code)) return static_cast<size_t>(eanUpcLength(code));
  if (isItf14Symbol(code)) return length == 14 ? 14 : 0;
  if (isGs1KeySymbol(code)) {
    const Gs1Key key = gs1KeyOf(code);
    if (length == key.body + 1 || length == key.body + 1 + key.ai.size()) return length;
  }
  return 0;
}

std::optional<Gs1Fault> linearGs1Fault(Symbology code, std::string_view data, std::string_view gs1Layout) {
  if (!isGs1ElementSymbol(code)) return std::nullopt;
  return carriedGs1128Text(code, data, gs1Layout).parse.fault;
}

BarcodeCheckResult barcodeDataCheck(Symbology code, std::string_view data, std::string_view gs1Layout) {
  if (const SymbologyInfo* info = findSymbology(code);
      info && info->encoder != LinearEncoder::None &&
      data.size() > static_cast<size_t>(info->practicalLength))
    return refused(1, lengthOrFormatQuestion(data));
  const size_t position = checkDigitPosition(code, data.size());
  if (isEanUpc(code) && data.size() < position) return refused(1, lengthOrFormatQuestion(data));
  if (!linearDataEncodable(code, data)) return refused(1, lengthOrFormatQuestion(data));
  if (isGs1KeySymbol(code) && !data.empty() && !gs1KeyWellFormed(code, data))
    return refused(1, lengthOrFormatQuestion(data));
  if (position > 0) {
    const std::string digit = computeCheckDigit(code, data.substr(0, position - 1), 0);
    if (!digit.empty() && digit != data.substr(position - 1, 1))
      return refused(0, checkDigitQuestion(data, digit), std::string(data).replace(position - 1, 1, digit));
  }
  if (!isGs1ElementSymbol(code)) return {};
  // The element string taken apart once for what a reader rejects and for its length.
  return gs1128Refusal(data, carriedGs1128Text(code, data, gs1Layout)).value_or(BarcodeCheckResult{});
}

std::string droppedLinearData(Symbology code, std::string_view data, int addOnDigits) {
  if (!isEanUpc(code)) return {};
  const size_t kept = static_cast<size_t>(eanUpcLength(code) + addOnDigits);
  return data.size() > kept ? std::string(data.substr(kept)) : std::string();
}

std::string droppedDataMessage(std::string_view dropped) {
  return piece("条码数据末尾的") + piece("“") + shownBarcodeData(dropped) + piece("”") +
         piece("超出了条码能容纳的长度，不会打印！");
}

int checkBarcodeData(Symbology code, std::string_view data, std::string_view gs1Layout) {
  return barcodeDataCheck(code, data, gs1Layout).accepted ? 1 : 0;
}

}  // namespace qb::barcode
