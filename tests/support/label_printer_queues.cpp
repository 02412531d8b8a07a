#include "support/label_printer_queues.h"

// The PPD calls are deprecated in libcups; they are the only ones that tell
// a driver's imageable area.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>
#include <unistd.h>

#include <QProcess>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace qb::test {
namespace {

namespace fs = std::filesystem;

bool queueIdle(const std::string& queue) {
  QProcess lpstat;
  lpstat.start("lpstat", {"-o", QString::fromStdString(queue)});
  if (!lpstat.waitForFinished(10000)) return false;
  return lpstat.exitCode() == 0 && lpstat.readAllStandardOutput().trimmed().isEmpty();
}

// A "queue:dpi:device" entry; dpi "300x600" across and down.
std::optional<LabelQueue> queueOf(const std::string& entry) {
  const size_t a = entry.find(':'), b = entry.find(':', a + 1);
  if (a == std::string::npos || b == std::string::npos) return std::nullopt;
  const std::string dpi = entry.substr(a + 1, b - a - 1);
  const size_t x = dpi.find('x');
  return LabelQueue{entry.substr(0, a), std::atoi(dpi.c_str()), entry.substr(b + 1),
                    x == std::string::npos ? 0 : std::atoi(dpi.c_str() + x + 1)};
}

// The blank-separated entries of an environment variable.
std::vector<std::string> entriesOf(const char* variable) {
  std::vector<std::string> entries;
  const char* list = std::getenv(variable);
  if (list == nullptr) return entries;
  std::istringstream words(list);
  for (std::string entry; words >> entry;) entries.push_back(entry);
  return entries;
}

std::vector<LabelQueue> queuesOf(const char* variable) {
  std::vector<LabelQueue> queues;
  for (const std::string& entry : entriesOf(variable))
    if (const std::optional<LabelQueue> queue = queueOf(entry)) queues.push_back(*queue);
  return queues;
}

// The file a device holds: its own, or the one file of a printer's folder.
std::optional<fs::path> deviceFile(const LabelQueue& queue) {
  std::error_code ec;
  if (!fs::is_directory(queue.device, ec))
    return fs::exists(queue.device, ec) ? std::optional(fs::path(queue.device)) : std::nullopt;
  for (const fs::directory_entry& entry : fs::directory_iterator(queue.device, ec))
    if (entry.is_regular_file()) return entry.path();
  return std::nullopt;
}

}  // namespace

std::vector<LabelQueue> labelQueues() { return queuesOf("QB_TEST_LABEL_PRINTERS"); }

std::vector<LabelQueue> otherLabelQueues() { return queuesOf("QB_TEST_OTHER_LABEL_PRINTERS"); }

std::vector<LabelQueue> networkLabelQueues() { return queuesOf("QB_TEST_NETWORK_PRINTERS"); }

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::vector<LatePrinter> latePrintersOf(const char* variable) {
  std::vector<LatePrinter> printers;
  for (const std::string& entry : entriesOf(variable)) {
    const size_t at = entry.find('@');
    const std::optional<LabelQueue> queue =
        at != std::string::npos ? queueOf(entry.substr(at + 1)) : std::nullopt;
    if (!queue) continue;
    const std::string wake = entry.substr(0, at);
    printers.push_back({*queue, wake == "never" ? -1 : std::atoi(wake.c_str())});
  }
  return printers;
}

}  // namespace

std::string dnssdBus() { return variable("QB_TEST_DNSSD_BUS"); }

std::string networkCupsServer() { return variable("QB_TEST_NETWORK_CUPS_SERVER"); }

std::string silentNetworkPrinter() { return variable("QB_TEST_NETWORK_SILENT_PRINTER"); }

std::vector<LatePrinter> lateNetworkPrinters() { return latePrintersOf("QB_TEST_NETWORK_LATE_PRINTERS"); }

std::vector<LatePrinter> halfMadeNetworkPrinters() {
  return latePrintersOf("QB_TEST_NETWORK_HALF_MADE_PRINTERS");
}

std::vector<LabelQueue> networkServerQueues() { return queuesOf("QB_TEST_NETWORK_QUEUES"); }

std::string networkCupsLog() { return variable("QB_TEST_NETWORK_CUPS_LOG"); }

LabelQueue labelQueue(const std::string& language, int dpi) {
  for (const LabelQueue& queue : labelQueues())
    if (queue.dpi == dpi && queue.name.rfind(language, 0) == 0) return queue;
  return {};
}

LabelQueue otherLabelQueue(const std::string& name) {
  for (const LabelQueue& queue : otherLabelQueues())
    if (queue.name == name) return queue;
  return {};
}

std::string takeDeviceOutput(const LabelQueue& queue) {
  using namespace std::chrono_literals;
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < until) {
    const std::optional<fs::path> file = queueIdle(queue.name) ? deviceFile(queue) : std::nullopt;
    if (file) {
      std::ifstream in(*file, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      if (!bytes.str().empty()) {
        std::error_code ignored;
        fs::remove(*file, ignored);
        return bytes.str();
      }
    }
    std::this_thread::sleep_for(100ms);
  }
  return {};
}

bool deviceUntouched(const LabelQueue& queue) { return !deviceFile(queue); }

std::pair<int, int> imageableOrigin(const LabelQueue& queue, const std::string& paper) {
  const char* file = cupsGetPPD(queue.name.c_str());
  if (file == nullptr) return {0, 0};
  ppd_file_t* ppd = ppdOpenFile(file);
  ::unlink(file);
  std::pair<int, int> origin{0, 0};
  if (const ppd_size_t* size = ppd ? ppdPageSize(ppd, paper.c_str()) : nullptr)
    origin = {static_cast<int>(std::lround(size->left * queue.dpi / 72.0)),
              static_cast<int>(std::lround((size->length - size->top) * queue.down() / 72.0))};
  if (ppd != nullptr) ppdClose(ppd);
  return origin;
}

}  // namespace qb::test

#pragma GCC diagnostic pop
