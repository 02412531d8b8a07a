#pragma once
// The UI language's text translation as the formatting routines of the model
// need it. The application frame installs the real translation once it knows
// the language; until then (and in tests) texts pass unchanged, which is the
// behaviour of the stored language, simplified Chinese.

#include <functional>
#include <string>
#include <string_view>

namespace qb::text {

using Translator = std::function<std::string(std::string_view gbk)>;

// Installs the translation; an empty function restores the identity.
void setTranslator(Translator translator);

// The GBK text in the current UI language.
std::string translated(std::string_view gbk);

}  // namespace qb::text
