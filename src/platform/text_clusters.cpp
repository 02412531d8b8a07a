#include "platform/text_clusters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::platform {

namespace {

// The code point of one model character (1, 2 or 4 bytes).
char32_t codePointOf(std::string_view character) {
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80)
    return static_cast<unsigned char>(character[0]);
  const QString decoded = toQString(character);
  if (decoded.isEmpty()) return 0;
  return decoded.size() > 1 && decoded[0].isHighSurrogate() ? QChar::surrogateToUcs4(decoded[0], decoded[1])
                                                            : char32_t{decoded[0].unicode()};
}

}  // namespace

bool joinsPrevious(char32_t c) {
  if (c < 0x300) return false;  // below the combining marks: the common case, without a look-up
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_GRAPHEME_EXTEND) != 0;
}

QString composedForDrawing(const QString& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status) || nfc == nullptr) return text;
  const icu::UnicodeString source(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<int32_t>(text.size()));
  if (nfc->isNormalized(source, status) && U_SUCCESS(status)) return text;
  status = U_ZERO_ERROR;
  const icu::UnicodeString composed = nfc->normalize(source, status);
  if (U_FAILURE(status)) return text;
  return QString(reinterpret_cast<const QChar*>(composed.getBuffer()), composed.length());
}

std::vector<std::string_view> splitClusters(std::string_view text) {
  std::vector<std::string_view> clusters;
  for (const std::string_view c : splitCharacters(text)) {
    if (!clusters.empty() && c.size() > 1 && joinsPrevious(codePointOf(c))) {
      std::string_view& last = clusters.back();
      last = std::string_view(last.data(), last.size() + c.size());
    } else {
      clusters.push_back(c);
    }
  }
  return clusters;
}

int countClusters(std::string_view text) { return static_cast<int>(splitClusters(text).size()); }

}  // namespace qb::platform
