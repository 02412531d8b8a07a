#include "platform/print/cups_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace qb::platform::gdi {
namespace {

// What the CUPS client library of Debian asks when nothing names a server.
constexpr const char* kDefaultSocket = "/run/cups/cups.sock";
constexpr uint16_t kDefaultPort = 631;

// The ServerName of a client.conf, when it has one.
std::optional<std::string> serverNameIn(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, value;
    if (words >> key >> value && key == "ServerName") return value;
  }
  return std::nullopt;
}

std::optional<std::string> namedServer() {
  if (const char* server = std::getenv("CUPS_SERVER"); server != nullptr && *server != '\0') return server;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    if (auto name = serverNameIn(std::string(home) + "/.cups/client.conf")) return name;
  return serverNameIn("/etc/cups/client.conf");
}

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
  const std::optional<std::string> server = namedServer();
  if (!server) return socketFileThere(kDefaultSocket) || localPortListens(kDefaultPort);
  if (server->front() == '/') return socketFileThere(*server);
  // localhost with the default port is looked at; any other host and port
  // are left to the client library.
  if (*server == "localhost" || *server == "127.0.0.1") return localPortListens(kDefaultPort);
  return true;
}

}  // namespace qb::platform::gdi
