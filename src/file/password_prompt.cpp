/*
 * Asks for a label's password in a short series of boxes, each title translated from GBK text, and
 * compares each entry exactly.
 */
#include "file/password_prompt.h"

#include "platform/text.h"

namespace qb::file {

namespace {

// The title array has this size, so raising the number without adding titles would show boxes with
// empty ones.
constexpr int kPasswordTries = 3;

}  // namespace

std::string promptText(const document::TextTranslator& translate, std::string_view utf8) {
  const std::string text = platform::gbk(utf8);
  return translate ? translate(text) : text;
}

bool askLabelPassword(OpenPrompts* prompts, const std::string& caption,
                      const document::TextTranslator& translate, const std::string& password) {
  if (!prompts) return false;
  auto translated = [&](const char* utf8) { return promptText(translate, utf8); };
  const std::string titles[kPasswordTries] = {
      caption + " " + translated("(请输入密码)"),
      translated("您还有2次输入机会！"),
      translated("您还有1次输入机会！"),
  };
  for (const std::string& title : titles) {
    std::string entered;
    // Cancelling ends the whole series at once, without using up the remaining tries.
    if (!prompts->askPassword(title, entered)) return false;
    if (entered == password) return true;
  }
  return false;
}

}  // namespace qb::file
