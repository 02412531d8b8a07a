#pragma once
// The image export's messages and questions: the text in the UI language,
// the program's caption "Quilbar:", through the platform's dialogs.

#include <string>

#include "platform/ui/dialogs.h"

namespace qb::exporting {

// A stored text (UTF-8 literal) in the UI language, as GBK.
std::string uiText(const char* utf8Text);

void showMessage(const std::string& gbkText, platform::MessageIcon icon);
inline void showMessage(const char* utf8Text, platform::MessageIcon icon) {
  showMessage(uiText(utf8Text), icon);
}
// A Yes/No question with the question icon; true for Yes.
bool askYes(const std::string& gbkText);

}  // namespace qb::exporting
