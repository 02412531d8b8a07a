// The main of every test program. A program holds the tests of one folder
// (tests/<folder>/*_test.cpp) and each ctest test runs the cases of one of
// its files, named by --qb_test_file=<subject>_test.cpp (cmake/QuilbarTests.cmake
// gives it): every file keeps a process, a program folder and a ctest name
// of its own, while the folder links once. Without the option the program
// runs every case it holds, as gtest's own main does; a --gtest_filter given
// beside it narrows the file's cases further.
//
// It exits with QB_TEST_SKIPPED_EXIT_CODE (set by CMake, which gives ctest
// the same number as SKIP_RETURN_CODE) when nothing failed but a case was
// skipped: ctest then reports the test as skipped instead of counting a case
// that could not run as passed. A programming error of the program (a
// command nobody registered, an undeclared name) fails the test that ran
// into it, with its message. Every test program has its one application
// object (fonts, printers and widgets need it) from the start, as the
// designer has (support/test_application.h).
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/test_cases.h"
#include "main/test_filter.h"
#include "platform/programming_errors.h"
#include "support/test_application.h"

namespace {

constexpr std::string_view kFileOption = "--qb_test_file=";
constexpr std::string_view kTestFileSuffix = "_test.cpp";
constexpr int kUsageError = 2;

// Takes --qb_test_file=<file> out of the arguments.
std::optional<std::string> takeFileOption(int& argc, char** argv) {
  std::optional<std::string> file;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kFileOption))
      file = std::string(argument.substr(kFileOption.size()));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return file;
}

struct Selection {
  std::vector<std::string> cases;   // full names of the file's cases that pass the user's filter
  bool fileHasCases = false;        // before the user's filter
  std::vector<std::string> strays;  // cases defined outside any *_test.cpp file
};

Selection casesOf(std::string_view file, const std::string& userFilter) {
  Selection selection;
  qb::test::forEachCase([&](const testing::TestInfo& info) {
    const std::string name = std::string(info.test_suite_name()) + "." + info.name();
    const std::string_view where = qb::test::fileNameOf(info.file());
    if (!where.ends_with(kTestFileSuffix)) selection.strays.push_back(name + " (" + info.file() + ")");
    if (where != file) return;
    selection.fileHasCases = true;
    if (qb::test::matchesGtestFilter(userFilter, name)) selection.cases.push_back(name);
  });
  return selection;
}

// Narrows the run to the cases of `file`; false, with the reason printed,
// when that cannot be done.
bool selectFile(const std::string& file) {
  const Selection selection = casesOf(file, GTEST_FLAG_GET(filter));
  if (!selection.strays.empty()) {
    // Only a *_test.cpp file is a ctest test: a case elsewhere would never run.
    std::cerr << "test_main: cases defined outside a *_test.cpp file run in no ctest test:\n";
    for (const std::string& stray : selection.strays) std::cerr << "  " << stray << "\n";
    return false;
  }
  if (!selection.fileHasCases) {
    std::cerr << "test_main: this program holds no case defined in " << file << "\n";
    return false;
  }
  std::string filter;
  for (const std::string& name : selection.cases) filter += (filter.empty() ? "" : ":") + name;
  // A user's filter that leaves none of the file's cases runs nothing.
  GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::string> file = takeFileOption(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (file && !selectFile(*file)) return kUsageError;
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
