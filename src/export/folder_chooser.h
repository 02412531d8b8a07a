#pragma once
// The program's one folder chooser (the batch export window and the print-
// to-images window): the folder browser of the platform's dialogs, opened at
// the caller's folder, with a line in which a folder can be typed. Texts are
// GBK; the folder comes back as the dialog reports it, with the blanks at
// its ends removed (the half-width space and the ideographic space A1 A1),
// and no separator added or removed.

#include <string>

namespace qb::exporting {

// The chosen folder, "" when the browser was cancelled. `prompt` is shown
// as it is given (the caller translates it); an empty one shows
// "请选择一个文件夹" in the UI language.
std::string chooseFolder(const std::string& initialFolder, const std::string& prompt = {},
                         bool includeFiles = false);

}  // namespace qb::exporting
