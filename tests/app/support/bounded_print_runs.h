#pragma once
// Labels that would cost out of proportion, each printed by
// `quilbar -Print` as a script runs it (support/print_mode_program.h), with
// the peak memory of every run measured against that of the sample sheet's
// frame alone, and printed with its time.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <utility>

#include "document/label_document.h"
#include "support/print_mode_program.h"

namespace qb::apptest {

class BoundedPrintRuns : public ::testing::Test {
 protected:
  // `quilbarProgram`: the designer's executable.
  explicit BoundedPrintRuns(std::string quilbarProgram) : program(std::move(quilbarProgram)) {}
  void SetUp() override;

  // The label saved into the test's folder; its path.
  std::string save(const document::LabelDocument& doc, const std::string& name);
  std::filesystem::path labelFolder() const { return labels_.path().toStdString(); }
  // The sample sheet of one label with its frame alone.
  static document::LabelDocument frameOnly();
  // The peak memory of printing frameOnly(), in KB.
  long floorKb();
  // The PDFs printed so far removed.
  void clearPdfs();
  // The run's peak, its growth over `floor` and its time, printed and
  // recorded with the test's results.
  void report(const std::string& name, const ProgramRun& run, long floor);
  static std::string said(const ProgramRun& run);

  PrintModeProgram program;

 private:
  QTemporaryDir labels_;
};

}  // namespace qb::apptest
