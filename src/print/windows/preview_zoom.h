#pragma once
// Where the preview window shows its page picture at a zoom: the view's
// place and size inside its frame, whether the scroll bars move it, and
// their ranges; and the window caption of the page shown.

#include <string>

#include "print/windows/print_settings_layout.h"

namespace qb::print {

// The zoom combo's items: 居中显示, 实际大小, 150%, 200%.
enum class PreviewZoom { Fit = 0, Actual = 1, OneAndHalf = 2, Double = 3 };

struct ZoomFrame {
  int pictureWidth = 0;  // the page picture, pixels
  int pictureHeight = 0;
  int frameWidth = 0;  // 图片框2
  int frameHeight = 0;
  int verticalBarWidth = 0;  // 纵向滚动条
  int verticalBarHeight = 0;
  int horizontalBarWidth = 0;  // 横向滚动条
  int horizontalBarHeight = 0;
};

struct ZoomView {
  int left = 0;  // the view inside the frame; the scroll bars' bases
  int top = 0;
  int width = 0;
  int height = 0;
  bool scrolls = false;  // the scroll bars are enabled
  int verticalMaximum = 0;
  int horizontalMaximum = 0;
  // 居中显示: the picture's place and size inside the view, scaled to fit
  // it whole.
  int pictureLeft = 0;
  int pictureTop = 0;
  int pictureWidth = 0;
  int pictureHeight = 0;
};

// A picture or frame without size gives an empty view at (0, 0).
ZoomView previewZoomView(PreviewZoom zoom, const ZoomFrame& frame);

// "打印预览 - 共5页/ 第2页" with each piece translated (GBK).
std::string previewCaption(int pageCount, int page, const TranslateText& translate);

}  // namespace qb::print
