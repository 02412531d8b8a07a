#pragma once
// A MySQL connection made within a deadline: the TCP connect, the server's
// greeting, the handshake and the login together. The client library's own
// timeouts hold for each wait on the server, so a server that answers a
// byte at a time would keep a connect going without end.

#include <mysql.h>

#include <chrono>
#include <string>

namespace qb::data::db {

struct MySqlLogin {
  std::string host;
  std::string user;
  std::string password;
  std::string database;
  unsigned int port = 0;
};

// Connects `connection` (made by mysql_init, its options set) as
// mysql_real_connect does, giving up at `deadline`; false, with the
// library's message in mysql_error or `timedOut` set, when it did not
// connect.
bool connectBefore(MYSQL* connection, const MySqlLogin& login, std::chrono::steady_clock::time_point deadline,
                   bool& timedOut);

}  // namespace qb::data::db
