// Any bytes as an EDB database file (the program's own SQLite files): the
// file is refused (no SQLite file, no EDB tag, another version, another
// password) or opens, and then every field of every record reads and a sum
// over the records runs, as a run does with a source. It is opened with no
// password and with "x", so that the seeds can be files of either kind.
// Nothing crashes, reaches undefined behaviour, hangs or takes memory
// without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/db/db_value.h"
#include "data/edb/edb_database.h"
#include "input_file.h"

namespace {

void readAll(qb::data::edb::EdbDatabase& database) {
  for (std::int32_t field = 1; field <= database.fieldCount(); ++field) {
    const std::string name = database.fieldName(field);
    if (database.fieldNumber(name) < 1) __builtin_trap();  // a listed field is found by its name
  }
  for (std::int32_t record = 1; record <= database.recordCount(); ++record) {
    if (!database.goTo(record)) __builtin_trap();  // every counted record can be visited
    for (std::int32_t field = 1; field <= database.fieldCount(); ++field) (void)database.fieldText(field);
  }
  (void)database.sum(
      [](const qb::data::edb::EdbDatabase& d) { return qb::data::db::fieldDouble(d.value(1)); },
      [](const qb::data::edb::EdbDatabase&) { return true; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = qb::fuzz::inputFolder().write("goods.edb", qb::fuzz::bytesOf(data, size));
  for (const char* password : {"", "x"}) {
    qb::data::edb::EdbDatabase database;
    if (database.open(path, password)) readAll(database);
  }
  return 0;
}
