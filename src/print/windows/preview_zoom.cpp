#include "print/windows/preview_zoom.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::print {
namespace {

double scaleOf(PreviewZoom zoom) {
  switch (zoom) {
    case PreviewZoom::OneAndHalf:
      return 1.5;
    case PreviewZoom::Double:
      return 2.0;
    default:
      return 1.0;
  }
}

// The picture scaled to fit the view whole, centred in it.
void fitPicture(ZoomView& view, const ZoomFrame& frame) {
  const double scale =
      std::min(double(view.width) / frame.pictureWidth, double(view.height) / frame.pictureHeight);
  view.pictureWidth = std::max(1, platform::truncToInt(frame.pictureWidth * scale));
  view.pictureHeight = std::max(1, platform::truncToInt(frame.pictureHeight * scale));
  view.pictureLeft = (view.width - view.pictureWidth) / 2;
  view.pictureTop = (view.height - view.pictureHeight) / 2;
}

}  // namespace

ZoomView previewZoomView(PreviewZoom zoom, const ZoomFrame& frame) {
  ZoomView view;
  if (frame.pictureWidth < 1 || frame.pictureHeight < 1 || frame.frameWidth < 1 || frame.frameHeight < 1)
    return view;
  if (zoom == PreviewZoom::Fit) {
    view.width = frame.frameWidth;
    view.height = frame.frameHeight;
    fitPicture(view, frame);
    return view;
  }
  const double s = scaleOf(zoom);
  view.width = platform::truncToInt(frame.pictureWidth * s);
  view.height = platform::truncToInt(frame.pictureHeight * s);
  view.left = view.width > frame.frameWidth ? 0 : (frame.frameWidth - view.width) / 2;
  view.top = view.height > frame.frameHeight ? 0 : (frame.frameHeight - view.height) / 2;
  view.scrolls = true;
  view.verticalMaximum = std::max(0, view.height - frame.verticalBarHeight + frame.verticalBarWidth);
  view.horizontalMaximum = std::max(0, view.width - frame.horizontalBarWidth + frame.horizontalBarHeight);
  view.pictureWidth = view.width;
  view.pictureHeight = view.height;
  return view;
}

std::string previewCaption(int pageCount, int page, const TranslateText& translate) {
  auto tr = [&translate](const char* utf8) {
    const std::string gbk = platform::gbk(utf8);
    return translate ? translate(gbk) : gbk;
  };
  std::string pages = tr("页/ 第1页");
  const std::size_t one = pages.find('1');
  if (one != std::string::npos) pages.replace(one, 1, std::to_string(page));
  return tr("打印预览") + " - " + tr("共") + std::to_string(pageCount) + pages;
}

}  // namespace qb::print
