// Every test program takes the locale its environment names, as the designer
// does (Qt's application object calls setlocale(LC_ALL, "") when it starts), so
// that the C library reads and writes numbers in a test as it does in the
// program. A run that must have a decimal comma (QB_TEST_DECIMAL_COMMA set)
// skips every test, visibly, on a machine that lacks such a locale instead of
// passing in the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

class ProcessLocale : public testing::Environment {
 public:
  void SetUp() override {
    const char* chosen = std::setlocale(LC_ALL, "");
    if (std::getenv("QB_TEST_DECIMAL_COMMA") == nullptr) return;
    if (chosen == nullptr || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
      const char* wanted = std::getenv("LC_ALL");
      GTEST_SKIP() << "the locale " << (wanted ? wanted : "(LC_ALL unset)")
                   << " with a decimal comma is not installed; scripts/install-deps.sh generates de_DE.UTF-8";
    }
  }
};

[[maybe_unused]] testing::Environment* const kProcessLocale =
    testing::AddGlobalTestEnvironment(new ProcessLocale);

}  // namespace
