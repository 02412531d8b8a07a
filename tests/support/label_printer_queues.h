#pragma once
// The label-printer queues of the test run's private cupsd
// (scripts/test-services/cups.sh): each made from one of CUPS's own label
// printer drivers, writing what the driver sends the printer into a file.

#include <string>
#include <vector>

namespace qb::test {

struct LabelQueue {
  std::string name;
  int dpi = 0;
  std::string device;  // the file the queue's file: device writes
};

// The queues QB_TEST_LABEL_PRINTERS lists; none outside ./test.sh.
std::vector<LabelQueue> labelQueues();
// The first queue of `dpi` whose device speaks `language` ("zebra", as in
// the queue's name: "Zpl", "Epl", "Cpcl"); empty when there is none.
LabelQueue labelQueue(const std::string& language, int dpi);

// What the queue's device received for the queue's last job, once the
// queue has no job left; the file is then removed, so that the next job's
// bytes are the next job's alone. Empty when nothing came within a minute.
std::string takeDeviceOutput(const LabelQueue& queue);

}  // namespace qb::test
