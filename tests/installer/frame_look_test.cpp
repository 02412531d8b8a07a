// The look of the installer's frame: where the banner goes on the
// three-by-three grid, and which way the gradient runs through which colours.
#include "installer/frame_look.h"

#include <gtest/gtest.h>

#include <QColor>

#include "installer/data_file.h"

namespace qb::installer {
namespace {

TEST(BannerPlace, TheGridCodePlacesTheBanner) {
  struct Case {
    int code;
    QSize client;
    QSize banner;
    std::optional<QPoint> place;
  };
  const QSize screen(1024, 768);
  const QSize banner(301, 100);
  const Case cases[] = {
      {0, screen, banner, QPoint(0, 0)},     {4, screen, banner, QPoint(361, 334)},
      {8, screen, banner, QPoint(723, 668)}, {9, screen, banner, QPoint(723, 668)},
      {3, screen, banner, QPoint(0, 334)},   {1, QSize(100, 100), QSize(300, 10), QPoint(-100, 0)},
      {-1, screen, banner, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(bannerPlace(c.code, c.client, c.banner), c.place);
  }
}

TEST(Gradient, RunsFromTheFirstColourInItsDirection) {
  const std::uint32_t red = 0x0000FF, blue = 0xFF0000;
  struct Case {
    int mode;
    QPoint first;  // where the first colour lies
    QPoint last;
  };
  const Case cases[] = {
      // The diagonals run over twice the shorter side; the last colour fills the rest.
      {0, {5, 0}, {5, 49}},  {1, {0, 5}, {99, 5}},  {4, {5, 49}, {5, 0}},  {5, {99, 5}, {0, 5}},
      {2, {0, 0}, {99, 49}}, {6, {99, 49}, {0, 0}}, {3, {99, 0}, {0, 49}}, {7, {0, 49}, {99, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A missing middle colour: straight from the first to the third.
    QImage image = gradientImage(c.mode, {red, kNoColour, blue}, QSize(100, 50));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QColor(image.pixel(c.first)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(c.last)), QColor(0, 0, 255));
    QColor middle(image.pixel((c.first + c.last) / 2));
    EXPECT_GT(middle.red(), 0);
    EXPECT_GT(middle.blue(), 0);
    EXPECT_EQ(middle.green(), 0);
  }
  EXPECT_TRUE(gradientImage(8, {red, blue, blue}, QSize(10, 10)).isNull());
  EXPECT_TRUE(gradientImage(0, {red, kNoColour, kNoColour}, QSize(10, 10)).isNull());
}

}  // namespace
}  // namespace qb::installer
