#include "support/read_only_folder.h"

#include <unistd.h>

namespace qb::apptest {

namespace fs = std::filesystem;

ReadOnlyFolder::ReadOnlyFolder(const fs::path& at, const std::function<void(const fs::path&)>& fill)
    : at_(at), disk_(std::make_unique<test::SmallFileSystem>(256 * 1024)) {
  fs::create_directories(at.parent_path());
  if (disk_->mounted()) {
    fill(disk_->root());
    usable_ = disk_->makeReadOnly();
    fs::create_directory_symlink(disk_->root(), at);
  } else if (::geteuid() != 0) {
    fs::create_directories(at);
    fill(at);
    fs::permissions(at, fs::perms::owner_read | fs::perms::owner_exec);
    usable_ = true;
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  std::error_code ignored;
  if (!disk_->mounted()) fs::permissions(at_, fs::perms::owner_all, ignored);
  fs::remove(at_, ignored);
}

}  // namespace qb::apptest
