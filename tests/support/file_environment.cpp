#include "support/file_environment.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "support/main/test_cases.h"

namespace qb::test {
namespace {

// True when a case defined in `file` runs in this run.
bool anyCaseOfFileRuns(std::string_view file) {
  bool runs = false;
  forEachCase([&](const testing::TestInfo& info) {
    runs = runs || (info.should_run() && fileNameOf(info.file()) == fileNameOf(file));
  });
  return runs;
}

class FileEnvironment : public testing::Environment {
 public:
  FileEnvironment(testing::Environment* inner, std::string file) : inner_(inner), file_(std::move(file)) {}
  void SetUp() override {
    active_ = anyCaseOfFileRuns(file_);
    if (active_) inner_->SetUp();
  }
  void TearDown() override {
    if (active_) inner_->TearDown();
  }

 private:
  std::unique_ptr<testing::Environment> inner_;
  std::string file_;
  bool active_ = false;
};

}  // namespace

testing::Environment* addFileEnvironment(testing::Environment* environment, const char* file) {
  testing::AddGlobalTestEnvironment(new FileEnvironment(environment, file));
  return environment;
}

}  // namespace qb::test
