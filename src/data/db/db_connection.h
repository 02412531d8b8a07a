#pragma once
// The program's handle on one database connection, over the backend of the
// source's kind. Copies share one connection: closing through one closes it
// for all. Nothing is thrown or shown; results say what happened and each
// caller words its own message.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/db_backend.h"

namespace qb::data::db {

class DbConnection {
 public:
  // Connects read-only to a store of `kind` described by its connection
  // text; true when the connection is open afterwards. A connection still
  // open is closed first. A kind without a backend opens nothing.
  bool open(std::int32_t kind, std::string_view connectionText);
  // Takes a backend the caller has connected already, as the tests stand a
  // recording store in for a real one; true when it is open.
  bool adopt(std::shared_ptr<DbBackend> backend);
  // True when the connection is closed afterwards (also when never opened).
  bool close();
  bool isOpen() const;
  // The store's tables; empty on a closed connection.
  std::vector<std::string> listTables(bool includeSystemTables = false);
  // The name the engine gives itself (DbBackend::engineName); "" when closed.
  std::string engineName() const;
  // The engine's last message (after a failed open, why it failed), ""
  // when there is none.
  std::string lastErrorText() const;
  // Why the last open failed when a client library of the kind does not
  // load (the loader's reason); "" otherwise.
  const std::string& missingLibrary() const { return missingLibrary_; }

  // For DbRecordset::setConnection.
  std::shared_ptr<DbBackend> backend() const { return backend_ ? *backend_ : nullptr; }

 private:
  // The slot is shared by the copies, so that an open through one of them
  // is seen by all.
  std::shared_ptr<std::shared_ptr<DbBackend>> backend_ = std::make_shared<std::shared_ptr<DbBackend>>();
  std::string missingLibrary_;
  std::string openError_;
};

}  // namespace qb::data::db
