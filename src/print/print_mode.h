#pragma once
// The command line's print mode: `quilbar -Print <file>` prints one label
// file at once, without a window, and ends. The frame's start-up hands the
// command line here before any window exists.

#include <filesystem>
#include <functional>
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

struct PrintModeOptions {
  std::string printerName;           // GBK; empty: the default printer
  std::filesystem::path pdfFile;     // the built-in printer's file; empty: a new one
  std::filesystem::path lockFolder;  // empty: the platform's runtime folder
  // Where the messages go (UTF-8); null: standard error.
  std::function<void(const std::string& utf8)> message;
};

// Opens the label file (a path in the platform's file-name encoding) and
// prints it; returns the exit code.
int runPrintMode(const std::string& file, const PrintModeOptions& options = {});

}  // namespace qb::print
