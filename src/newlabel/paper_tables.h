#pragma once
// The fixed item lists of the new-label window: the papers of 纸张组合框
// with their sizes, and the design resolutions of 打印机分辨率组合框.

#include <span>

namespace qb::newlabel {

struct PaperItem {
  const char* text;    // as the combo shows it (UTF-8)
  const char* width;   // mm, the text written into 纸张宽度编辑框
  const char* height;  // mm, the text written into 纸张高度编辑框
};

// Letter … Japanese Postcard, then "自定义" (sizes typed in: empty texts).
std::span<const PaperItem> paperItems();
inline constexpr int kA4PaperItem = 4;
inline constexpr int kCustomPaperItem = 9;

struct ResolutionItem {
  const char* text;  // "200 DPI"
  int dpi;
};

std::span<const ResolutionItem> resolutionItems();

// The design resolution of a resolution item; 0 for no item.
int resolutionOfItem(int item);

// The resolution item whose nominal value `dpi` lies near (the nominal
// windows of the printer layer), or -1.
int classifyPrinterDpi(int dpi);

}  // namespace qb::newlabel
