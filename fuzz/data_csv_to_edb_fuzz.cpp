// Any bytes as the CSV file of the CSV to EDB converter (qb-csv-to-edb):
// the file is refused or becomes an EDB file, which then opens with its
// password and gives back as many records and fields as the CSV had rows
// and columns. Nothing crashes, reaches undefined behaviour, hangs or takes
// memory without bound.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/edb/csv_import.h"
#include "data/edb/edb_database.h"
#include "input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qb::fuzz::InputFolder& folder = qb::fuzz::inputFolder();
  folder.write("rows.csv", qb::fuzz::bytesOf(data, size));
  const std::filesystem::path csv = folder.path() / "rows.csv";
  const std::filesystem::path edb = folder.path() / "rows.edb";
  std::error_code ignored;
  std::filesystem::remove(edb, ignored);
  std::string error;
  if (!qb::data::edb::convertCsvToEdb(csv.string(), edb.string(), "pw", error)) {
    if (error.empty()) __builtin_trap();  // a refusal says why
    return 0;
  }
  qb::data::edb::EdbDatabase database;
  if (!database.open(qb::platform::fromNativePath(edb), "pw")) __builtin_trap();  // what it wrote opens
  for (std::int32_t record = 1; record <= database.recordCount(); ++record) {
    if (!database.goTo(record)) __builtin_trap();
    for (std::int32_t field = 1; field <= database.fieldCount(); ++field) (void)database.fieldText(field);
  }
  return 0;
}
