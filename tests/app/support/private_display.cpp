#include "support/private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace qb::apptest {

PrivateDisplay::PrivateDisplay() {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return;
  const std::string fd = std::to_string(ready[1]);
  server_ = fork();
  if (server_ == 0) {
    fcntl(ready[1], F_SETFD, 0);  // the server writes its display number here
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    // No reset when the last client goes, as in a desktop session: a
    // program that looks at the display before it opens it would
    // otherwise meet a server that is starting again.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
           "1024x768x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  // The server may write its number again; it ends when it cannot, so
  // the pipe stays open as long as it runs.
  numbers_ = ready[0];
  pollfd wait{numbers_, POLLIN, 0};
  char number[16] = {};
  if (server_ > 0 && poll(&wait, 1, 30000) == 1 && read(numbers_, number, sizeof number - 1) > 0)
    display_ = ":" + std::string(number, strcspn(number, "\n"));
}

PrivateDisplay::~PrivateDisplay() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  if (numbers_ >= 0) close(numbers_);
}

}  // namespace qb::apptest
