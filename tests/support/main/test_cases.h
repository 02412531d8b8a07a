#pragma once
// Walking the cases a test program holds, and the file each was defined in
// (the test main selects by it, the file environments ask for it).

#include <gtest/gtest.h>

#include <string_view>

namespace qb::test {

// The file name of a case's path (gtest gives the path it was compiled as).
inline std::string_view fileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// Calls visit(const testing::TestInfo&) for every case of the program.
template <class Visit>
void forEachCase(Visit visit) {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) visit(*suite.GetTestInfo(j));
  }
}

}  // namespace qb::test
