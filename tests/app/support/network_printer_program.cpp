#include "support/network_printer_program.h"

#include <cstdlib>

#include "support/label_printer_queues.h"

namespace qb::apptest {

void NetworkPrinterProgramTest::keepRunServer() {
  if (const char* own = std::getenv("CUPS_SERVER")) runServer_ = own;
}

void NetworkPrinterProgramTest::useNetworkServer() {
  ::setenv("CUPS_SERVER", qb::test::networkCupsServer().c_str(), 1);
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", qb::test::dnssdBus().c_str(), 1);
}

void NetworkPrinterProgramTest::TearDown() {
  ::unsetenv("LPDEST");
  ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  if (runServer_.empty())
    ::unsetenv("CUPS_SERVER");
  else
    ::setenv("CUPS_SERVER", runServer_.c_str(), 1);
}

std::unique_ptr<PrintModeProgram> NetworkPrinterProgramTest::printingOnTheNetwork(const std::string& queue,
                                                                                  int deadlineSeconds) const {
  auto program = printingTo(queue, deadlineSeconds);
  program->setEnvironment("DBUS_SYSTEM_BUS_ADDRESS", qb::test::dnssdBus());
  return program;
}

}  // namespace qb::apptest
