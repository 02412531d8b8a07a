// `quilbar -Print <file>`: the command line as print mode reads it. The
// print run itself goes through the frame's start-up (tests/app).

#include "print/run/print_mode.h"

#include <gtest/gtest.h>

namespace qb::print {
namespace {

TEST(PrintMode, CommandLine) {
  EXPECT_EQ(splitCommandLine("-Print \"/tmp/my labels/a.qbx\"  x"),
            (std::vector<std::string>{"-Print", "/tmp/my labels/a.qbx", "x"}));
  EXPECT_EQ(splitCommandLine("\t a\x01\x62 "), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(isPrintMode({"-Print", "a.qbx"}));
  EXPECT_FALSE(isPrintMode({"-print", "a.qbx"}));
  EXPECT_FALSE(isPrintMode({"-Print"}));
  EXPECT_FALSE(isPrintMode({"-Print", "a.qbx", "b"}));
}

}  // namespace
}  // namespace qb::print
