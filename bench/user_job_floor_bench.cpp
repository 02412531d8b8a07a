// The floor of the user's print job: what any program printing it must at
// least do, on one thread, timed as CPU — the same symbols encoded with the
// fastest encoders here (Quilbar's EAN-13 and QR Code encoders, which
// bench_encoders finds faster than libzint's), the same page streams
// deflated at the page writer's level, the same PDF bytes written to a file
// and synced. Usage:
//   bench_user_job_floor JOB_DIR FILE.pdf
// JOB_DIR holds bench_user_job's files (items.csv, labels.qbx); FILE.pdf is
// the job as Quilbar printed it. Prints one line of seconds per part and
// the total, which bench/glabels_compare.sh sets beside the program's.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "barcode/linear/pipeline.h"
#include "barcode/qr/qr_code.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "pdf_streams.h"
#include "platform/gdi/pdf/pdf_deflate.h"

namespace {

using namespace qb;

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(usage.ru_utime) + s(usage.ru_stime);
}

// The QR Code's settings of the job's label (level, version, mask, mode).
barcode::QrCodeOptions qrOptionsOf(const std::string& label) {
  document::LabelDocument doc;
  std::string path = label;
  barcode::QrCodeOptions options;
  if (!file::openLabelFile(path, doc, {}).opened) return options;
  for (const document::LayerEntry& e : doc.objectList) {
    if (e.object.objectType() != document::ObjectType::Code2D) continue;
    const document::QrCodeOptions& qr = e.object.code2d().qr;
    options.errorLevel = qr.errorLevel;
    options.version = qr.version;
    options.startModeCode = qr.startMode;
    options.mask = qr.mask;
    options.utf8Flag = qr.utf8;
  }
  return options;
}

constexpr barcode::Symbology kEan13 = barcode::Symbology::Ean13;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_user_job_floor JOB_DIR FILE.pdf\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const std::string dir = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::string> streams = qb::bench::streamsOf(pdf);
  std::vector<std::pair<std::string, std::string>> symbols;  // EAN-13, QR Code data
  {
    std::ifstream csv(dir + "/items.csv");
    std::string line;
    while (std::getline(csv, line)) {
      const size_t a = line.find(','), b = line.find(',', a + 1);
      if (a == std::string::npos || b == std::string::npos) continue;
      symbols.emplace_back(line.substr(a + 1, b - a - 1), line.substr(b + 1));
    }
  }
  const barcode::QrCodeOptions qr = qrOptionsOf(dir + "/labels.qbx");
  barcode::buildLinearSymbolTables();
  if (streams.empty() || symbols.empty()) {
    std::fprintf(stderr, "no streams in the PDF or no lines in items.csv\n");
    return 1;
  }

  int failed = 0;
  double start = cpuSeconds();
  for (const auto& [ean, url] : symbols) {
    barcode::ElementString bars;
    if (!barcode::encodeLinearSymbol(barcode::prepareLinearData(kEan13, ean, false, 0), kEan13, {}, bars))
      ++failed;
    int side = 0;
    barcode::ModuleMatrix matrix;
    if (!barcode::encodeQrCode(url, qr, side, matrix)) ++failed;
  }
  const double encode = cpuSeconds() - start;

  start = cpuSeconds();
  size_t deflatedBytes = 0;
  for (const std::string& s : streams) deflatedBytes += platform::gdi::pdf::deflate(s).size();
  const double deflate = cpuSeconds() - start;

  const std::string out = dir + "/floor.pdf";
  start = cpuSeconds();
  const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written = fd >= 0;
  for (size_t at = 0; written && at < pdf.size();) {
    const ssize_t n = write(fd, pdf.data() + at, pdf.size() - at);
    written = n > 0;
    at += written ? static_cast<size_t>(n) : 0;
  }
  written = written && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  const double write = cpuSeconds() - start;
  unlink(out.c_str());

  std::printf("floor: %zu symbols pairs, %zu streams (%zu bytes deflated), %zu bytes written\n",
              symbols.size(), streams.size(), deflatedBytes, pdf.size());
  std::printf("floor CPU s: encode %.3f deflate %.3f write %.3f total %.3f\n", encode, deflate, write,
              encode + deflate + write);
  return failed == 0 && written ? 0 : 1;
}
