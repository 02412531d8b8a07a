#pragma once
// The run time's database engine over EDB files: several databases open at
// once, each known by an alias or, opened without one, by its path; one of
// them the current database, on which the record operations work.

#include <map>
#include <string>
#include <string_view>

#include "data/edb/edb_database.h"

namespace qb::data::edb {

class EdbEngine {
 public:
  // Opens `path` under `alias` ("" for the path itself); a database already
  // open under that name is closed first. False when the file does not open.
  bool open(std::string_view path, std::string_view password, std::string_view alias = {});
  bool isOpen(std::string_view name) const { return databases_.count(std::string(name)) != 0; }
  // Makes an open database current; false when none has that name.
  bool select(std::string_view name);
  // The current database; null when none is.
  EdbDatabase* current();
  void close(std::string_view name);
  void closeAll();

 private:
  std::map<std::string, EdbDatabase> databases_;
  std::string current_;
};

}  // namespace qb::data::edb
