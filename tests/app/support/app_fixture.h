#pragma once
// Shared set-up of the frame's tests: one offscreen application, an empty
// program folder, and scripted dialogs.
#include <filesystem>
#include <string>

#include "platform/ui/scripted_dialogs.h"

namespace qb::apptest {

// The one QApplication of the test program.
void ensureApplication();
// The program folder ($QUILBAR_HOME), created and emptied.
std::filesystem::path freshProgramFolder();
std::string readFile(const std::filesystem::path& path);

}  // namespace qb::apptest
