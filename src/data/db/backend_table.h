#pragma once
// Which backend serves which kind of data source.

#include <cstdint>
#include <memory>

#include "data/db/db_backend.h"

namespace qb::data::db {

using BackendFactory = std::unique_ptr<DbBackend> (*)();

// A new, unopened backend for a kind; null when no backend serves it yet.
std::unique_ptr<DbBackend> makeBackend(std::int32_t kind);

}  // namespace qb::data::db
