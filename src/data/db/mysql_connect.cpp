#include "data/db/mysql_connect.h"

#include <poll.h>

#include <algorithm>

namespace qb::data::db {

namespace {

const char* absentWhenEmpty(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// Waits for what the library asked for, at most until the deadline or the
// library's own timeout; the events that came, or MYSQL_WAIT_TIMEOUT.
int waitFor(MYSQL* connection, int wanted, std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
  if (left <= 0) return MYSQL_WAIT_TIMEOUT;
  long long wait = left;
  if (wanted & MYSQL_WAIT_TIMEOUT) wait = std::min<long long>(wait, mysql_get_timeout_value_ms(connection));
  pollfd watched{mysql_get_socket(connection), 0, 0};
  if (wanted & MYSQL_WAIT_READ) watched.events |= POLLIN;
  if (wanted & MYSQL_WAIT_WRITE) watched.events |= POLLOUT;
  if (wanted & MYSQL_WAIT_EXCEPT) watched.events |= POLLPRI;
  const int ready = poll(&watched, 1, static_cast<int>(wait));
  if (ready <= 0) return MYSQL_WAIT_TIMEOUT;
  int came = 0;
  if (watched.revents & (POLLIN | POLLHUP | POLLERR)) came |= MYSQL_WAIT_READ;
  if (watched.revents & (POLLOUT | POLLHUP | POLLERR)) came |= MYSQL_WAIT_WRITE;
  if (watched.revents & POLLPRI) came |= MYSQL_WAIT_EXCEPT;
  return came;
}

}  // namespace

bool connectBefore(MYSQL* connection, const MySqlLogin& login, std::chrono::steady_clock::time_point deadline,
                   bool& timedOut) {
  timedOut = false;
  // The library's non-blocking calls hand every wait back to us; a wait
  // answered with a timeout fails the step that waited.
  mysql_options(connection, MYSQL_OPT_NONBLOCK, nullptr);
  MYSQL* connected = nullptr;
  int status = mysql_real_connect_start(&connected, connection, absentWhenEmpty(login.host),
                                        absentWhenEmpty(login.user), absentWhenEmpty(login.password),
                                        absentWhenEmpty(login.database), login.port, nullptr, 0);
  while (status != 0) {
    const int came = waitFor(connection, status, deadline);
    if (std::chrono::steady_clock::now() >= deadline) timedOut = true;
    status = mysql_real_connect_cont(&connected, connection, timedOut ? MYSQL_WAIT_TIMEOUT : came);
  }
  return connected != nullptr;
}

}  // namespace qb::data::db
