#include "platform/text.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace qb::platform {
namespace {

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

// Converts with iconv, replacing every unconvertible or invalid input unit by
// `replacement` (already in the target encoding) and going on after it.
std::string convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
                    size_t invalidUnit) {
  iconv_t raw = iconv_open(to, from);
  if (raw == reinterpret_cast<iconv_t>(-1)) return {};
  IconvHandle cd(raw);
  std::string out;
  out.reserve(in.size() * 2 + 4);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buffer[1024];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t rc = iconv(raw, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, sizeof buffer - dstLeft);
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: skip one unit of input and put the replacement.
    out.append(replacement);
    size_t skip = std::min(srcLeft, invalidUnit);
    if (errno == EILSEQ && invalidUnit > 1) {
      // A UTF-8 sequence: skip the lead byte and its continuation bytes.
      skip = 1;
      while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
    }
    src += skip;
    srcLeft -= skip;
  }
  char* dst = buffer;
  size_t dstLeft = sizeof buffer;
  iconv(raw, nullptr, nullptr, &dst, &dstLeft);
  out.append(buffer, sizeof buffer - dstLeft);
  return out;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) { return convert("GBK", "UTF-8", utf8, "?", 4); }

std::string gbkToUtf8(std::string_view gbk) { return convert("UTF-8", "GBK", gbk, "\xEF\xBF\xBD", 1); }

std::string utf16ToGbk(std::u16string_view utf16) {
  return fromQString(QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size())));
}

std::u16string gbkToUtf16(std::string_view gbk) { return toQString(gbk).toStdU16String(); }

QString toQString(std::string_view gbk) {
  std::string utf8 = gbkToUtf8(gbk);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  return utf8ToGbk(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace qb::platform
