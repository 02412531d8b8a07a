// The start-up of `quilbar -Print` against its limit of 30 ms: the program
// started RUNS times (default 20) on each of three jobs, as a script starts
// it, and the whole process timed from outside:
//   - a label file that does not exist (the start, the refusal, the exit),
//   - a label of one text object and one label,
//   - examples/sample-labels.qbx (24 labels on two pages).
// Each run has a program folder, a runtime folder and a PDF folder of its
// own, no display and no CUPS server (the built-in PDF printer prints). One
// more run of each, under the loader's report (LD_DEBUG=files), counts the
// shared libraries it loaded. Usage:
//   bench_print_startup [RUNS] [FOLDER]
// FOLDER, when given, keeps the one-object label (one-object.qbx) for runs
// by hand.
// QB_QUILBAR names an earlier build of quilbar (a copy kept aside): it runs
// in turn with this build's build/bin/quilbar, in a column of its own, for
// figures before and after side by side.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/ini.h"
#include "print_mode_runs.h"

namespace {

namespace fs = std::filesystem;
using namespace qb;

constexpr double kLimitMs = 30.0;

struct Run {
  double wallMs = 0;
  double cpuMs = 0;
  int exitCode = -1;
  std::string standardError;
};

struct Program {
  std::string name;  // the column's head
  std::string path;
};

struct Job {
  std::string name;
  std::string label;
  int exitCode;  // what the run must end with
};

// One run of `program -Print label`, timed from the spawn to the reaped end.
Run runOnce(const Program& program, const Job& job, bool loaderReport) {
  const bench::PrintRun printed = bench::runPrintMode(
      program.path, job.label,
      loaderReport ? std::vector<std::string>{"LD_DEBUG=files"} : std::vector<std::string>{});
  return Run{printed.wallMs, printed.cpuMs, printed.exitCode, printed.standardError};
}

// The shared libraries the loader's report names as loaded.
std::size_t librariesLoaded(const std::string& report) {
  std::set<std::string> names;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("file=");
    const std::size_t end = line.find(" [", at);
    if (at != std::string::npos && end != std::string::npos)
      names.insert(fs::path(line.substr(at + 5, end - at - 5)).filename().string());
  }
  return names.size();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The one-object label: the sample's first text alone, one label.
bool writeOneObjectLabel(const std::string& sample, const std::string& out) {
  document::LabelDocument doc;
  std::string path = sample;
  if (!file::openLabelFile(path, doc, {}).opened) return false;
  const auto text = std::find_if(doc.objectList.begin(), doc.objectList.end(), [](const auto& entry) {
    return entry.object.objectType() == document::ObjectType::Text;
  });
  if (text == doc.objectList.end()) return false;
  const document::LayerEntry kept = *text;
  doc.objectList = {kept};
  doc.labelSettings.labelQuantity = 1;
  file::SaveOptions save;
  // No ".bak" copy: a settings file that does not exist reads `[Save] Auto` as 0.
  save.settings = platform::ProfileFile(fs::path(out).parent_path() / "no-settings.ini");
  return file::saveLabelFile(out, doc, save);
}

struct Figures {
  std::vector<double> wall, cpu;
  std::size_t libraries = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // The benchmark itself needs no display either.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const fs::path top = fs::path(QB_SOURCE_DIR);
  const fs::path program = fs::path(QB_BINARY_DIR) / "bin" / "quilbar";
  std::vector<Program> programs = {{"after", program.string()}};
  if (const char* before = std::getenv("QB_QUILBAR"); before != nullptr && *before != '\0')
    programs.insert(programs.begin(), Program{"before", before});
  QTemporaryDir work;
  const std::string labels = argc > 2 ? argv[2] : work.path().toStdString();
  const std::string oneObject = labels + "/one-object.qbx";
  const std::string sample = (top / "examples" / "sample-labels.qbx").string();
  if (!writeOneObjectLabel(sample, oneObject)) {
    std::fprintf(stderr, "cannot write the one-object label from %s\n", sample.c_str());
    return 1;
  }
  const std::vector<Job> jobs = {{"missing label file", work.path().toStdString() + "/missing.qbx", 1},
                                 {"one text, one label", oneObject, 0},
                                 {"sample-labels.qbx (24 labels)", sample, 0}};
  std::vector<std::vector<Figures>> figures(jobs.size(), std::vector<Figures>(programs.size()));
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    // A first run of each, not counted, so that every counted run finds the
    // files in the page cache; then the programs in turn.
    for (const Program& p : programs) runOnce(p, jobs[j], false);
    for (int i = 0; i < runs; ++i) {
      for (std::size_t p = 0; p < programs.size(); ++p) {
        const Run run = runOnce(programs[p], jobs[j], false);
        if (run.exitCode != jobs[j].exitCode) {
          std::fprintf(stderr, "%s -Print %s ended with %d, not %d:\n%s\n", programs[p].path.c_str(),
                       jobs[j].label.c_str(), run.exitCode, jobs[j].exitCode, run.standardError.c_str());
          return 1;
        }
        figures[j][p].wall.push_back(run.wallMs);
        figures[j][p].cpu.push_back(run.cpuMs);
      }
    }
    for (std::size_t p = 0; p < programs.size(); ++p)
      figures[j][p].libraries = librariesLoaded(runOnce(programs[p], jobs[j], true).standardError);
  }
  std::printf("quilbar -Print, %d runs each (medians; min in brackets), limit %.0f ms\n\n", runs, kLimitMs);
  std::printf("%-32s %-7s %20s %12s %10s %10s\n", "job", "build", "wall ms", "CPU ms", "libraries",
              "vs limit");
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const Figures& f = figures[j][p];
      const double wall = median(f.wall);
      char wallText[40];
      std::snprintf(wallText, sizeof wallText, "%.1f (%.1f)", wall,
                    *std::min_element(f.wall.begin(), f.wall.end()));
      std::printf("%-32s %-7s %20s %12.1f %10zu %9.2fx\n", p == 0 ? jobs[j].name.c_str() : "",
                  programs[p].name.c_str(), wallText, median(f.cpu), f.libraries, wall / kLimitMs);
    }
  }
  return 0;
}
