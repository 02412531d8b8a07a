// The picture pool: each distinct picture once, at a position that never
// changes, and a lookup that never fails.
#include "document/picture_pool.h"

#include <gtest/gtest.h>

namespace qb::document {
namespace {

TEST(PicturePool, HoldsEachPictureOnceAtAFixedPosition) {
  PicturePool pool;
  EXPECT_EQ(pool.find("a"), 0);
  EXPECT_EQ(pool.add("a"), 1);
  EXPECT_EQ(pool.add(std::string("b\0c", 3)), 2);
  EXPECT_EQ(pool.add(std::string("b\0d", 3)), 3);
  EXPECT_EQ(pool.add(""), 4);
  EXPECT_EQ(pool.add("a"), 1);
  EXPECT_EQ(pool.add(""), 4);
  EXPECT_EQ(pool.find(std::string("b\0d", 3)), 3);
  EXPECT_EQ(pool.size(), 4);
  EXPECT_EQ(pool.bytes(2), std::string("b\0c", 3));
  // Blocks are shared, not copied, by those who hold them.
  EXPECT_EQ(pool.block(1).get(), pool.block(pool.find("a")).get());
}

TEST(PicturePool, PositionsItDoesNotHoldGiveAnEmptyPicture) {
  PicturePool pool;
  pool.add("a");
  for (const std::int32_t position : {0, -1, 2, 1000}) EXPECT_EQ(pool.bytes(position), "") << position;
}

}  // namespace
}  // namespace qb::document
