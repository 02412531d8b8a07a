#pragma once
// The label-printer queues of the test run's private cupsd
// (scripts/test-services/cups.sh): each made from one of CUPS's own label
// printer drivers, writing what the driver sends the printer into a file;
// and those of other kinds (cups/other-label-printers.sh): driverless printers,
// which write each job they print into a folder, a driver of fixed sizes
// and drivers of unusual resolutions.

#include <string>
#include <utility>
#include <vector>

namespace qb::test {

struct LabelQueue {
  std::string name;
  int dpi = 0;
  std::string device;  // the file the queue's file: device writes, or a printer's folder of jobs
  int dpiDown = 0;     // the resolution down the feed, 0 when it is `dpi`
  int down() const { return dpiDown > 0 ? dpiDown : dpi; }
};

// The queues QB_TEST_LABEL_PRINTERS lists; none outside ./test.sh.
std::vector<LabelQueue> labelQueues();
// The queues of other kinds (QB_TEST_OTHER_LABEL_PRINTERS); the one named
// `name`, empty when it is not there.
std::vector<LabelQueue> otherLabelQueues();
LabelQueue otherLabelQueue(const std::string& name);
// The network printers CUPS has no queue of (QB_TEST_NETWORK_PRINTERS,
// cups/dnssd.sh), found over DNS-SD on the bus dnssdBus() names (a
// D-Bus address for DBUS_SYSTEM_BUS_ADDRESS), beside the cupsd
// networkCupsServer() names (for CUPS_SERVER).
std::vector<LabelQueue> networkLabelQueues();
std::string dnssdBus();
std::string networkCupsServer();
// The network printer that takes connections and never answers
// (QB_TEST_NETWORK_SILENT_PRINTER); empty when there is none.
std::string silentNetworkPrinter();
// The network printers that sleep until a connection wakes them and answer
// their first request that many seconds later, -1 never
// (QB_TEST_NETWORK_LATE_PRINTERS); a file "asleep" made beside a printer's
// folder of jobs puts it to sleep again. None when they were not made.
struct LatePrinter {
  LabelQueue printer;
  int wakeSeconds = 0;
};
std::vector<LatePrinter> lateNetworkPrinters();
// Two more such (20 seconds and never, QB_TEST_NETWORK_HALF_MADE_PRINTERS),
// whose queues a test has another client begin to make.
std::vector<LatePrinter> halfMadeNetworkPrinters();
// The ordinary queues of that cupsd (QB_TEST_NETWORK_QUEUES): CUPS's ZPL
// driver at 203 dpi, then one whose PPD lists ten thousand papers.
std::vector<LabelQueue> networkServerQueues();
// That cupsd's access log, every request one line (QB_TEST_NETWORK_CUPS_LOG).
std::string networkCupsLog();
// The first queue of `dpi` whose device speaks `language` ("zebra", as in
// the queue's name: "Zpl", "Epl", "Cpcl"); empty when there is none.
LabelQueue labelQueue(const std::string& language, int dpi);

// What the queue's device received for the queue's last job, once the
// queue has no job left; the file (a printer's folder: the file of its
// last job) is then removed, so that the next job's bytes are the next
// job's alone. Empty when nothing came within a minute.
std::string takeDeviceOutput(const LabelQueue& queue);
// Whether nothing reached the queue's device.
bool deviceUntouched(const LabelQueue& queue);

// Where the driver's imageable area of the queue's paper `paper` (its PPD
// name) starts on the paper, in dots across and down: what a driver prints
// of a label starts there. (0, 0) when the queue does not say.
std::pair<int, int> imageableOrigin(const LabelQueue& queue, const std::string& paper);

}  // namespace qb::test
