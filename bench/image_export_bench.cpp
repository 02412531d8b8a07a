// Writes a batch of 10,000 barcode pictures (a Code 128 serial, one picture
// per step of the label count) through the batch export run, for each of
// the four picture types, and reports pictures per second and the peak
// memory. Usage: bench_image_export [count] (default 10,000).

#include <sys/resource.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_support.h"
#include "document/label_document.h"
#include "export/batch_export_run.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/paths.h"

namespace {

using namespace qb;

constexpr int kDefaultPictures = 10000;
constexpr qb::barcode::Symbology kCode128Auto = qb::barcode::Symbology::Code128Auto;
constexpr int kSerialContent = 2;

// A new label holding one serial Code 128 of 60 x 25 mm, current.
void serialLabel(document::LabelDocument& doc, int count) {
  // Starting from a fresh document drops the object and settings of the previous picture type, so
  // every type begins at the same serial.
  doc = document::LabelDocument();
  document::LayerEntry entry;
  document::LabelObject& o = entry.object;
  o.setKind(document::ObjectType::Barcode);
  o.points[0] = {0, 0};
  // Points count hundredths of a millimetre: 6000 x 2500 is the 60 x 25 mm above.
  o.points[1] = {6000, 2500};
  document::BarcodeSettings& b = o.barcode();
  b.symbology = kCode128Auto;
  // With a step of 1, the default 10,000 pictures run from 100001 to 110000. The number stays six
  // digits long, and the symbols stay alike in size, up to a count of 899,999.
  b.data = "100001";
  b.contentMode = kSerialContent;
  b.serial.step = 1;
  b.barColour = 0;
  b.backgroundColour = 0xFFFFFF;
  b.textColour = 0;
  b.showText = 1;
  b.font.face = "Arial";
  b.font.size = 8;
  b.options.moduleWidth = 31;
  b.options.ratio = 2.5f;
  b.textGap = 0.5f;
  b.barHeight = 1800;
  doc.objectList.push_back(entry);
  doc.currentObject = 1;
  doc.labelSettings.labelQuantity = count;
}

}  // namespace

int main(int argc, char** argv) {
  const auto application = qb::platform::gdi::makeWindowlessApplication();
  const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultPictures;
  document::LabelDocument doc;
  // Built once around doc. serialLabel therefore refills that same object for each type instead of
  // making another document.
  render::DesignContext design{doc};
  print::PrintRun run;
  const exporting::PictureType types[] = {exporting::PictureType::Bmp, exporting::PictureType::Jpeg,
                                          exporting::PictureType::Tiff, exporting::PictureType::Emf};
  for (exporting::PictureType type : types) {
    serialLabel(doc, count);
    // Declared inside the loop so that each type gets an empty folder, removed with its pictures
    // at the end of the pass. The byte total below then covers one type only.
    QTemporaryDir dir;
    exporting::BatchExportSettings settings;
    settings.folder = platform::fromNativePath(dir.path().toStdString()) + "/";
    settings.startName = "p";
    settings.type = type;
    exporting::BatchExportReport report;
    // Only the export itself is timed; filling the label, making the folder and adding up file
    // sizes stay outside. The helper gives milliseconds, hence the division by 1000.
    const double seconds =
        bench::milliseconds([&] { report = exporting::exportBarcodeImageBatch(run, design, settings); }) /
        1000.0;
    std::uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
      bytes += e.file_size();
    // ru_maxrss is the high-water mark of the whole process and never falls, so a later type's
    // figure includes the peaks of the earlier ones. Linux gives it in kilobytes, so dividing by
    // 1024 below yields megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The rate divides the pictures written, not those asked for, so a run that stops early still
    // shows the speed of what it made.
    std::printf(
        "%s: %lld of %d pictures (%.1f MB) in %.2f s: %.0f pictures/s; peak memory so far %.1f MB%s\n",
        exporting::pictureExtension(type), static_cast<long long>(report.written), count,
        static_cast<double>(bytes) / 1e6, seconds, static_cast<double>(report.written) / seconds,
        static_cast<double>(usage.ru_maxrss) / 1024.0, report.succeeded() ? "" : " (run failed)");
  }
  return 0;
}
