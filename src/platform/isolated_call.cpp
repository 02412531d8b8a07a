#include "platform/isolated_call.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/files.h"
#include "platform/partial_files.h"

// The sanitizer runtimes (and a fuzzer on top of them) report a fault of the
// child as their own and may end with the parent's reports; the child takes
// its own way out instead. Absent in ordinary builds.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace qb::platform {
namespace {

constexpr int kChildFailed = 70;

[[noreturn]] void childFailed() { _exit(kChildFailed); }

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The child's address space now, from /proc/self/statm (pages; the file
// says it is empty, so it is read as it comes); 0 when unknown.
std::size_t addressSpaceInUse() {
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[128] = {};
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return 0;
  const std::size_t pages = std::strtoull(text, nullptr, 10);
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void boundAddressSpace(std::size_t extra) {
  if (extra == 0 || kAddressSanitizer) return;
  const std::size_t inUse = addressSpaceInUse();
  if (inUse == 0) return;
  const rlimit bound{static_cast<rlim_t>(inUse + extra), static_cast<rlim_t>(inUse + extra)};
  ::setrlimit(RLIMIT_AS, &bound);
}

[[noreturn]] void runChild(int fd, const std::function<std::string()>& work, const IsolatedLimits& limits,
                           pid_t parent) {
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback([] { childFailed(); });
  // The parent's partial files are the parent's to remove.
  restoreEndingSignals();
  // A child whose parent was killed would read on alone until its work
  // ends (or never, on a file that blocks): it ends with its parent.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) childFailed();
  boundAddressSpace(limits.addressSpaceBytes);
  std::string answer;
  try {
    answer = work();
  } catch (...) {
    childFailed();
  }
  // _exit: the parent's buffers, atexit handlers and leak checks are not the child's.
  _exit(writeAll(fd, answer) ? 0 : kChildFailed);
}

// Reads the child's answer until it closes its end; false on a deadline or an oversized answer.
bool readAnswer(int fd, const IsolatedLimits& limits, std::string& answer) {
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  char buffer[65536];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, int(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return false;
    if (ready == 0) continue;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (answer.size() + std::size_t(n) > limits.maxAnswerBytes) return false;
    answer.append(buffer, std::size_t(n));
  }
}

}  // namespace

std::optional<std::string> runIsolated(const std::function<std::string()>& work,
                                       const IsolatedLimits& limits) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(fds[0]);
    runChild(fds[1], work, limits, parent);
  }
  ::close(fds[1]);
  std::string answer;
  const bool read = readAnswer(fds[0], limits, answer);
  ::close(fds[0]);
  if (!read) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

}  // namespace qb::platform
