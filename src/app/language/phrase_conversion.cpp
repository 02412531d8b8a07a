#include "app/language/phrase_conversion.h"

#include <opencc.h>

#include <QByteArray>
#include <cstdio>

#include "platform/program_messages.h"

namespace qb::app {
namespace {

// The converter, opened the first time a text is converted and kept for the
// run (its dictionaries take a moment to load).
class PhraseConverter {
 public:
  PhraseConverter() : handle_(opencc_open(OPENCC_DEFAULT_CONFIG_SIMP_TO_TRAD)) {
    if (!opened()) std::fprintf(stderr, platform::program_text::kPhraseConversionNotOpened, opencc_error());
  }
  ~PhraseConverter() {
    if (opened()) opencc_close(handle_);
  }
  PhraseConverter(const PhraseConverter&) = delete;
  PhraseConverter& operator=(const PhraseConverter&) = delete;

  QString convert(const QString& text) const {
    if (!opened() || text.isEmpty()) return text;
    const QByteArray utf8 = text.toUtf8();
    char* converted = opencc_convert_utf8(handle_, utf8.constData(), size_t(utf8.size()));
    if (!converted) return text;
    QString out = QString::fromUtf8(converted);
    opencc_convert_utf8_free(converted);
    return out;
  }

 private:
  bool opened() const { return handle_ != reinterpret_cast<opencc_t>(-1); }
  opencc_t handle_;
};

}  // namespace

QString simplifiedToTraditional(const QString& text) {
  static const PhraseConverter converter;
  return converter.convert(text);
}

}  // namespace qb::app
