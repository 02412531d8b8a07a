// The test files of a folder share one program, and the ctest test of a file
// runs that file's cases and no other: either exactly this file's cases are
// selected, or (the program run by hand, without --qb_test_file) all cases.
// Another file's global set-up runs only with that file's cases.
#include <gtest/gtest.h>

#include "support/main/test_cases.h"

namespace qb::test {

extern bool fileEnvironmentWasSetUp;  // file_environment_test.cpp

namespace {

struct Counts {
  int own = 0, ownSelected = 0, others = 0, othersSelected = 0;
  int environmentFileSelected = 0;  // of file_environment_test.cpp
};

Counts countCases() {
  Counts counts;
  forEachCase([&](const testing::TestInfo& info) {
    const bool own = fileNameOf(info.file()) == fileNameOf(__FILE__);
    (own ? counts.own : counts.others) += 1;
    if (!info.should_run()) return;
    (own ? counts.ownSelected : counts.othersSelected) += 1;
    if (fileNameOf(info.file()) == "file_environment_test.cpp") counts.environmentFileSelected += 1;
  });
  return counts;
}

TEST(FileSelection, RunsOneFileOrAll) {
  const Counts counts = countCases();
  ASSERT_GT(counts.others, 0) << "the program holds only this file: the check would prove nothing";
  EXPECT_EQ(counts.ownSelected, counts.own);
  EXPECT_TRUE(counts.othersSelected == 0 || counts.othersSelected == counts.others)
      << counts.othersSelected << " of " << counts.others << " cases of other files selected";
}

TEST(FileSelection, AnotherFilesSetUpRunsOnlyWithItsCases) {
  EXPECT_EQ(fileEnvironmentWasSetUp, countCases().environmentFileSelected > 0);
}

}  // namespace
}  // namespace qb::test
