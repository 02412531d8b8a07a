#pragma once
// The questions and messages the editing operations put to the user, in the
// UI language, captioned "Quilbar:", through the platform's dialogs (which
// tests answer from a script). Texts are UTF-8 literals of the stored language.
#include <optional>
#include <string>

#include "platform/ui/dialogs.h"

namespace qb::editor {

void showEditorMessage(const char* utf8Text, platform::MessageIcon icon);
bool askYesNo(const char* utf8Text, platform::MessageIcon icon);
// A message whose text the caller has put together from translated pieces
// (GBK), with the editor's caption.
platform::MessageAnswer showComposedMessage(const std::string& gbkText, platform::MessageIcon icon,
                                            platform::MessageButtons buttons = platform::MessageButtons::Ok);
// A masked input box titled `utf8Title`: the typed text as GBK, nothing when
// cancelled. The text is handed back only; it is never shown or logged.
std::optional<std::string> askPassword(const char* utf8Title);

}  // namespace qb::editor
