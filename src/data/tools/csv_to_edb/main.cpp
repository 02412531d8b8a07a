// qb-csv-to-edb: converts a CSV file into an EDB database file.
//   qb-csv-to-edb <input.csv> <output.edb> [password]
// The password may also come from the environment (QB_EDB_PASSWORD), so
// that it need not stand on a command line others can read.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/edb/csv_import.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s <input.csv> <output.edb> [password]\n", argv[0]);
    return 2;
  }
  const char* fromEnvironment = std::getenv("QB_EDB_PASSWORD");
  const std::string password = argc == 4 ? argv[3] : fromEnvironment ? fromEnvironment : "";
  std::string error;
  if (!qb::data::edb::convertCsvToEdb(argv[1], argv[2], password, error)) {
    // The reason is model text (GBK); a terminal here reads UTF-8.
    std::fprintf(stderr, "%s: %s\n", argv[0], qb::platform::gbkToUtf8(error).c_str());
    return 1;
  }
  return 0;
}
