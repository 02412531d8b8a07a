#pragma once
// The designer program run as a script runs it: `quilbar -Print <file>` in
// a process of its own, with its own program folder and instance lock, no
// display and no printer but the built-in PDF printer. What a script sees of
// it comes back: the exit code, standard error, the time it took and the
// most memory it held.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qb::apptest {

struct ProgramRun {
  int exitCode = -1;  // -1: it did not end by itself (killed at the time limit, or a signal)
  int signal = 0;     // the signal that ended it; 0 when it ended by itself or at the time limit
  QString standardError;
  std::chrono::milliseconds took{0};
  long peakResidentKb = 0;  // the child's largest resident set
};

// The files a run says it printed to, in the order it says them.
QStringList printedTo(const ProgramRun& run);

// How a run is started when it is not as a script starts it.
struct StartOptions {
  // Bit n set: descriptor n (0, 1, 2) closed, as a careless service
  // manager starts a program (standard error is then not read).
  int closedStreams = 0;
  // A command the program is started under ("setpriv", "--reuid=…", …).
  std::vector<std::string> under;
  // Environment variables the run does not get.
  std::vector<std::string> unset;
  // The program's address space in MB (0: the test's own limit).
  long addressSpaceMb = 0;
  // Called once, beside the running program, with its process id.
  std::function<void(int pid)> whileRunning;
};

class PrintModeProgram {
 public:
  // `program`: the quilbar executable.
  explicit PrintModeProgram(std::string program);
  PrintModeProgram(const PrintModeProgram&) = delete;
  PrintModeProgram& operator=(const PrintModeProgram&) = delete;

  // A key of the program folder's Qsystem.ini (UTF-8 in, as the file keeps it).
  bool setting(const std::string& section, const std::string& key, const std::string& value) const;
  // An environment variable of every later run, in the place of the one the
  // runs are given otherwise (CUPS_SERVER names no server unless set).
  void setEnvironment(std::string name, std::string value) {
    environment_.emplace_back(std::move(name), std::move(value));
  }

  // `quilbar -Print <labelArgument>` started in `workingFolder` (the test's
  // own when empty); killed after `limit`.
  ProgramRun printMode(const std::string& labelArgument, const std::filesystem::path& workingFolder = {},
                       std::chrono::seconds limit = std::chrono::seconds(120)) const;
  // `quilbar <arguments>` in the same surroundings, Qt given `platform`
  // (none at all when empty).
  ProgramRun run(std::vector<std::string> arguments, const std::string& platform = "offscreen",
                 const std::filesystem::path& workingFolder = {},
                 std::chrono::seconds limit = std::chrono::seconds(120)) const;

  // `quilbar <arguments>` started as `options` say, Qt's platform offscreen.
  ProgramRun runWith(std::vector<std::string> arguments, const StartOptions& options,
                     std::chrono::seconds limit = std::chrono::seconds(120)) const;

  // `quilbar -Print <labelArgument>` started `copies` times at once, each
  // with a runtime folder (and so an instance lock) of its own, as jobs of
  // a scheduler and a desktop session beside each other are; every run,
  // once all have ended.
  std::vector<ProgramRun> printModeAtOnce(const std::string& labelArgument, int copies,
                                          std::chrono::seconds limit = std::chrono::seconds(120)) const;
  // `quilbar <arguments>` on the X display `display` (":N"), as a desktop
  // session starts it.
  ProgramRun runOnDisplay(std::vector<std::string> arguments, const std::string& display,
                          std::chrono::seconds limit = std::chrono::seconds(120)) const;

  // Everything in the PDF folder, hidden partial files included; the PDFs alone.
  QStringList pdfFolderEntries() const;
  QStringList pdfFiles() const;
  // The one PDF of a run that printed (exit 0), its path; a test failure
  // saying the run's words and "" otherwise.
  std::string printedPdf(const ProgramRun& run) const;
  std::filesystem::path programFolder() const { return home_.path().toStdString(); }
  std::filesystem::path pdfFolder() const { return pdfFolder_.path().toStdString(); }
  // Where the runs keep their instance lock (printModeAtOnce aside).
  std::filesystem::path runtimeFolder() const { return runtime_.path().toStdString(); }

 private:
  ProgramRun start(std::vector<std::string> arguments, std::vector<std::pair<std::string, std::string>> set,
                   const std::filesystem::path& workingFolder, std::chrono::seconds limit,
                   const StartOptions& options = {}) const;
  std::vector<std::pair<std::string, std::string>> surroundings(const std::string& platform,
                                                                const QString& runtime) const;

  std::string program_;
  QTemporaryDir home_, runtime_, pdfFolder_;
  std::vector<std::pair<std::string, std::string>> environment_;
};

}  // namespace qb::apptest
