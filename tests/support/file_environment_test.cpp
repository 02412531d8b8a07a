// A global set-up registered for a file is set up when that file's cases
// run; file_selection_test.cpp checks that it is not when only another
// file's cases run.
#include "support/file_environment.h"

#include <gtest/gtest.h>

namespace qb::test {

bool fileEnvironmentWasSetUp = false;  // read by file_selection_test.cpp

namespace {

class Marker : public testing::Environment {
 public:
  void SetUp() override { fileEnvironmentWasSetUp = true; }
};

[[maybe_unused]] auto* const kMarker = addFileEnvironment(new Marker);

TEST(FileEnvironment, IsSetUpForItsFile) { EXPECT_TRUE(fileEnvironmentWasSetUp); }

}  // namespace
}  // namespace qb::test
