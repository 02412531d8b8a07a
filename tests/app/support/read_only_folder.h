#pragma once
// A folder in which no file can be made, filled first by the test: a link
// to a read-only small file system where this process may mount one, else a
// folder without write permission. Neither works for root without mount
// rights: `usable()` is then false and the test skips.
#include <filesystem>
#include <functional>
#include <memory>

#include "support/small_file_system.h"

namespace qb::apptest {

class ReadOnlyFolder {
 public:
  ReadOnlyFolder(const std::filesystem::path& at,
                 const std::function<void(const std::filesystem::path&)>& fill);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool usable() const { return usable_; }

 private:
  std::filesystem::path at_;
  std::unique_ptr<test::SmallFileSystem> disk_;
  bool usable_ = false;
};

}  // namespace qb::apptest
