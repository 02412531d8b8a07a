#pragma once
// Writing a new EDB file (edb_database.h) from columns and rows of texts:
// what the CSV converter and the tests make their files with.

#include <string>
#include <string_view>
#include <vector>

namespace qb::data::edb {

enum class EdbColumnType { Integer, Real, Text };

struct EdbColumn {
  std::string name;  // GBK
  EdbColumnType type = EdbColumnType::Text;
};

struct EdbTable {
  std::vector<EdbColumn> columns;
  std::vector<std::vector<std::string>> rows;  // GBK texts; "" is Null in a number column
};

// Writes the file (a native path) whole, replacing one already there only
// once the new one is complete; false, with `error` set, on failure.
bool writeEdbFile(const std::string& path, std::string_view password, const EdbTable& table,
                  std::string& error);

// The narrowest type that holds every non-empty text of a column.
EdbColumnType columnTypeOf(const std::vector<std::vector<std::string>>& rows, std::size_t column);

}  // namespace qb::data::edb
