/*
 * Holds the paper and resolution lists behind the combos of the new-label window and translates
 * between a resolution row and its dpi. Positions in the tables serve as item numbers, so their
 * order matters.
 */
#include "newlabel/paper_tables.h"

#include <array>

#include "print/output/printer_access.h"

namespace qb::newlabel {
namespace {

// A4 must stay at position 4 and "自定义" at 9, or kA4PaperItem and kCustomPaperItem have to change
// with them.
constexpr std::array<PaperItem, 10> kPapers{{
    {"Letter", "215.90", "279.40"},
    {"Tobloid", "279.40", "431.80"},
    {"legal", "215.90", "355.60"},
    {"A3", "297.00", "420.00"},
    {"A4", "210.00", "297.00"},
    {"A5", "148.00", "210.00"},
    {"B4(JIS)", "257.00", "364.00"},
    {"B5(JIS)", "182.00", "257.00"},
    {"Japanese Postcard", "100.00", "148.00"},
    {"自定义", "", ""},
}};

constexpr std::array<ResolutionItem, 13> kResolutions{{
    {"200 DPI", 200},
    {"203 DPI", 203},
    {"300 DPI", 300},
    {"400 DPI", 400},
    {"600 DPI", 600},
    {"1200 DPI", 1200},
    {"120 DPI", 120},
    {"150 DPI", 150},
    {"180 DPI", 180},
    {"240 DPI", 240},
    {"360 DPI", 360},
    {"720 DPI", 720},
    {"1440 DPI", 1440},
}};

}  // namespace

std::span<const PaperItem> paperItems() { return kPapers; }

std::span<const ResolutionItem> resolutionItems() { return kResolutions; }

// Accepts any number, including the -1 a combo reports when nothing is selected.
int resolutionOfItem(int item) {
  if (item < 0 || item >= static_cast<int>(kResolutions.size())) return 0;
  return kResolutions[static_cast<size_t>(item)].dpi;
}

int classifyPrinterDpi(int dpi) {
  const int nominal = print::normalizePrinterResolution(dpi);
  // A nominal value of 0 matches no row; 203 gives row 1.
  for (size_t i = 0; i < kResolutions.size(); ++i)
    if (nominal != 0 && kResolutions[i].dpi == nominal) return static_cast<int>(i);
  return -1;
}

}  // namespace qb::newlabel
