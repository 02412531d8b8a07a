// The main of every test program. It runs the tests as gtest's own main
// does, and exits with QB_TEST_SKIPPED_EXIT_CODE (set by CMake, which gives
// ctest the same number as SKIP_RETURN_CODE) when nothing failed but a test
// was skipped: ctest then reports the program as skipped instead of
// counting a case that could not run as passed. A programming error of the
// program (a command nobody registered, an undeclared name) fails the test
// that ran into it, with its message. Every test program has the one
// QApplication (fonts, printers and widgets need it) from the start, as the
// designer has.
#include <gtest/gtest.h>

#include "platform/programming_errors.h"
#include "support/widget_tests.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qb::test::ensureApplication();
  qb::platform::setProgrammingErrorHandler(
      [](const std::string& message) { ADD_FAILURE() << "programming error: " << message; });
  const int result = RUN_ALL_TESTS();
  if (result != 0) return result;
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  // A skip in a global environment's set-up runs no test at all.
  const bool skipped = run.skipped_test_count() > 0 || run.ad_hoc_test_result().Skipped();
  return skipped ? QB_TEST_SKIPPED_EXIT_CODE : 0;
}
