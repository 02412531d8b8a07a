// Work done in a child process: its answer comes back whole, and a child
// that crashes, throws, hangs or answers too much gives nothing instead of
// taking the caller with it.
#include "platform/isolated_call.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace qb::platform {
namespace {

using namespace std::chrono_literals;

TEST(IsolatedCall, TheAnswerComesBackWholeAndTheCallersMemoryStaysItsOwn) {
  int touched = 0;
  const std::string big(3 * 1024 * 1024 + 7, 'x');
  std::optional<std::string> answer = runIsolated([&] {
    touched = 1;
    return big + std::string(1, '\0') + "end";
  });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->size(), big.size() + 4);
  EXPECT_EQ(answer->substr(answer->size() - 3), "end");
  EXPECT_EQ(touched, 0);
  EXPECT_EQ(runIsolated([] { return std::string(); }), std::string());
}

TEST(IsolatedCall, AFailingChildGivesNothing) {
  struct Case {
    const char* what;
    std::function<std::string()> work;
    IsolatedLimits limits;
  };
  const Case cases[] = {
      {"abort",
       [] {
         std::abort();
         return std::string();
       },
       {}},
      {"throw", []() -> std::string { throw std::runtime_error("bad"); }, {}},
      {"non-zero exit",
       [] {
         std::_Exit(3);
         return std::string();
       },
       {}},
      {"past the time",
       [] {
         std::this_thread::sleep_for(10s);
         return std::string("late");
       },
       {200ms}},
      {"too much", [] { return std::string(4096, 'y'); }, {60s, 1000}},
  };
  for (const Case& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(runIsolated(c.work, c.limits).has_value()) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << c.what;
  }
}

}  // namespace
}  // namespace qb::platform
