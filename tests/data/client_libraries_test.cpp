// The client libraries of the data-source kinds load by the names the
// program knows them by, and their functions resolve to the libraries' own
// (the program defines the same names as calls into them).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "data/db/client_calls/client_call.h"
#include "platform/on_demand_library.h"

namespace {

TEST(ClientLibraries, EachLoadsAndResolvesToItsOwnFunction) {
  struct Case {
    const char* library;
    const char* function;
  };
  const Case cases[] = {
      {qb::data::kMariaDbLibrary, "mysql_real_connect"},
      {qb::data::kOdbcLibrary, "SQLDriverConnect"},
      {qb::data::kFreeXlLibrary, "freexl_open"},
      {qb::data::kLibZipLibrary, "zip_open"},
      {qb::data::kXlsxWriterLibrary, "workbook_new_opt"},
      {qb::data::kMdbLibrary, "mdb_open"},
      {qb::data::kShapelibLibrary, "DBFOpen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library);
    void* own = dlopen(c.library, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(own, nullptr) << dlerror();
    void* function = qb::platform::onDemandFunction(c.library, c.function);
    EXPECT_EQ(function, dlsym(own, c.function));
    // The library's function, not the program's definition of the name.
    Dl_info info{};
    ASSERT_NE(dladdr(function, &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find(c.library), std::string::npos) << info.dli_fname;
    dlclose(own);
  }
}

}  // namespace
