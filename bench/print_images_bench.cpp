// Writes 1,000 labels of the sample label to 300-dpi one-bit BMP page images
// through the print-to-images job and reports labels per second, the wall
// and CPU time of the whole process and the peak memory. Usage: bench_print_images [sample.qbx] (default
// examples/sample-labels.qbx of the working folder).

#include <sys/resource.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "file/label_file_reader.h"
#include "platform/paths.h"
#include "print/document_images.h"

namespace {

using namespace qb;

constexpr int kLabels = 1000;

class Quiet : public print::ImageJobProgress {
 public:
  void processEvents() override {}
  bool cancelled() const override { return false; }
  void pageWritten(std::int64_t) override {}
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  std::string sample = argc > 1 ? argv[1] : "examples/sample-labels.qbx";
  document::LabelDocument& doc = document::labelDocument();
  if (!file::openLabelFile(sample, doc, {}).opened) {
    std::fprintf(stderr, "cannot open %s\n", sample.c_str());
    return 1;
  }
  doc.labelSettings.labelQuantity = kLabels;
  QTemporaryDir dir;
  print::DocumentImages images(doc);
  print::PageLayout layout;
  print::PageCount count;
  if (!images.prepareRun(layout, count)) {
    std::fprintf(stderr, "no pages to write\n");
    return 1;
  }
  print::ImageJobOptions options;
  options.folder = platform::fromNativePath(dir.path().toStdString()) + "/";
  options.prefix = "page";
  options.formatCode = 1;
  Quiet progress;
  const auto start = std::chrono::steady_clock::now();
  const print::ImageJobResult result = images.printImages(options, progress);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  images.resetRun();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  std::printf(
      "labels: %d on %lld page images in %.2f s wall, %.2f s CPU: %.1f labels/s; peak memory %.1f MB\n",
      kLabels, static_cast<long long>(result.pages), seconds, cpu(usage.ru_utime) + cpu(usage.ru_stime),
      kLabels / seconds, usage.ru_maxrss / 1024.0);
  return result.failedFiles.empty() ? 0 : 1;
}
