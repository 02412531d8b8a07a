#include "support/label_printer_queues.h"

#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace qb::test {
namespace {

bool queueIdle(const std::string& queue) {
  QProcess lpstat;
  lpstat.start("lpstat", {"-o", QString::fromStdString(queue)});
  if (!lpstat.waitForFinished(10000)) return false;
  return lpstat.exitCode() == 0 && lpstat.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

std::vector<LabelQueue> labelQueues() {
  std::vector<LabelQueue> queues;
  const char* list = std::getenv("QB_TEST_LABEL_PRINTERS");
  if (list == nullptr) return queues;
  std::istringstream entries(list);
  for (std::string entry; entries >> entry;) {
    const size_t a = entry.find(':'), b = entry.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    queues.push_back(
        {entry.substr(0, a), std::atoi(entry.substr(a + 1, b - a - 1).c_str()), entry.substr(b + 1)});
  }
  return queues;
}

LabelQueue labelQueue(const std::string& language, int dpi) {
  for (const LabelQueue& queue : labelQueues())
    if (queue.dpi == dpi && queue.name.rfind(language, 0) == 0) return queue;
  return {};
}

std::string takeDeviceOutput(const LabelQueue& queue) {
  using namespace std::chrono_literals;
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < until) {
    if (queueIdle(queue.name)) {
      std::ifstream in(queue.device, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      if (!bytes.str().empty()) {
        std::remove(queue.device.c_str());
        return bytes.str();
      }
    }
    std::this_thread::sleep_for(100ms);
  }
  return {};
}

}  // namespace qb::test
