#pragma once
// A small file system of its own (a tmpfs mounted on a fresh folder) that a
// test can fill up or make read-only, to see what writes do when the disk is
// full or refuses them. Mounting
// needs root; where it is refused, `mounted()` is false and `refusal()` says
// why, for the test's skip message.

#include <cstdint>
#include <filesystem>
#include <string>

namespace qb::test {

class SmallFileSystem {
 public:
  explicit SmallFileSystem(std::uintmax_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& refusal() const { return refusal_; }
  const std::filesystem::path& root() const { return root_; }

  // Fills the file system with a filler file until a write fails for want
  // of room, then gives back about `free` bytes (whole pages), so that what
  // is written next finds only that much room. False when filling failed.
  bool fillLeaving(std::uintmax_t free);
  // Mounts the file system again read-only: no file can be made, changed
  // or renamed in it, whatever the rights of the process. False when the
  // remount is refused.
  bool makeReadOnly();
  // Bytes still free for writing (whole pages).
  std::uintmax_t freeBytes() const;

 private:
  std::filesystem::path root_;
  bool mounted_ = false;
  std::string refusal_;
};

}  // namespace qb::test
