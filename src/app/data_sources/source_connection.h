#pragma once
// How the windows of the database kinds reach their store: a backend of the
// kind, opened read-only from the connection text the existing builder
// made. The maker is a seam: the tests stand a recording backend in where
// no real engine of the kind runs here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/db/db_backend.h"

namespace qb::app {

// An open backend of `kind`, or null when the store does not open. Runs on
// a worker thread: it may touch nothing of the program but its arguments.
// A store opened for a window: the backend, or why it did not open (the
// engine's own message, GBK).
struct SourceOpening {
  std::shared_ptr<data::db::DbBackend> backend;
  std::string error;
};
using SourceBackendMaker = std::function<SourceOpening(std::int32_t kind, const std::string& connectionText)>;

// The maker in use (the kind's own backend unless a test installed another).
SourceBackendMaker& sourceBackendMaker();
std::shared_ptr<data::db::DbBackend> openSourceBackend(std::int32_t kind, const std::string& connectionText);

}  // namespace qb::app
