#pragma once
// The password boxes shown before a protected label file is read, as the
// label itself and a label used as page header both ask for it, and the
// texts of the boxes and messages of opening.

#include <string>
#include <string_view>

#include "document/object_names.h"
#include "file/open_prompts.h"

namespace qb::file {

// A text of the opening's boxes and messages (UTF-8 in the source) as GBK,
// through the UI-language translation when there is one.
std::string promptText(const document::TextTranslator& translate, std::string_view utf8);

// Asks up to three times in a masked box; the first box's title is the
// caption and "(请输入密码)", the later ones tell how many tries are left.
// True once an entry equals `password` byte for byte; false when a box was
// cancelled or the third entry was wrong (and without prompts).
bool askLabelPassword(OpenPrompts* prompts, const std::string& caption,
                      const document::TextTranslator& translate, const std::string& password);

}  // namespace qb::file
