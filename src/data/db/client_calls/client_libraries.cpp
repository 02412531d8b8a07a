#include "data/db/client_calls/client_libraries.h"

#include <array>
#include <cstdlib>

#include "platform/on_demand_library.h"

namespace qb::data {
namespace {

struct LibraryRow {
  ClientLibrary library;
  const char* soname;
  const char* variable;  // the environment variable that may name another
};

constexpr std::array<LibraryRow, 7> kLibraries = {{
    {ClientLibrary::MariaDb, kMariaDbLibrary, "QUILBAR_MARIADB_LIBRARY"},
    {ClientLibrary::Odbc, kOdbcLibrary, "QUILBAR_ODBC_LIBRARY"},
    {ClientLibrary::FreeXl, kFreeXlLibrary, "QUILBAR_FREEXL_LIBRARY"},
    {ClientLibrary::LibZip, kLibZipLibrary, "QUILBAR_LIBZIP_LIBRARY"},
    {ClientLibrary::XlsxWriter, kXlsxWriterLibrary, "QUILBAR_XLSXWRITER_LIBRARY"},
    {ClientLibrary::Mdb, kMdbLibrary, "QUILBAR_MDB_LIBRARY"},
    {ClientLibrary::Shapelib, kShapelibLibrary, "QUILBAR_SHAPELIB_LIBRARY"},
}};

const LibraryRow& rowOf(ClientLibrary library) {
  for (const LibraryRow& row : kLibraries)
    if (row.library == library) return row;
  return kLibraries.front();
}

}  // namespace

const char* clientLibraryName(ClientLibrary library) {
  const LibraryRow& row = rowOf(library);
  const char* named = std::getenv(row.variable);
  return named != nullptr && *named != '\0' ? named : row.soname;
}

std::optional<std::string> clientLibraryFailure(ClientLibrary library) {
  const char* name = clientLibraryName(library);
  std::optional<std::string> reason = platform::libraryLoadFailure(name);
  if (!reason) return std::nullopt;
  // The loader's message names the file most of the time; not always.
  if (reason->find(name) == std::string::npos) return std::string(name) + ": " + *reason;
  return reason;
}

}  // namespace qb::data
