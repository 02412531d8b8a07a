#pragma once
// A global set-up for the cases of one test file. The test files of a folder
// share one program and a ctest test runs the cases of one file, while gtest
// sets up every global environment of the program in every run: an
// environment registered here is set up (and torn down) only in a run that
// has a case of the file that registered it, e.g.
//   [[maybe_unused]] auto* const kStores = qb::test::addFileEnvironment(new Stores);
// cmake/QuilbarTests.cmake refuses ::testing::AddGlobalTestEnvironment in a
// test file.

#include <gtest/gtest.h>

namespace qb::test {

// Takes ownership of `environment` (as gtest does) and returns it.
testing::Environment* addFileEnvironment(testing::Environment* environment,
                                         const char* file = __builtin_FILE());

}  // namespace qb::test
