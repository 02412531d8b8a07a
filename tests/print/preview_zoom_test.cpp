#include "print/windows/preview_zoom.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::print {
namespace {

ZoomFrame frameOf(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight) {
  ZoomFrame f;
  f.pictureWidth = pictureWidth;
  f.pictureHeight = pictureHeight;
  f.frameWidth = frameWidth;
  f.frameHeight = frameHeight;
  f.verticalBarWidth = 17;
  f.verticalBarHeight = frameHeight + 17;
  f.horizontalBarWidth = frameWidth + 7;
  f.horizontalBarHeight = 17;
  return f;
}

TEST(PreviewZoom, ScaledPicturesCentreOrStartAtTheFramesCorner) {
  const struct {
    const char* why;
    PreviewZoom zoom;
    int pictureWidth, pictureHeight, frameWidth, frameHeight;
    int left, top, width, height;
  } rows[] = {
      {"200 % larger than the frame", PreviewZoom::Double, 800, 1100, 900, 600, 0, 0, 1600, 2200},
      {"actual size narrower than the frame", PreviewZoom::Actual, 600, 800, 900, 600, 150, 0, 600, 800},
      {"150 % inside the frame", PreviewZoom::OneAndHalf, 200, 100, 900, 600, 300, 225, 300, 150},
  };
  for (const auto& r : rows) {
    const ZoomFrame frame = frameOf(r.pictureWidth, r.pictureHeight, r.frameWidth, r.frameHeight);
    const ZoomView view = previewZoomView(r.zoom, frame);
    EXPECT_EQ(view.left, r.left) << r.why;
    EXPECT_EQ(view.top, r.top) << r.why;
    EXPECT_EQ(view.width, r.width) << r.why;
    EXPECT_EQ(view.height, r.height) << r.why;
    EXPECT_TRUE(view.scrolls) << r.why;
    // A picture shorter than its bar scrolls nowhere.
    EXPECT_EQ(view.verticalMaximum, std::max(0, r.height - frame.verticalBarHeight + frame.verticalBarWidth))
        << r.why;
    EXPECT_EQ(view.horizontalMaximum,
              std::max(0, r.width - frame.horizontalBarWidth + frame.horizontalBarHeight))
        << r.why;
  }
}

TEST(PreviewZoom, FitFillsTheFrameAndShowsTheWholePicture) {
  const ZoomView view = previewZoomView(PreviewZoom::Fit, frameOf(800, 1100, 900, 600));
  EXPECT_FALSE(view.scrolls);
  EXPECT_EQ(view.width, 900);
  EXPECT_EQ(view.height, 600);
  EXPECT_EQ(view.pictureHeight, 600);
  EXPECT_EQ(view.pictureWidth, 436);
  EXPECT_EQ(view.pictureLeft, (900 - 436) / 2);
}

TEST(PreviewZoom, NothingToShowGivesAnEmptyView) {
  for (const ZoomFrame& frame :
       {frameOf(0, 100, 900, 600), frameOf(100, 100, 0, 600), frameOf(100, -5, 900, 600)})
    for (PreviewZoom zoom : {PreviewZoom::Fit, PreviewZoom::Double}) {
      const ZoomView view = previewZoomView(zoom, frame);
      EXPECT_EQ(view.width, 0);
      EXPECT_EQ(view.pictureWidth, 0);
      EXPECT_FALSE(view.scrolls);
    }
}

TEST(PreviewZoom, CaptionNamesTheCountAndThePage) {
  EXPECT_EQ(previewCaption(5, 2, {}), platform::gbk("打印预览 - 共5页/ 第2页"));
  EXPECT_EQ(previewCaption(1, 1, {}), platform::gbk("打印预览 - 共1页/ 第1页"));
  EXPECT_EQ(previewCaption(12, 10, {}), platform::gbk("打印预览 - 共12页/ 第10页"));
}

}  // namespace
}  // namespace qb::print
