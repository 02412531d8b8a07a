// Any bytes as a DBF table ("goods.dbf" in a folder, read through
// shapelib): the folder opens as a DBF source, and every record of the
// table, when it reads, gives every field's text; the same bytes stand as
// its memo files (.dbt and .fpt), so that its memo fields' block numbers and
// lengths meet a file they may lie outside of. Nothing crashes, reaches
// undefined behaviour, hangs or takes memory without bound (the record
// count a file claims is bounded by what the file can hold, a memo by its
// memo file).
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/db/db_connection.h"
#include "document/data_source_def.h"
#include "input_file.h"
#include "table_reading.h"

namespace {

constexpr std::int32_t kDbf = static_cast<std::int32_t>(qb::document::DataSourceKind::Dbf);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qb::fuzz::InputFolder& folder = qb::fuzz::inputFolder();
  for (const char* name : {"goods.dbf", "goods.dbt", "goods.fpt"})
    folder.write(name, qb::fuzz::bytesOf(data, size));
  qb::data::db::DbConnection connection;
  if (!connection.open(kDbf, "Data Source=" + qb::platform::fromNativePath(folder.path()))) return 0;
  qb::fuzz::readEveryTable(connection);
  connection.close();
  return 0;
}
