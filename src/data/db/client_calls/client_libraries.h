#pragma once
// The client libraries of the data sources (database clients, ODBC, the
// spreadsheet and table readers and the Excel writer), which the program
// loads on their first call (client_call.h), in one table: the name the
// loader knows each by, and whether it loads on this machine.

#include <optional>
#include <string>

namespace qb::data {

// The libraries, by the name the loader knows them by.
inline constexpr const char* kMariaDbLibrary = "libmariadb.so.3";
inline constexpr const char* kOdbcLibrary = "libodbc.so.2";
inline constexpr const char* kFreeXlLibrary = "libfreexl.so.1";
inline constexpr const char* kLibZipLibrary = "libzip.so.4";
inline constexpr const char* kXlsxWriterLibrary = "libxlsxwriter.so.4";
inline constexpr const char* kMdbLibrary = "libmdb.so.3";
inline constexpr const char* kShapelibLibrary = "libshp.so.2";

enum class ClientLibrary { MariaDb, Odbc, FreeXl, LibZip, XlsxWriter, Mdb, Shapelib };

// The name `library` is loaded by: its soname above, unless the environment
// variable of its row (QUILBAR_MARIADB_LIBRARY, QUILBAR_ODBC_LIBRARY, …)
// names another, as a build of the library under another name has it.
const char* clientLibraryName(ClientLibrary library);

// Why `library` cannot be loaded: its name and the loader's reason; nothing
// when it loads.
std::optional<std::string> clientLibraryFailure(ClientLibrary library);

}  // namespace qb::data
