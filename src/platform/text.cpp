#include "platform/text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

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
// GBK is decoded from tables that glibc's own converter fills: the value of
// every byte on its own, and for each lead byte the character of every pair
// it starts. A row is filled the first time a text holds its lead byte,
// once for the whole process whatever thread asks.

constexpr char32_t kNoCharacter = 0xFFFFFFFF;  // iconv rejects the bytes
constexpr char32_t kIncomplete = 0xFFFFFFFE;   // a lead byte waiting for its trail byte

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
    Converter converter("UTF-32LE", "GBK");
    for (unsigned byte = 0; byte < 256; ++byte) {
      const unsigned char b = static_cast<unsigned char>(byte);
      single[byte] = converter.valid() ? decodeWithIconv(converter, &b, 1) : kNoCharacter;
    }
  }

  const std::array<char32_t, 256>& pairsOf(unsigned char lead) {
    std::call_once(pairsFilled[lead], [&] {
      Converter converter("UTF-32LE", "GBK");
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

void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

// Walks the text as glibc's converter does. A byte it rejects becomes one
// U+FFFD; so does a lead byte with a trail byte of GBK's range whose pair
// maps to no character — the pair as a whole, so that its trail byte
// (which may be a "\" or a letter) does not come out as a character of its own.
std::u16string decode(std::string_view gbk) {
  DecodingTables& tables = decodingTables();
  std::u16string out;
  out.reserve(gbk.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(gbk.data());
  for (size_t i = 0; i < gbk.size();) {
    const unsigned char b = bytes[i];
    const char32_t alone = tables.single[b];
    if (alone != kIncomplete) {
      appendUtf16(out, alone == kNoCharacter ? kReplacementCharacter : alone);
      ++i;
      continue;
    }
    if (i + 1 == gbk.size()) {
      out.push_back(kReplacementCharacter);
      break;
    }
    const unsigned char trail = bytes[i + 1];
    const char32_t c = tables.pairsOf(b)[trail];
    if (c < kIncomplete) {
      appendUtf16(out, c);
      i += 2;
    } else {
      out.push_back(kReplacementCharacter);
      i += isGbkTrailByte(trail) ? 2 : 1;
    }
  }
  return out;
}

// ---------------------------------------------------------------- encoding

bool isAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// UTF-8 → GBK with this thread's converter, replacing every unconvertible or
// invalid character by "?" and going on after it.
std::string encode(std::string_view utf8) {
  // ASCII is the same in both; most texts of a label are.
  if (isAscii(utf8)) return std::string(utf8);
  thread_local Converter converter("GBK", "UTF-8");
  if (!converter.valid()) return {};
  iconv_t cd = converter.handle();
  std::string out;
  out.reserve(utf8.size() + 4);
  char* src = const_cast<char*>(utf8.data());
  size_t srcLeft = utf8.size();
  char buffer[1024];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, sizeof buffer - dstLeft);
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ: skip the lead byte and its continuation bytes; EINVAL: the
    // sequence cut short at the end goes whole.
    out.push_back('?');
    size_t skip = std::min<size_t>(srcLeft, 4);
    if (errno == EILSEQ) {
      skip = 1;
      while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
    }
    src += skip;
    srcLeft -= skip;
  }
  char* dst = buffer;
  size_t dstLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buffer, sizeof buffer - dstLeft);
  return out;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) { return encode(utf8); }

std::string gbkToUtf8(std::string_view gbk) {
  if (isAscii(gbk)) return std::string(gbk);
  const QByteArray utf8 = toQString(gbk).toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

std::string utf16ToGbk(std::u16string_view utf16) {
  return fromQString(QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size())));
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

}  // namespace qb::platform
