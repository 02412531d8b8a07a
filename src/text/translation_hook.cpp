#include "text/translation_hook.h"

#include <utility>

namespace qb::text {

namespace {
Translator& installed() {
  static Translator translator;
  return translator;
}
}  // namespace

void setTranslator(Translator translator) { installed() = std::move(translator); }

std::string translated(std::string_view gbk) {
  const Translator& translator = installed();
  return translator ? translator(gbk) : std::string(gbk);
}

}  // namespace qb::text
