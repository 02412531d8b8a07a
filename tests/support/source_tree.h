#pragma once
// The folders of the source tree, for tests that read what it holds: the
// fixtures in tests/data, the examples, the resources, the fuzz seeds.
// Only source_tree.cpp has the paths compiled in: as compile definitions of
// every test file they made each test object differ between two clones of
// the repository, so that the compiler cache shared none of them (CI builds
// in a clone of its own).

namespace qb::test {

const char* sourceDir();
const char* testDataDir();  // tests/data

}  // namespace qb::test

#define QB_SOURCE_DIR (::qb::test::sourceDir())
#define QB_TEST_DATA (::qb::test::testDataDir())
