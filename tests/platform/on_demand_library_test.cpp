// The loader of the libraries the program calls into only when it needs
// them: a library that is not there is reported with the loader's reason
// instead of ending the program.
#include "platform/on_demand_library.h"

#include <gtest/gtest.h>

namespace {

TEST(OnDemandLibrary, AMissingLibraryIsReportedNotFatal) {
  const struct {
    const char* soname;
    bool loads;
  } cases[] = {
      {"libc.so.6", true},
      {"libquilbar-absent.so.1", false},
      {"/no/such/folder/libz.so.1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.soname);
    const std::optional<std::string> failure = qb::platform::libraryLoadFailure(c.soname);
    EXPECT_EQ(!failure.has_value(), c.loads) << failure.value_or("");
    if (failure) {
      EXPECT_NE(failure->find(c.soname), std::string::npos) << *failure;
    }
    // Asked again, the answer stays.
    EXPECT_EQ(qb::platform::libraryLoadFailure(c.soname).has_value(), failure.has_value());
  }
  EXPECT_NE(qb::platform::onDemandFunction("libc.so.6", "strlen"), nullptr);
}

}  // namespace
