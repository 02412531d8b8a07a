// MySQL servers that take a connection and do not serve it, reached by
// the MySQL client and by an ODBC driver through
// `quilbar -Print`: one that accepts and never answers, one that sends its
// greeting a byte a second. The whole connect is under the statement
// deadline ([Database] QueryTimeout): the job is cancelled when it passes,
// and a server that failed once is not asked again in the job.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <thread>

#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"
#include "support/source_fixtures.h"

namespace document = qb::document;
namespace fs = std::filesystem;
namespace ptest = qb::print::test;
namespace dtest = qb::data::testing;
using qb::apptest::ProgramRun;
using qb::platform::gbk;

namespace {

// The greeting of a MySQL server, which the dripping server never finishes.
constexpr char kGreeting[] =
    "\x4a\x00\x00\x00\x0a"
    "5.5.5-10.11.6-MariaDB";

// A server on 127.0.0.1 that accepts connections and either keeps silent
// or sends its greeting a byte a second. It stops by itself after
// kRounds seconds, or when the test ends it.
class FakeServer {
 public:
  static constexpr int kRounds = 40;

  explicit FakeServer(bool drips) : drips_(drips) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~FakeServer() {
    stop_ = true;
    thread_.join();
    for (int client : clients_) close(client);
    close(listener_);
  }
  int port() const { return port_; }
  int accepted() const { return accepted_; }
  // The server served all its rounds: the client did not hang up first.
  bool servedToTheEnd() const { return servedToTheEnd_; }

 private:
  void serve() {
    std::size_t sent = 0;
    for (int round = 0; round < kRounds * 10 && !stop_; ++round) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 100) == 1) {
        clients_.push_back(accept(listener_, nullptr, nullptr));
        ++accepted_;
      }
      if (!drips_ || clients_.empty() || round % 10 != 0) continue;
      const char byte = kGreeting[sent % (sizeof kGreeting - 1)];
      if (send(clients_.front(), &byte, 1, MSG_NOSIGNAL) != 1 || hungUp(clients_.front())) return;
      ++sent;
    }
    servedToTheEnd_ = !stop_;
  }
  static bool hungUp(int client) {
    char byte;
    pollfd p{client, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && recv(client, &byte, 1, MSG_DONTWAIT) == 0;
  }

  bool drips_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<int> clients_;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::atomic<bool> servedToTheEnd_{false};
};

document::DataSourceDef mySql(int port) {
  return dtest::mySqlSource({"127.0.0.1", port, "user", "secret"}, "db", "items", "", 10);
}

// The same server through the MariaDB ODBC driver.
document::DataSourceDef odbc(int port) {
  document::DataSourceDef def;
  def.kind = static_cast<int>(document::DataSourceKind::Custom);
  def.custom.connectionString = "Driver={MariaDB Unicode};Server=127.0.0.1;Port=" + std::to_string(port) +
                                ";Database=db;Uid=user;Pwd=secret;";
  def.custom.range = "sql|SELECT 1";
  def.recordCount = 10;
  return def;
}

TEST(ServerConnectBounds, AServerThatDoesNotServeCancelsTheJobAtTheDeadlineAfterOneConnect) {
  QTemporaryDir labels;
  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  ASSERT_TRUE(program.setting("Database", "QueryTimeout", "3"));
  const struct {
    const char* name;
    document::DataSourceDef (*source)(int port);
    bool drips;
  } cases[] = {
      {"MySQL, silent", mySql, false},
      {"MySQL, a greeting a byte a second", mySql, true},
      {"ODBC, silent", odbc, false},
      {"ODBC, a greeting a byte a second", odbc, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeServer server(c.drips);
    const fs::path path = fs::path(labels.path().toStdString()) / "job.qbx";
    const document::DataSourceDef def = c.source(server.port());
    document::LabelDocument doc = ptest::plainTextLabel(&def);
    ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    const ProgramRun run =
        program.printMode(path.string(), {}, std::chrono::seconds(FakeServer::kRounds * 2));
    std::cout << c.name << ": exit " << run.exitCode << ", " << run.took.count() << " ms, peak "
              << run.peakResidentKb << " KB, " << server.accepted() << " connection(s)\n";
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << run.standardError.toStdString();
    EXPECT_EQ(server.accepted(), 1);
    // The program left while the server was still serving: it did not
    // wait for the server to give up.
    EXPECT_FALSE(server.servedToTheEnd());
    EXPECT_TRUE(program.pdfFiles().isEmpty());
  }
}

}  // namespace
