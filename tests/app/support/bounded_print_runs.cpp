#include "support/bounded_print_runs.h"

#include <iostream>

#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "print/run/print_mode.h"
#include "support/sample_labels.h"

namespace qb::apptest {

void BoundedPrintRuns::SetUp() { ASSERT_TRUE(labels_.isValid()); }

std::string BoundedPrintRuns::save(const document::LabelDocument& doc, const std::string& name) {
  const std::filesystem::path path = labelFolder() / name;
  document::LabelDocument saved = doc;
  EXPECT_TRUE(file::saveLabelFile(platform::fromNativePath(path), saved));
  return path.string();
}

document::LabelDocument BoundedPrintRuns::frameOnly() {
  document::LabelDocument doc = print::test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.objectList.resize(1);
  return doc;
}

long BoundedPrintRuns::floorKb() {
  const ProgramRun run = program.printMode(save(frameOnly(), "frame-only.qbx"));
  EXPECT_EQ(run.exitCode, print::kPrintedExit) << said(run);
  clearPdfs();
  return run.peakResidentKb;
}

void BoundedPrintRuns::clearPdfs() {
  for (const QString& pdf : program.pdfFiles())
    std::filesystem::remove(program.pdfFolder() / pdf.toStdString());
}

void BoundedPrintRuns::report(const std::string& name, const ProgramRun& run, long floor) {
  std::cout << name << ": peak " << run.peakResidentKb / 1024 << " MB ("
            << (run.peakResidentKb - floor) / 1024 << " MB over the frame alone), " << run.took.count()
            << " ms\n";
  RecordProperty(name + "_grew_kb", std::to_string(run.peakResidentKb - floor));
}

std::string BoundedPrintRuns::said(const ProgramRun& run) {
  // A failing run's output, cut where a hostile label made it long.
  return run.standardError.toStdString().substr(0, 2000);
}

}  // namespace qb::apptest
