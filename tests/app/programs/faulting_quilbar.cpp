// The designer with one fault planted, for the tests of what a fault in
// `quilbar -Print` leaves behind: once a file whose name starts with
// QB_FAULT_ON_FILE shows in the folder QB_FAULT_FOLDER (the PDF or the
// spool file the job writes), an exception nothing catches ends a thread
// of the program, and the program with it, as a programming error would.
// Otherwise it is the designer as src/main.cpp starts it; built for the
// tests only.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "app/shell/startup.h"
#include "platform/partial_files.h"
#include "platform/process_surroundings.h"

namespace {

bool holdsFileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().filename().string().starts_with(prefix)) return true;
  return false;
}

void plantFault(std::filesystem::path folder, std::string prefix) {
  std::thread([folder = std::move(folder), prefix = std::move(prefix)] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holdsFileStartingWith(folder, prefix)) {
      if (std::chrono::steady_clock::now() > until) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error("a fault planted by the test");
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  qb::platform::openClosedStandardStreams();
  qb::platform::settleHomeFolder();
  qb::platform::removePartialFilesOnSignals();
  const char* folder = std::getenv("QB_FAULT_FOLDER");
  const char* prefix = std::getenv("QB_FAULT_ON_FILE");
  if (folder != nullptr && prefix != nullptr) plantFault(folder, prefix);
  return qb::app::runDesigner(argc, argv);
}
