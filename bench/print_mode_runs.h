#pragma once
// One run of `quilbar -Print label` as a script starts it, timed and
// measured from outside: a program folder, a runtime folder and a PDF
// folder of its own, no display and no CUPS server (the built-in PDF
// printer prints), the whole process's wall time, CPU and peak memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ini.h"

extern char** environ;

namespace qb::bench {

struct PrintRun {
  double wallMs = 0;
  double cpuMs = 0;
  long peakKb = 0;  // the largest resident size the process reached (Peak::Measured)
  int exitCode = -1;
  std::string standardError;
};

// The environment of a run: this process's, less what would change where
// the program looks (a display, a program or module folder, a CUPS server),
// plus `set`.
inline std::vector<std::string> printRunEnvironment(const std::vector<std::string>& set) {
  std::vector<std::string> out;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QUILBAR_HOME" ||
        name == "QUILBAR_MODULE_FOLDER" || name == "CUPS_SERVER" || name == "XDG_RUNTIME_DIR" ||
        name == "QT_QPA_PLATFORM" || name == "LD_DEBUG")
      continue;
    out.push_back(entry);
  }
  out.insert(out.end(), set.begin(), set.end());
  return out;
}

// Where the peak memory of a run comes from: a child's own figure from
// wait4 counts what the spawning process held before the exec, so the run
// goes through /usr/bin/time when the peak is asked for.
enum class Peak { NotMeasured, Measured };

// One run of `program -Print label`, timed from the spawn to the reaped
// end; `extraEnvironment` is added to what the run is given.
inline PrintRun runPrintMode(const std::string& program, const std::string& label,
                             const std::vector<std::string>& extraEnvironment = {},
                             Peak peak = Peak::NotMeasured) {
  QTemporaryDir home, runtime, pdf;
  platform::ProfileFile(std::filesystem::path(home.path().toStdString()) / "Qsystem.ini")
      .writeString("Print", "PdfFolder", pdf.path().toStdString());
  std::vector<std::string> set = {
      "QUILBAR_HOME=" + home.path().toStdString(), "XDG_RUNTIME_DIR=" + runtime.path().toStdString(),
      "QT_QPA_PLATFORM=offscreen", "CUPS_SERVER=" + runtime.path().toStdString() + "/no-cups.sock"};
  set.insert(set.end(), extraEnvironment.begin(), extraEnvironment.end());
  std::vector<std::string> environment = printRunEnvironment(set);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string peakFile = runtime.path().toStdString() + "/peak.txt";
  std::vector<std::string> words = {program, "-Print", label};
  if (peak == Peak::Measured) words.insert(words.begin(), {"/usr/bin/time", "-f", "%M", "-o", peakFile});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const std::string errors = runtime.path().toStdString() + "/stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  PrintRun run;
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  run.wallMs = wall.count();
  run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  if (peak == Peak::Measured) std::ifstream(peakFile) >> run.peakKb;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errors);
  run.standardError.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace qb::bench
