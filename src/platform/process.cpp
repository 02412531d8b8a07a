#include "platform/process.h"

#include <QString>
#include <cstdlib>
#include <system_error>

namespace qb::platform {

std::filesystem::path runtimeFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    return runtime;
  }
  std::error_code error;
  std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : temporary;
}

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& folder)
    : lock_(std::make_unique<QLockFile>(
          QString::fromStdString((folder / (std::string(kName) + ".lock")).string()))) {
  // Staleness is decided by whether the holder still runs, never by age.
  lock_->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::tryAcquire() { return lock_->isLocked() || lock_->tryLock(0); }

void SingleInstanceLock::release() { lock_->unlock(); }

bool SingleInstanceLock::held() const { return lock_->isLocked(); }

}  // namespace qb::platform
