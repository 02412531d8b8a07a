/*
 * Keeps the open databases in a map and the current one as a name, which current() looks up at
 * each call. A database just opened is not current until select() names it.
 */
#include "data/edb/edb_engine.h"

namespace qb::data::edb {

bool EdbEngine::open(std::string_view path, std::string_view password, std::string_view alias) {
  const std::string name(alias.empty() ? path : alias);
  // Closing comes first, so a failed open also leaves the name closed and, if it was current,
  // nothing current.
  close(name);
  EdbDatabase database;
  if (!database.open(path, password)) return false;
  databases_[name] = std::move(database);
  return true;
}

bool EdbEngine::select(std::string_view name) {
  if (!isOpen(name)) return false;
  current_ = std::string(name);
  return true;
}

EdbDatabase* EdbEngine::current() {
  const auto found = databases_.find(current_);
  return found == databases_.end() ? nullptr : &found->second;
}

void EdbEngine::close(std::string_view name) {
  databases_.erase(std::string(name));
  if (current_ == name) current_.clear();
}

void EdbEngine::closeAll() {
  databases_.clear();
  current_.clear();
}

}  // namespace qb::data::edb
