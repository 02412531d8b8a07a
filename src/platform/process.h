#pragma once
// Process-level facilities: the guard that keeps a second designer from running.

#include <QLockFile>
#include <filesystem>
#include <memory>

namespace qb::platform {

// The folder for the single-instance lock: $XDG_RUNTIME_DIR when set, else
// the system's temporary folder.
std::filesystem::path runtimeFolder();

// A lock named "Quilbar7911082005" that one running program holds at a time.
// A lock left behind by a program that has ended is taken over.
class SingleInstanceLock {
 public:
  static constexpr const char* kName = "Quilbar7911082005";

  explicit SingleInstanceLock(const std::filesystem::path& folder = runtimeFolder());
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // True when this program now holds the lock (also when it already did);
  // false while another running program holds it.
  bool tryAcquire();
  void release();
  bool held() const;

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace qb::platform
