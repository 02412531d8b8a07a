#pragma once
// The fixture of the tests that print labels with `quilbar -Print <file>`
// to queues of the test run's private cupsd (scripts/test-services/cups.sh
// and cups/other-label-printers.sh): a test skips when the cupsd did not
// make a queue it prints to, saves its labels into a folder of its own, and
// prints with a program whose default printer is the queue.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "support/print_mode_program.h"

namespace qb::apptest {

class LabelQueueProgramTest : public ::testing::Test {
 protected:
  // `program`: the quilbar executable; `queues`: the queues of other kinds
  // that every test of the fixture prints to.
  LabelQueueProgramTest(std::string program, std::vector<std::string> queues);
  void SetUp() override;

  // Skips the test, saying why, unless the cupsd made every queue named;
  // whether it did skip.
  bool skippedWithout(const std::vector<std::string>& queues);
  // The label written into the test's folder as `name`; its path.
  std::string saved(document::LabelDocument doc, const std::string& name);
  // The program printing to `queue` over the test run's print server; with
  // `deadlineSeconds`, its `[Print] ServerTimeout`.
  std::unique_ptr<PrintModeProgram> printingTo(const std::string& queue, int deadlineSeconds = 0) const;

  std::string server;  // CUPS_SERVER of the test run
  QTemporaryDir labels;

 private:
  std::string program_;
  std::vector<std::string> queues_;
};

}  // namespace qb::apptest
