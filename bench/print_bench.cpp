// Prints 1,000 labels of 60 x 40 mm (a text, an EAN-13 serial and a QR Code
// of a CSV field) to the built-in PDF printer and reports labels per second
// and the peak memory. Usage: bench_print [sample.qbx] (default
// examples/sample-labels.qbx of the working folder).

#include <sys/resource.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "csv_source.h"
#include "document/content_modes.h"
#include "file/label_file_reader.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/run/print_command.h"

namespace {

using namespace qb;

constexpr int kLabels = 1000;

long peakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  std::string sample = argc > 1 ? argv[1] : "examples/sample-labels.qbx";
  document::LabelDocument doc;
  if (!file::openLabelFile(sample, doc, {}).opened) {
    std::fprintf(stderr, "cannot open %s\n", sample.c_str());
    return 1;
  }
  QTemporaryDir dir;
  const std::string csv = dir.filePath("items.csv").toStdString();
  {
    std::ofstream out(csv);
    for (int n = 1; n <= kLabels; ++n) out << n << ",https://quilbar.example/item/" << n << "\n";
  }
  doc.labelSettings.labelQuantity = kLabels;
  doc.objectList.push_back(bench::csvSource(csv, kLabels));
  for (auto& entry : doc.objectList) {
    if (entry.object.objectType() != document::ObjectType::Code2D) continue;
    entry.object.code2d().contentMode = static_cast<int>(document::Code2DContentMode::SourceField);
    entry.object.code2d().source.sourceName = platform::gbk("数据源1");
    entry.object.code2d().source.fieldNumber = 2;
  }

  print::PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("bench.pdf").toStdString();
  render::DesignContext design{doc};
  print::PrintRun run;
  const auto start = std::chrono::steady_clock::now();
  const print::PrintCommandResult result = print::runPrintCommand(run, design, options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!result.printed) {
    std::fprintf(stderr, "nothing printed: %s\n",
                 platform::gbkToUtf8(result.refusal + result.job.error).c_str());
    return 1;
  }
  std::printf("labels: %d on %d pages in %.2f s: %.1f labels/s; peak memory %.1f MB\n",
              result.job.labelsDrawn, result.job.pagesStarted, seconds, result.job.labelsDrawn / seconds,
              peakMemoryKb() / 1024.0);
  return 0;
}
