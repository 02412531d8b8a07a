#pragma once
// Which backend serves which kind of data source, and the client libraries
// each needs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/db/connection_attributes.h"
#include "data/db/db_backend.h"

namespace qb::data::db {

using BackendFactory = std::unique_ptr<DbBackend> (*)();

// A new, unopened backend for a kind; null when no backend serves it yet.
std::unique_ptr<DbBackend> makeBackend(std::int32_t kind);

// Why a backend of `kind` cannot work on this machine: the loader's reason
// for the first client library the kind needs that does not load; nothing
// when they all load (or the kind needs none).
std::optional<std::string> missingClientLibrary(std::int32_t kind);

struct BackendOpening {
  std::unique_ptr<DbBackend> backend;  // open; null when it did not open
  // Set when a client library the kind needs does not load: no backend was
  // made, so that nothing calls into the library.
  std::optional<std::string> missingLibrary;
  // The engine's own message when the store did not open (a refused login,
  // no server, an unknown database), GBK; never a password.
  std::string error;
};

// A backend of `kind` opened read-only from `attributes`: every connection
// of the program is opened here, so that a kind whose library is missing
// fails as a store that does not open fails.
BackendOpening openBackend(std::int32_t kind, const ConnectionAttributes& attributes);

}  // namespace qb::data::db
