#include "platform/text.h"

#include <iconv.h>

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <optional>

#include "platform/gb18030_private_use.h"
#include "platform/gbk_chars.h"

namespace qb::platform {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// One iconv converter, opened once and reset before each text, so that a
// text of one character costs a conversion and not an open and a close.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t handle() {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return cd_;
  }

 private:
  iconv_t cd_;
};

// ---------------------------------------------------------------- decoding
//
// Model text is decoded from tables that glibc's GB18030 converter fills: the
// value of every byte on its own, and for each lead byte the character of
// every pair it starts. A row is filled the first time a text holds its lead
// byte, once for the whole process whatever thread asks. The four-byte
// characters (all outside GBK, and rare in labels) go to the converter one
// at a time.

constexpr char32_t kNoCharacter = 0xFFFFFFFF;  // iconv rejects the bytes
constexpr char32_t kIncomplete = 0xFFFFFFFE;   // a lead byte waiting for its trail byte

// Code page 936 writes "€" as the single byte 0x80, which GB18030 left out.
constexpr unsigned char kCodePage936Euro = 0x80;
constexpr char32_t kEuroSign = 0x20AC;

constexpr const char* kModelCharset = "GB18030";
// U+FFFD as GB18030 writes it.
constexpr std::string_view kReplacementInModel = "\x84\x31\xA4\x37";

// The character of `bytes` when iconv converts them whole into one character.
char32_t decodeWithIconv(Converter& converter, const unsigned char* bytes, size_t length) {
  char32_t out[2] = {};
  char* src = reinterpret_cast<char*>(const_cast<unsigned char*>(bytes));
  char* dst = reinterpret_cast<char*>(out);
  size_t srcLeft = length, dstLeft = sizeof out;
  const size_t rc = iconv(converter.handle(), &src, &srcLeft, &dst, &dstLeft);
  if (rc == static_cast<size_t>(-1)) return errno == EINVAL ? kIncomplete : kNoCharacter;
  return srcLeft == 0 && dstLeft == sizeof out - sizeof(char32_t) ? out[0] : kNoCharacter;
}

struct DecodingTables {
  std::array<char32_t, 256> single{};
  // Left to the zero fill of static storage: a row is written when first used.
  std::array<std::array<char32_t, 256>, 256> pairs;
  std::array<std::once_flag, 256> pairsFilled;

  DecodingTables() {
    Converter converter("UTF-32LE", kModelCharset);
    for (unsigned byte = 0; byte < 256; ++byte) {
      const unsigned char b = static_cast<unsigned char>(byte);
      single[byte] = converter.valid() ? decodeWithIconv(converter, &b, 1) : kNoCharacter;
    }
    single[kCodePage936Euro] = kEuroSign;
  }

  const std::array<char32_t, 256>& pairsOf(unsigned char lead) {
    std::call_once(pairsFilled[lead], [&] {
      Converter converter("UTF-32LE", kModelCharset);
      for (unsigned trail = 0; trail < 256; ++trail) {
        const unsigned char pair[2] = {lead, static_cast<unsigned char>(trail)};
        pairs[lead][trail] = converter.valid() ? decodeWithIconv(converter, pair, 2) : kNoCharacter;
      }
    });
    return pairs[lead];
  }
};

DecodingTables& decodingTables() {
  static DecodingTables tables;
  return tables;
}

bool isGbkTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

char32_t decodeFourBytes(const unsigned char* bytes) {
  thread_local Converter converter("UTF-32LE", kModelCharset);
  return converter.valid() ? decodeWithIconv(converter, bytes, 4) : kNoCharacter;
}

void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

// Walks the text as glibc's converter does, calling `take` with each
// character, kNoCharacter for bytes that are none. A byte it rejects is one
// such; so is a lead byte with a trail byte of GBK's range whose pair maps
// to no character — the pair as a whole, so that its trail byte (which may
// be a "\" or a letter) does not come out as a character of its own — and
// a group of four bytes that maps to none.
template <class Take>
void walkCharacters(std::string_view text, Take take) {
  DecodingTables& tables = decodingTables();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = bytes[i];
    const char32_t alone = tables.single[b];
    if (alone != kIncomplete) {
      take(alone);
      ++i;
      continue;
    }
    if (i + 1 == text.size()) {
      take(kNoCharacter);
      break;
    }
    if (characterLength(text, i) == 4) {
      take(decodeFourBytes(bytes + i));
      i += 4;
      continue;
    }
    const unsigned char trail = bytes[i + 1];
    const char32_t c = tables.pairsOf(b)[trail];
    if (c < kIncomplete) {
      take(c);
      i += 2;
    } else {
      take(kNoCharacter);
      i += isGbkTrailByte(trail) ? 2 : 1;
    }
  }
}

std::u16string decode(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  walkCharacters(text, [&](char32_t c) { appendUtf16(out, c == kNoCharacter ? kReplacementCharacter : c); });
  return out;
}

// ---------------------------------------------------------------- encoding

bool isAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The old two-byte code of a private-use character glibc no longer writes
// (`utf8` one whole UTF-8 character).
std::optional<std::uint16_t> formerPrivateUseCode(std::string_view utf8) {
  if (utf8.size() != 3) return std::nullopt;
  const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  const char32_t c = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  for (const PrivateUseCode& entry : kFormerPrivateUseCodes)
    if (entry.character == c) return entry.code;
  return std::nullopt;
}

// The bytes of the invalid sequence that starts at `at`: one byte, and in
// UTF-8 its continuation bytes with it; never past `end`.
size_t invalidSequenceLength(const char* at, const char* end, bool utf8Input) {
  size_t length = 1;
  while (utf8Input && at + length < end && (static_cast<unsigned char>(at[length]) & 0xC0) == 0x80) ++length;
  return length;
}

// What an invalid sequence becomes: U+FFFD, or in UTF-8 the former code of
// a private-use character.
void appendInvalid(std::string& out, std::string_view sequence, bool utf8Input) {
  const std::optional<std::uint16_t> former = utf8Input ? formerPrivateUseCode(sequence) : std::nullopt;
  if (!former) {
    out += kReplacementInModel;
    return;
  }
  out.push_back(static_cast<char>(*former >> 8));
  out.push_back(static_cast<char>(*former & 0xFF));
}

// The characters the converter holds back, given out; it starts anew.
void appendHeldBack(iconv_t cd, std::string& out) {
  char buffer[64];
  char* dst = buffer;
  size_t dstLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buffer, sizeof buffer - dstLeft);
}

// `text` in `charset` → model text with this thread's converter for that
// set; every invalid sequence becomes U+FFFD, and the conversion goes on
// after it. GB18030 holds every Unicode character, so nothing else is ever
// replaced.
//
// glibc's converters stop at an invalid sequence in one of two ways: most
// in front of it, some after it, having consumed it (the Korean UHC
// converter on a pair it has no character for, at the end of the text
// too). Which one it was shows at the next call from that place: a
// converter that stopped in front of the sequence stops there again at
// once. Every call is given what remains of the text, measured from its
// end, so that no step can take the conversion past it.
std::string encodeWith(Converter& converter, std::string_view text, bool utf8Input) {
  iconv_t cd = converter.handle();
  std::string out;
  out.reserve(text.size() + 4);
  const char* const end = text.data() + text.size();
  char* src = const_cast<char*>(text.data());
  bool stopped = false;  // the last call ended at an invalid sequence
  char buffer[1024];
  while (src < end) {
    const char* const from = src;
    size_t srcLeft = static_cast<size_t>(end - src);
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const bool failed = iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1);
    const int error = failed ? errno : 0;
    const bool consumed = src != from;
    if (stopped && !consumed) {
      // In front of the sequence again: it starts here. One cut short at
      // the end goes whole.
      out.append(buffer, sizeof buffer - dstLeft);
      const size_t length =
          error == EINVAL ? static_cast<size_t>(end - src) : invalidSequenceLength(src, end, utf8Input);
      appendInvalid(out, std::string_view(src, length), utf8Input);
      src += length;
      stopped = false;
      continue;
    }
    if (stopped) out += kReplacementInModel;  // the converter had consumed it
    out.append(buffer, sizeof buffer - dstLeft);
    stopped = error == EILSEQ || error == EINVAL || !consumed;
    // What the converter holds back (a letter waiting for its accent) comes
    // before the sequence it stopped at.
    if (stopped) appendHeldBack(cd, out);
  }
  if (stopped) out += kReplacementInModel;  // consumed with the text's last bytes
  appendHeldBack(cd, out);
  return out;
}

std::string encode(std::string_view utf8) {
  // ASCII is the same in both; most texts of a label are.
  if (isAscii(utf8)) return std::string(utf8);
  thread_local Converter converter(kModelCharset, "UTF-8");
  if (!converter.valid()) return {};
  return encodeWith(converter, utf8, true);
}

// Every multi-byte character of the text is one of GB2312's, both of its
// bytes in the rows A1 … FE.
bool onlyGb2312Characters(std::string_view text) {
  for (size_t i = 0; i < text.size(); i += characterLength(text, i)) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) continue;
    if (characterLength(text, i) != 2 || i + 1 >= text.size()) return false;
    if (lead < 0xA1 || static_cast<unsigned char>(text[i + 1]) < 0xA1) return false;
  }
  return true;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) { return encode(utf8); }

std::string gbkToUtf8(std::string_view gbk) {
  if (isAscii(gbk)) return std::string(gbk);
  const QByteArray utf8 = toQString(gbk).toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

std::string utf16ToGbk(std::u16string_view utf16) {
  // A surrogate without its partner (a text cut between the two) is no
  // character: U+FFFD, as for every other such unit, where Qt would write "?".
  std::u16string units(utf16);
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    const bool high = QChar::isHighSurrogate(unit), low = QChar::isLowSurrogate(unit);
    if (high && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1]))
      ++i;
    else if (high || low)
      units[i] = kReplacementCharacter;
  }
  return fromQString(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
}

std::u16string gbkToUtf16(std::string_view gbk) { return decode(gbk); }

QString toQString(std::string_view gbk) {
  if (isAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  const std::u16string utf16 = decode(gbk);
  return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

std::string fromQString(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  return utf8ToGbk(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

std::string charsetToGbk(std::string_view bytes, const std::string& charset) {
  if (bytes.empty() || charset == "GBK" || charset == kModelCharset) return std::string(bytes);
  if (charset == "UTF-8") return utf8ToGbk(bytes);
  Converter converter(kModelCharset, charset.c_str());
  if (!converter.valid()) return std::string(bytes);
  return encodeWith(converter, bytes, false);
}

bool isWholeModelText(std::string_view bytes) {
  if (isAscii(bytes)) return true;
  bool whole = true;
  walkCharacters(bytes, [&](char32_t c) { whole = whole && c != kNoCharacter; });
  return whole;
}

bool isValidUtf8(std::string_view bytes) {
  return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

std::string firstCharacterOutsideGbk(std::string_view gbk) {
  for (size_t i = 0; i < gbk.size(); i += characterLength(gbk, i))
    if (characterLength(gbk, i) == 4) return std::string(gbk.substr(i, 4));
  return {};
}

std::string textFromGbkOrUtf8(std::string_view bytes) {
  if (isAscii(bytes) || !isValidUtf8(bytes)) return std::string(bytes);
  if (isWholeModelText(bytes) && onlyGb2312Characters(bytes)) return std::string(bytes);
  return utf8ToGbk(bytes);
}

}  // namespace qb::platform
