#pragma once
// The sockets a database driver opens while it connects. ODBC has no call
// that cancels a connect, and a driver's timeouts hold for each wait on the
// server: a server that answers a byte at a time keeps such a connect going
// without end. Shutting the driver's new sockets down at the deadline makes
// its next read fail, and the connect with it.

#include <sys/types.h>

#include <set>

namespace qb::data::db {

// The sockets the process holds now, by their inodes.
class SocketSnapshot {
 public:
  SocketSnapshot();
  // Shuts down (without closing: the descriptors stay the driver's) every
  // socket opened since the snapshot.
  void shutDownNewSockets() const;

 private:
  std::set<ino_t> sockets_;
};

}  // namespace qb::data::db
