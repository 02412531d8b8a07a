#include "platform/print/cups_client_config.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "platform/gbk_chars.h"
#include "platform/process_surroundings.h"

namespace qb::platform::gdi {
namespace {

// More than any client file the CUPS tools write.
constexpr std::size_t kClientFileLimit = std::size_t{1} << 20;

// A variable that is set to something.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The first word after `keyword` (any case, as libcups compares it) on the
// first line of a client file that starts with it; comments skipped.
std::optional<std::string> firstValueIn(const std::filesystem::path& file, const char* keyword) {
  const std::optional<std::string> text = readFileStart(file, kClientFileLimit);
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string key, value;
    if (words >> key >> value && key.front() != '#' && toLowerAscii(key) == toLowerAscii(keyword))
      return value;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> userCupsFolder() {
  const std::optional<std::filesystem::path> home = userHomeFolder();
  if (!home) return std::nullopt;
  return *home / ".cups";
}

std::filesystem::path systemCupsFolder() { return variable("CUPS_SERVERROOT").value_or("/etc/cups"); }

bool socketThere(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

std::optional<std::string> namedCupsServer() {
  if (std::optional<std::string> server = variable("CUPS_SERVER")) return server;
  if (const std::optional<std::filesystem::path> user = userCupsFolder())
    if (std::optional<std::string> name = firstValueIn(*user / "client.conf", "ServerName")) return name;
  return firstValueIn(systemCupsFolder() / "client.conf", "ServerName");
}

std::string askedCupsServer() {
  if (std::optional<std::string> server = namedCupsServer()) return *server;
  return socketThere(kDefaultCupsSocket) ? kDefaultCupsSocket : "localhost:631";
}

std::optional<UserDestination> userDestination() {
  std::optional<UserDestination> named;
  if (std::optional<std::string> lpdest = variable("LPDEST")) {
    named = UserDestination{*lpdest, "LPDEST"};
  } else if (std::optional<std::string> printer = variable("PRINTER"); printer && *printer != "lp") {
    named = UserDestination{*printer, "PRINTER"};
  } else {
    std::optional<std::filesystem::path> user = userCupsFolder();
    for (const std::optional<std::filesystem::path>& folder : {user, std::optional(systemCupsFolder())}) {
      if (!folder) continue;
      const std::filesystem::path file = *folder / "lpoptions";
      if (std::optional<std::string> name = firstValueIn(file, "Default")) {
        named = UserDestination{*name, file.string()};
        break;
      }
    }
  }
  // "queue/instance" is the queue with options of the instance's own.
  if (named) named->name = named->name.substr(0, named->name.find('/'));
  return named;
}

}  // namespace qb::platform::gdi
