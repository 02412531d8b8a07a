#pragma once
// The fixture of the tests that print with `quilbar -Print` to the network
// label printers of the test run's own DNS-SD (scripts/test-services/cups/
// dnssd.sh): the program and the test's own look at the queues ask the
// printers' cupsd, and find the printers over the run's private bus; the
// run's own print server is given back after each test, also after a skip.

#include <memory>
#include <string>

#include "support/label_queue_program.h"
#include "support/print_mode_program.h"

namespace qb::apptest {

class NetworkPrinterProgramTest : public LabelQueueProgramTest {
 protected:
  explicit NetworkPrinterProgramTest(std::string program) : LabelQueueProgramTest(std::move(program), {}) {}
  // Kept first in a test's SetUp: TearDown runs after a skip too.
  void keepRunServer();
  // The printers' cupsd and the run's DNS-SD bus for the rest of the test.
  void useNetworkServer();
  void TearDown() override;
  // The program printing to `queue` as printingTo does, over the run's DNS-SD.
  std::unique_ptr<PrintModeProgram> printingOnTheNetwork(const std::string& queue,
                                                         int deadlineSeconds = 0) const;

 private:
  std::string runServer_;
};

}  // namespace qb::apptest
