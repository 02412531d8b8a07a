#include "editor/dialogs/editor_messages.h"

#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::editor {
namespace {

constexpr const char* kMessageTitle = "Quilbar:";

QString translatedText(const char* utf8) {
  return platform::toQString(text::translated(platform::gbk(utf8)));
}

}  // namespace

void showEditorMessage(const char* utf8Text, platform::MessageIcon icon) {
  platform::dialogs().message({translatedText(utf8Text), QString::fromUtf8(kMessageTitle), icon});
}

bool askYesNo(const char* utf8Text, platform::MessageIcon icon) {
  platform::MessageRequest request{translatedText(utf8Text), QString::fromUtf8(kMessageTitle), icon,
                                   platform::MessageButtons::YesNo};
  return platform::dialogs().message(request) == platform::MessageAnswer::Yes;
}

platform::MessageAnswer showComposedMessage(const std::string& gbkText, platform::MessageIcon icon,
                                            platform::MessageButtons buttons) {
  return platform::dialogs().message(
      {platform::toQString(gbkText), QString::fromUtf8(kMessageTitle), icon, buttons});
}

std::optional<std::string> askPassword(const char* utf8Title) {
  platform::InputRequest request;
  request.title = translatedText(utf8Title);
  request.mode = platform::InputMode::Password;
  std::optional<QString> typed = platform::dialogs().input(request);
  if (!typed) return std::nullopt;
  return platform::fromQString(*typed);
}

}  // namespace qb::editor
