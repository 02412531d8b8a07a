/*
 * Stores picture blocks in a growing list and names them by 1-based position, which leaves 0 free
 * to mean not found.
 */
#include "document/picture_pool.h"

namespace qb::document {

int32_t PicturePool::find(const std::string& bytes) const {
  // Compares block by block, so the cost grows with the pool.
  for (size_t i = 0; i < blocks_.size(); ++i)
    if (blocks_[i] == bytes) return static_cast<int32_t>(i + 1);
  return 0;
}

int32_t PicturePool::append(const std::string& bytes) {
  // Does not look for duplicates; addUnique does.
  blocks_.push_back(bytes);
  return size();
}

int32_t PicturePool::addUnique(const std::string& bytes) {
  const int32_t found = find(bytes);
  return found ? found : append(bytes);
}

const std::string& PicturePool::at(int32_t position) const {
  static const std::string kEmpty;
  if (position < 1 || position > size()) return kEmpty;
  return blocks_[static_cast<size_t>(position - 1)];
}

PicturePool& picturePool() {
  static PicturePool pool;
  return pool;
}

}  // namespace qb::document
