#include "support/label_queue_program.h"

#include <cstdlib>
#include <filesystem>

#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "support/label_printer_queues.h"

namespace qb::apptest {
namespace {

void skip(const std::string& queue) {
  GTEST_SKIP()
      << "no printer " << queue
      << ": the private cupsd of scripts/test-services/cups.sh did not make it (run the tests through "
         "./test.sh; the driverless ones need cups-ipp-utils, dbus-daemon and an IPv6 loopback)";
}

}  // namespace

LabelQueueProgramTest::LabelQueueProgramTest(std::string program, std::vector<std::string> queues)
    : program_(std::move(program)), queues_(std::move(queues)) {}

void LabelQueueProgramTest::SetUp() {
  const char* cups = std::getenv("CUPS_SERVER");
  server = cups ? cups : "";
  skippedWithout(queues_);
}

bool LabelQueueProgramTest::skippedWithout(const std::vector<std::string>& queues) {
  for (const std::string& name : queues)
    if (test::otherLabelQueue(name).name.empty()) {
      skip(name);
      return true;
    }
  return false;
}

std::string LabelQueueProgramTest::saved(document::LabelDocument doc, const std::string& name) {
  const std::string path = (std::filesystem::path(labels.path().toStdString()) / name).string();
  EXPECT_TRUE(file::saveLabelFile(platform::fromNativePath(path), doc));
  return path;
}

std::unique_ptr<PrintModeProgram> LabelQueueProgramTest::printingTo(const std::string& queue,
                                                                    int deadlineSeconds) const {
  auto program = std::make_unique<PrintModeProgram>(program_);
  if (deadlineSeconds > 0) program->setting("Print", "ServerTimeout", std::to_string(deadlineSeconds));
  program->setEnvironment("CUPS_SERVER", server);
  program->setEnvironment("LPDEST", queue);
  return program;
}

}  // namespace qb::apptest
