// Any bytes as an Access database ("goods.mdb", read by mdbtools in the
// program's own process): the file is refused or opens as an Access
// source, and then every field of every record of every table reads.
// Nothing crashes, reaches undefined behaviour, hangs or takes memory
// without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/db/db_connection.h"
#include "document/data_source_def.h"
#include "input_file.h"
#include "table_reading.h"

namespace {

constexpr std::int32_t kAccess = static_cast<std::int32_t>(qb::document::DataSourceKind::Access);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = qb::fuzz::inputFolder().write("goods.mdb", qb::fuzz::bytesOf(data, size));
  qb::data::db::DbConnection connection;
  if (!connection.open(kAccess, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";")) return 0;
  qb::fuzz::readEveryTable(connection);
  connection.close();
  return 0;
}
