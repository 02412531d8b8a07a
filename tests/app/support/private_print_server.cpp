#include "support/private_print_server.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace qb::apptest {
namespace {

constexpr char kDaemon[] = "/usr/sbin/cupsd";
constexpr char kAdmin[] = "/usr/sbin/lpadmin";

// A port of 127.0.0.1 that nothing listens on now.
int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) close(fd);
  return port;
}

bool listens(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool taken = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  return taken;
}

// The scheduler's settings: this machine only, anyone may print, file:
// devices allowed (nobody else reaches it).
void writeSettings(const fs::path& dir, int port) {
  for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state/certs", "log", "out"})
    fs::create_directories(dir / sub);
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(dir / "spool/tmp", fs::perms::all);
  fs::permissions(dir / "out", fs::perms::all);
  std::ofstream(dir / "etc/cupsd.conf") << "Listen 127.0.0.1:" << port
                                        << "\nLogLevel warn\nErrorPolicy abort-job\nBrowsing No\n"
                                           "WebInterface No\nDefaultAuthType None\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                           "    Allow all\n  </Limit>\n</Policy>\n";
  std::ofstream(dir / "etc/cups-files.conf")
      << "ServerRoot " << (dir / "etc").string() << "\nRequestRoot " << (dir / "spool").string()
      << "\nTempDir " << (dir / "spool/tmp").string() << "\nCacheDir " << (dir / "cache").string()
      << "\nStateDir " << (dir / "state").string() << "\nErrorLog " << (dir / "log/error_log").string()
      << "\nAccessLog " << (dir / "log/access_log").string() << "\nPageLog "
      << (dir / "log/page_log").string() << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
      << "FileDevice Yes\n";
}

}  // namespace

PrivatePrintServer::PrivatePrintServer() {
  if (geteuid() != 0) {
    refusal_ = "a scheduler of the test's own runs as root";
    return;
  }
  if (!fs::exists(kDaemon) || !fs::exists(kAdmin)) {
    refusal_ = "cupsd or lpadmin is not installed";
    return;
  }
  port_ = freePort();
  const fs::path dir = folder_.path().toStdString();
  writeSettings(dir, port_);
  daemon_.setProgram(kDaemon);
  daemon_.setArguments({"-f", "-c", QString::fromStdString((dir / "etc/cupsd.conf").string()), "-s",
                        QString::fromStdString((dir / "etc/cups-files.conf").string())});
  daemon_.setStandardOutputFile(QProcess::nullDevice());
  daemon_.setStandardErrorFile(QProcess::nullDevice());
  daemon_.start();
  const QDeadlineTimer deadline(10000);
  while (!listens(port_) && !deadline.hasExpired() && daemon_.state() != QProcess::NotRunning)
    QThread::msleep(50);
  if (!listens(port_)) {
    refusal_ = "cupsd did not start";
    return;
  }
  if (!addQueue(kSheetQueue, "file:/dev/null", "generic.ppd") ||
      !addQueue(kLabelQueue, "file:" + (dir / "out/label.dots").string(), "zebra.ppd"))
    refusal_ = "lpadmin could not add the queues";
}

PrivatePrintServer::~PrivatePrintServer() {
  if (daemon_.state() == QProcess::NotRunning) return;
  thaw();
  daemon_.terminate();
  if (!daemon_.waitForFinished(5000)) daemon_.kill();
  daemon_.waitForFinished(5000);
}

bool PrivatePrintServer::addQueue(const char* name, const std::string& device, const char* driver) {
  return admin(
      {"-p", name, "-E", "-v", QString::fromStdString(device), "-m", QString("drv:///sample.drv/") + driver});
}

bool PrivatePrintServer::admin(const QStringList& arguments) const {
  QProcess admin;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CUPS_SERVER", QString::fromStdString(address()));
  admin.setProcessEnvironment(environment);
  admin.start(kAdmin, arguments);
  return admin.waitForFinished(30000) && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
}

void PrivatePrintServer::freeze() {
  if (daemon_.state() == QProcess::NotRunning || frozen_) return;
  frozen_ = ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP) == 0;
}

void PrivatePrintServer::vanish() {
  if (daemon_.processId() > 0) ::kill(static_cast<pid_t>(daemon_.processId()), SIGKILL);
}

void PrivatePrintServer::thaw() {
  if (!frozen_) return;
  ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
  frozen_ = false;
}

}  // namespace qb::apptest
