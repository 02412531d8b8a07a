#pragma once
// The command line's print mode: `quilbar -Print <file>` prints one label
// file at once, without showing the designer, and ends with an exit code
// (the frame's start-up runs it).

#include <string>
#include <string_view>
#include <vector>

namespace qb::print {

// A command-line text split at blanks and control characters; a double-
// quoted argument is taken whole without its quotes.
std::vector<std::string> splitCommandLine(std::string_view text);

// Exactly two arguments, the first "-Print" (letter case counts).
bool isPrintMode(const std::vector<std::string>& args);

// Exit codes of print mode: scripts and the quick-print association can
// tell a printed label from one that was not.
inline constexpr int kPrintedExit = 0;
inline constexpr int kNotOpenedExit = 1;
inline constexpr int kNothingPrintedExit = 2;
inline constexpr int kAlreadyRunningExit = 3;
// 4 is the designer's start without a display (app/shell/startup.h).
// Not printed yet, but still at the printer's queue: held there until it
// is released, or not surely cancelled. It may print later, so a script
// that sends the label again on kNothingPrintedExit must not on this one.
inline constexpr int kStillQueuedExit = 5;

}  // namespace qb::print
