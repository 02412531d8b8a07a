/*
 * Joins the fixture folder to the compiled-in path, which must therefore be a string literal.
 */
#include "support/source_tree.h"

namespace qb::test {

const char* sourceDir() { return QB_SOURCE_TREE; }
const char* testDataDir() { return QB_SOURCE_TREE "/tests/data"; }

}  // namespace qb::test
