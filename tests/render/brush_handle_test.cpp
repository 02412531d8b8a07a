// The brush wrapper: making, sharing between copies, deleting.

#include "render/brush_handle.h"

#include <gtest/gtest.h>

#include "support/surface_probe.h"

namespace qb::render {
namespace {

using platform::gdi::BrushStyle;
using platform::gdi::kNoColor;

// A brush is made from a colour or a picture: passing both or neither is refused and leaves the
// wrapper empty. The value kNoColor counts as a colour and gives a valid Null brush, unlike
// std::nullopt. For an empty wrapper or a picture brush, color() returns -1.
TEST(BrushHandle, MakesOneKindOfBrush) {
  BrushHandle brush;
  EXPECT_EQ(brush.color(), -1);
  const std::string png = test::pngBytes(2, 2, 0);
  EXPECT_FALSE(brush.make(0x123456, &png));
  EXPECT_FALSE(brush.make(std::nullopt, nullptr));
  EXPECT_FALSE(brush.isValid());
  ASSERT_TRUE(brush.make(kNoColor, nullptr));
  EXPECT_EQ(brush.handle()->style, BrushStyle::Null);
  EXPECT_EQ(brush.color(), int64_t{kNoColor});
  EXPECT_FALSE(brush.make(0x123456, nullptr));  // already holds one
  EXPECT_FALSE(brush.hasPicture());

  BrushHandle pattern;
  ASSERT_TRUE(pattern.make(std::nullopt, &png));
  EXPECT_TRUE(pattern.hasPicture());
  EXPECT_EQ(pattern.picture(), png);
  EXPECT_EQ(pattern.color(), -1);
  ASSERT_TRUE(pattern.pictureHandle());
  EXPECT_EQ(pattern.pictureHandle()->width(), 2);
}

// Copies refer to one brush, so releasing it through either wrapper invalidates both. The stale
// copy then reports failure on release, whereas a wrapper that held no brush reports success.
TEST(BrushHandle, CopiesShareAndGoStaleTogether) {
  BrushHandle brush;
  brush.make(0x00FF00, nullptr);
  BrushHandle copy = brush;
  EXPECT_TRUE(copy.sharesBrushWith(brush));
  EXPECT_TRUE(brush.release());
  EXPECT_EQ(brush.color(), -1);
  EXPECT_FALSE(copy.isValid());
  EXPECT_FALSE(copy.handle());
  EXPECT_FALSE(copy.release());  // a stale handle cannot be deleted again
  EXPECT_EQ(copy.pictureHandle(), nullptr);
  BrushHandle empty;
  EXPECT_TRUE(empty.release());
}

}  // namespace
}  // namespace qb::render
