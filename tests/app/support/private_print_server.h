#pragma once
// A CUPS scheduler of the test's own, on 127.0.0.1 and a free port, with a
// queue that takes PDF (CUPS's generic PostScript driver) and a label
// printer (CUPS's ZPL driver), each writing what it prints into a file:
// one a test may freeze (SIGSTOP) as a print server that stops answering,
// and thaw again, without touching the test run's own scheduler. It is
// stopped, and its folders go, with the object.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <string>

namespace qb::apptest {

class PrivatePrintServer {
 public:
  // The queues it offers.
  static constexpr char kSheetQueue[] = "Sheet";
  static constexpr char kLabelQueue[] = "Label";

  PrivatePrintServer();
  ~PrivatePrintServer();
  PrivatePrintServer(const PrivatePrintServer&) = delete;
  PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

  // Whether it runs with its queues; else why not (cupsd or lpadmin
  // missing, not root: a skip's reason).
  bool running() const { return refusal_.empty(); }
  const std::string& refusal() const { return refusal_; }
  // Where CUPS clients reach it (CUPS_SERVER).
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  // lpadmin with `arguments` on it, as its administrator changes its
  // queues (deletes one, makes another the default); whether it did.
  bool admin(const QStringList& arguments) const;

  // The scheduler stops answering: its socket still takes connections, as
  // a frozen or overloaded server's does, and nothing comes back.
  void freeze();
  void thaw();
  // The scheduler is killed, as a server that goes away is: its port
  // refuses from then on. Any thread may call it.
  void vanish();

 private:
  bool addQueue(const char* name, const std::string& device, const char* driver);

  QTemporaryDir folder_;
  QProcess daemon_;
  int port_ = 0;
  std::atomic<bool> frozen_ = false;
  std::string refusal_;
};

}  // namespace qb::apptest
