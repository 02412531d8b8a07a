#include "export/export_messages.h"

#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::exporting {

namespace {

constexpr const char* kCaption = "Quilbar:";

}  // namespace

std::string uiText(const char* utf8Text) { return text::translated(platform::gbk(utf8Text)); }

void showMessage(const std::string& gbkText, platform::MessageIcon icon) {
  platform::dialogs().message({platform::toQString(gbkText), QString::fromUtf8(kCaption), icon});
}

bool askYes(const std::string& gbkText) {
  const platform::MessageRequest request{platform::toQString(gbkText), QString::fromUtf8(kCaption),
                                         platform::MessageIcon::Question, platform::MessageButtons::YesNo};
  return platform::dialogs().message(request) == platform::MessageAnswer::Yes;
}

}  // namespace qb::exporting
