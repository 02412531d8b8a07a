#include "platform/print/cups_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/print/cups_client_config.h"

namespace qb::platform::gdi {
namespace {

// What the CUPS client library asks on this machine when nothing names a port.
constexpr uint16_t kDefaultPort = 631;

bool socketFileThere(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// A connection to this machine's port is taken or refused at once.
bool localPortListens(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool listens = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return listens;
}

}  // namespace

bool cupsServerMayAnswer() {
  const std::optional<std::string> server = namedCupsServer();
  if (!server) return socketFileThere(kDefaultCupsSocket) || localPortListens(kDefaultPort);
  if (server->front() == '/') return socketFileThere(*server);
  // localhost with the default port is looked at; any other host and port
  // are left to the client library.
  if (*server == "localhost" || *server == "127.0.0.1") return localPortListens(kDefaultPort);
  return true;
}

}  // namespace qb::platform::gdi
