#include "platform/partial_files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

namespace qb::platform {

namespace {

// A fixed table the signal handler reads without taking a lock: a slot's
// path is whole before its flag says so.
constexpr std::size_t kSlots = 64;

struct Slot {
  std::atomic<bool> used{false};
  char path[PATH_MAX] = {};
};

std::array<Slot, kSlots>& slots() {
  static std::array<Slot, kSlots> table;
  return table;
}

std::mutex& slotsMutex() {
  static std::mutex mutex;
  return mutex;
}

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

// How long a partial of a process that is gone stays untouched before it
// is taken as left behind (a writer flushes its file far more often).
constexpr std::chrono::minutes kStaleAge{10};

// Only what a signal handler may call: unlink.
void unlinkRegistered() {
  for (Slot& slot : slots())
    if (slot.used.load(std::memory_order_acquire)) ::unlink(slot.path);
}

void removeAndEnd(int signalNumber) {
  unlinkRegistered();
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

void registerPartialFile(const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.size() >= PATH_MAX) return;
  const std::lock_guard lock(slotsMutex());
  for (Slot& slot : slots()) {
    if (slot.used.load(std::memory_order_relaxed)) continue;
    std::memcpy(slot.path, text.c_str(), text.size() + 1);
    slot.used.store(true, std::memory_order_release);
    return;
  }
}

void forgetPartialFile(const std::filesystem::path& path) {
  const std::lock_guard lock(slotsMutex());
  for (Slot& slot : slots())
    if (slot.used.load(std::memory_order_relaxed) && path.native() == slot.path) {
      slot.used.store(false, std::memory_order_release);
      return;
    }
}

bool isRegisteredPartialFile(const std::filesystem::path& path) {
  const std::lock_guard lock(slotsMutex());
  for (const Slot& slot : slots())
    if (slot.used.load(std::memory_order_relaxed) && path.native() == slot.path) return true;
  return false;
}

void removeRegisteredPartialFiles() { unlinkRegistered(); }

void removePartialFilesOnSignals() {
  struct sigaction action {};
  action.sa_handler = removeAndEnd;
  sigemptyset(&action.sa_mask);
  for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
  for (int s : kEndingSignals) {
    struct sigaction before {};
    // A signal the starter chose to ignore (nohup) stays ignored.
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

void restoreEndingSignals() {
  for (int s : kEndingSignals) {
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == removeAndEnd) ::signal(s, SIG_DFL);
  }
}

bool isPartialFileName(const std::string& name, long& pid) {
  const std::string suffix = ".part";
  if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
  const std::string stem = name.substr(0, name.size() - suffix.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string numbers = stem.substr(dot + 1);
  const std::size_t first = numbers.find('-');
  const std::size_t second = first == std::string::npos ? first : numbers.find('-', first + 1);
  if (second == std::string::npos) return false;
  const std::string process = numbers.substr(0, first);
  if (!allDigits(process) || process.size() > 9 ||
      !allDigits(numbers.substr(first + 1, second - first - 1)) || !allDigits(numbers.substr(second + 1)))
    return false;
  pid = std::stol(process);
  return pid > 0;
}

void clearStalePartialFiles(const std::filesystem::path& folder, const std::string& namePrefix) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    long pid = 0;
    const std::string name = it->path().filename().string();
    if (!name.starts_with(namePrefix) || !isPartialFileName(name, pid)) continue;
    std::error_code kind;
    if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    // A process that still runs may be writing it; one that is gone left it.
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    // A folder shared with other machines holds the partials of processes
    // this one cannot see: only one untouched for long is taken as left.
    const auto changed = it->last_write_time(kind);
    if (kind || std::filesystem::file_time_type::clock::now() - changed < kStaleAge) continue;
    std::error_code removal;
    std::filesystem::remove(it->path(), removal);
  }
}

}  // namespace qb::platform
