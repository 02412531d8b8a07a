#include "support/print_mode_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "platform/ini.h"
#include "print/run/print_mode.h"

extern char** environ;

namespace qb::apptest {
namespace {

// The environment of the child: ours, without a display, with the given
// variables set (a display among them, when given).
std::vector<std::string> childEnvironment(const std::vector<std::pair<std::string, std::string>>& set,
                                          const std::vector<std::string>& unset = {}) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY") continue;
    if (std::find(unset.begin(), unset.end(), name) != unset.end()) continue;
    bool replaced = false;
    for (const auto& [key, value] : set) replaced = replaced || key == name;
    if (!replaced) environment.push_back(text);
  }
  for (const auto& [key, value] : set) environment.push_back(key + "=" + value);
  return environment;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> list;
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

}  // namespace

QStringList printedTo(const ProgramRun& run) {
  QStringList files;
  const QString done = "Quilbar: 已打印到 ";
  for (const QString& line : run.standardError.split('\n'))
    if (line.startsWith(done)) files << line.mid(done.size());
  return files;
}

PrintModeProgram::PrintModeProgram(std::string program) : program_(std::move(program)) {
  setting("Print", "PdfFolder", pdfFolder_.path().toStdString());
}

bool PrintModeProgram::setting(const std::string& section, const std::string& key,
                               const std::string& value) const {
  const platform::ProfileFile settings(programFolder() / "Qsystem.ini");
  return settings.writeString(section, key, value);
}

ProgramRun PrintModeProgram::printMode(const std::string& labelArgument,
                                       const std::filesystem::path& workingFolder,
                                       std::chrono::seconds limit) const {
  return run({"-Print", labelArgument}, "offscreen", workingFolder, limit);
}

std::vector<std::pair<std::string, std::string>> PrintModeProgram::surroundings(
    const std::string& platform, const QString& runtime) const {
  std::vector<std::pair<std::string, std::string>> set = {
      {"QUILBAR_HOME", home_.path().toStdString()},
      {"XDG_RUNTIME_DIR", runtime.toStdString()},
      {"QT_QPA_PLATFORM", platform},
      {"CUPS_SERVER", QDir(runtime).filePath("no-cups.sock").toStdString()}};
  // A variable the test sets takes the place of the surroundings' own.
  for (const auto& [name, value] : environment_) {
    const auto same =
        std::find_if(set.begin(), set.end(), [&](const auto& entry) { return entry.first == name; });
    if (same != set.end())
      same->second = value;
    else
      set.emplace_back(name, value);
  }
  return set;
}

ProgramRun PrintModeProgram::run(std::vector<std::string> arguments, const std::string& platform,
                                 const std::filesystem::path& workingFolder,
                                 std::chrono::seconds limit) const {
  return start(std::move(arguments), surroundings(platform, runtime_.path()), workingFolder, limit);
}

ProgramRun PrintModeProgram::runWith(std::vector<std::string> arguments, const StartOptions& options,
                                     std::chrono::seconds limit) const {
  return start(std::move(arguments), surroundings("offscreen", runtime_.path()), {}, limit, options);
}

std::vector<ProgramRun> PrintModeProgram::printModeAtOnce(const std::string& labelArgument, int copies,
                                                          std::chrono::seconds limit) const {
  std::vector<std::unique_ptr<QTemporaryDir>> runtimes;
  for (int n = 0; n < copies; ++n) runtimes.push_back(std::make_unique<QTemporaryDir>());
  std::vector<ProgramRun> runs(static_cast<std::size_t>(copies));
  std::vector<std::thread> starts;
  for (int n = 0; n < copies; ++n)
    starts.emplace_back([&, n] {
      runs[static_cast<std::size_t>(n)] =
          start({"-Print", labelArgument},
                surroundings("offscreen", runtimes[static_cast<std::size_t>(n)]->path()), {}, limit);
    });
  for (std::thread& started : starts) started.join();
  return runs;
}

ProgramRun PrintModeProgram::runOnDisplay(std::vector<std::string> arguments, const std::string& display,
                                          std::chrono::seconds limit) const {
  std::vector<std::pair<std::string, std::string>> set = surroundings("xcb", runtime_.path());
  set.emplace_back("DISPLAY", display);
  return start(std::move(arguments), std::move(set), {}, limit);
}

ProgramRun PrintModeProgram::start(std::vector<std::string> arguments,
                                   std::vector<std::pair<std::string, std::string>> set,
                                   const std::filesystem::path& workingFolder, std::chrono::seconds limit,
                                   const StartOptions& options) const {
  std::vector<std::string> environment = childEnvironment(set, options.unset);
  // An empty platform: none given at all.
  std::erase(environment, std::string("QT_QPA_PLATFORM="));
  arguments.insert(arguments.begin(), program_);
  arguments.insert(arguments.begin(), options.under.begin(), options.under.end());
  std::vector<char*> envp = pointers(environment);
  std::vector<char*> argv = pointers(arguments);
  const std::string folder = workingFolder.string();
  ProgramRun run;
  int errors[2];
  if (pipe2(errors, O_CLOEXEC) != 0) return run;
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // Only what is safe between fork and exec.
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    if (nothing > STDERR_FILENO) close(nothing);
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
      if (options.closedStreams & (1 << fd)) close(fd);
    if (options.addressSpaceMb > 0) {
      const rlim_t bytes = static_cast<rlim_t>(options.addressSpaceMb) << 20;
      const rlimit bound{bytes, bytes};
      setrlimit(RLIMIT_AS, &bound);
    }
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(errors[1]);
  if (child < 0) {
    close(errors[0]);
    return run;
  }
  std::thread beside;
  if (options.whileRunning) beside = std::thread([&options, child] { options.whileRunning(child); });
  std::string said;
  bool killed = false;
  for (;;) {
    const auto left = limit - (std::chrono::steady_clock::now() - started);
    if (left <= std::chrono::steady_clock::duration::zero()) {
      kill(child, SIGKILL);
      killed = true;
      break;
    }
    pollfd wait{errors[0], POLLIN, 0};
    const int ready = poll(
        &wait, 1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 1);
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(errors[0], buffer, sizeof buffer);
    if (got <= 0) break;  // the child closed its standard error: it is ending
    said.append(buffer, static_cast<std::size_t>(got));
  }
  close(errors[0]);
  int status = 0;
  rusage usage{};
  // Standard error may close before the end (or never have been open):
  // the time limit holds for the wait as well.
  while (!killed && wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() - started >= limit) {
      kill(child, SIGKILL);
      killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (killed) wait4(child, &status, 0, &usage);
  if (beside.joinable()) beside.join();
  run.took =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  run.peakResidentKb = usage.ru_maxrss;
  run.exitCode = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = !killed && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  run.standardError = QString::fromUtf8(said);
  return run;
}

QStringList PrintModeProgram::pdfFolderEntries() const {
  return QDir(pdfFolder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList PrintModeProgram::pdfFiles() const {
  return QDir(pdfFolder_.path()).entryList({"*.pdf"}, QDir::Files);
}

std::string PrintModeProgram::printedPdf(const ProgramRun& run) const {
  const std::string said = run.standardError.toStdString();
  const QStringList pdfs = pdfFiles();
  EXPECT_EQ(run.exitCode, print::kPrintedExit) << said;
  EXPECT_EQ(pdfs.size(), 1) << said;
  if (run.exitCode != print::kPrintedExit || pdfs.size() != 1) return {};
  return (pdfFolder() / pdfs.front().toStdString()).string();
}

}  // namespace qb::apptest
