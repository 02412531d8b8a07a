#pragma once
// The process-wide list of distinct picture byte blocks that undo snapshots
// refer to by position. Positions count from 1 and never change: the pool
// only grows while the program runs, which keeps older snapshots valid.

#include <cstdint>
#include <string>
#include <vector>

namespace qb::document {

class PicturePool {
 public:
  // The position of an equal block, 0 when there is none.
  int32_t find(const std::string& bytes) const;
  // Appends a copy; its position.
  int32_t append(const std::string& bytes);
  // The position of an equal block, appending a copy when there is none.
  int32_t addUnique(const std::string& bytes);
  // The block at a position; an empty block for a position outside.
  const std::string& at(int32_t position) const;
  int32_t size() const { return static_cast<int32_t>(blocks_.size()); }
  bool empty() const { return blocks_.empty(); }

 private:
  std::vector<std::string> blocks_;
};

PicturePool& picturePool();

}  // namespace qb::document
