// Asks for 1,000 labels of the sample label through the print-to-images job,
// 300-dpi pages of every picture type the job writes (one-bit and 24-bit
// BMP, JPEG, TIFF), and the same labels to the built-in PDF printer, and
// reports for each the wall and CPU time of the job, labels per second (of
// the labels the job drew: a label bound to a data source prints as many as
// its records, whatever the quantity asked) and the time against the PDF's;
// then the peak memory. Usage:
//   bench_print_images [--keep=FOLDER] [sample.qbx] [TYPE ...]
// (default examples/sample-labels.qbx of the working folder; TYPE one of
// pdf, bmp1, bmp24, jpeg, tiff, default all of them; pdf is always first).
// --keep writes the pages into FOLDER and leaves them there, to compare
// the files two builds write.

#include <sys/resource.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "file/label_file_reader.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "print/images/document_images.h"
#include "print/images/page_images.h"
#include "print/run/print_command.h"

namespace {

using namespace qb;

constexpr int kLabels = 1000;

class Quiet : public print::ImageJobProgress {
 public:
  void processEvents() override {}
  bool cancelled() const override { return false; }
  void pageWritten(std::int64_t) override {}
};

struct Type {
  const char* name;
  int formatCode;  // 0: the PDF printer
};
constexpr Type kTypes[] = {{"pdf", 0},
                           {"bmp1", 1},
                           {"bmp24", 24},
                           {"jpeg", print::kImageFormatJpeg},
                           {"tiff", print::kImageFormatTiff}};

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
  double wall = 0, cpu = 0;
  long long pages = 0;
  long long labels = 0;  // drawn on the pages
  bool ok = false;
};

Figures writeImages(document::LabelDocument& doc, int formatCode, const QString& dir) {
  Figures f;
  render::DesignContext design{doc};
  print::PrintRun run;
  print::DocumentImages images(run, design);
  print::PageLayout layout;
  print::PageCount count;
  if (!images.prepareRun(layout, count).prepared()) return f;
  print::ImageJobOptions options;
  options.folder = platform::fromNativePath(dir.toStdString()) + "/";
  options.prefix = std::string("page") + std::to_string(formatCode) + "-";
  options.formatCode = formatCode;
  Quiet progress;
  const double cpu = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const print::ImageJobResult result = images.printImages(options, progress);
  f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  f.cpu = cpuSeconds() - cpu;
  f.pages = result.pages;
  f.labels = result.labelsDrawn;
  f.ok = result.failedFiles.empty() && result.pages > 0;
  images.resetRun();
  return f;
}

Figures writePdf(document::LabelDocument& doc, const QString& dir) {
  Figures f;
  print::PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = (dir + "/bench.pdf").toStdString();
  render::DesignContext design{doc};
  print::PrintRun run;
  const double cpu = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const print::PrintCommandResult result = print::runPrintCommand(run, design, options);
  f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  f.cpu = cpuSeconds() - cpu;
  f.pages = result.job.pagesStarted;
  f.labels = result.job.labelsDrawn;
  f.ok = result.printed;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  // The TIFF writer is a module of the program, beside the designer.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  setenv("QUILBAR_MODULE_FOLDER", (self.parent_path().parent_path() / "bin").c_str(), 0);
  QGuiApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  constexpr std::string_view kKeep = "--keep=";
  QTemporaryDir temporary;
  QString dir = temporary.path();
  if (!args.empty() && args.front().starts_with(kKeep)) {
    dir = QString::fromStdString(args.front().substr(kKeep.size()));
    std::filesystem::create_directories(dir.toStdString());
    args.erase(args.begin());
  }
  std::string sample = args.empty() ? "examples/sample-labels.qbx" : args.front();
  std::vector<std::string> wanted;
  if (!args.empty()) wanted.assign(args.begin() + 1, args.end());
  document::LabelDocument doc;
  if (!file::openLabelFile(sample, doc, {}).opened) {
    std::fprintf(stderr, "cannot open %s\n", sample.c_str());
    return 1;
  }
  doc.labelSettings.labelQuantity = kLabels;
  int failures = 0;
  double pdfWall = 0;
  std::printf("%-6s %7s %7s %9s %9s %11s %9s\n", "type", "labels", "pages", "wall s", "CPU s", "labels/s",
              "x PDF");
  for (const Type& type : kTypes) {
    const bool asked = wanted.empty() || type.formatCode == 0;
    bool named = false;
    for (const std::string& w : wanted) named = named || w == type.name;
    if (!asked && !named) continue;
    const Figures f = type.formatCode == 0 ? writePdf(doc, dir) : writeImages(doc, type.formatCode, dir);
    if (!f.ok) {
      std::printf("%-6s failed\n", type.name);
      ++failures;
      continue;
    }
    if (type.formatCode == 0) pdfWall = f.wall;
    std::printf("%-6s %7lld %7lld %9.3f %9.3f %11.1f %9.2f\n", type.name, f.labels, f.pages, f.wall, f.cpu,
                static_cast<double>(f.labels) / f.wall, pdfWall > 0 ? f.wall / pdfWall : 0.0);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
  return failures == 0 ? 0 : 1;
}
