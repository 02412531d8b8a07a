#include "print/windows/print_settings_layout.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using test::labelOf;

TEST(PrintSettingsLayout, LabelPrinterPageFollowsTheRoll) {
  const struct {
    const char* why;
    float width, height;
    double columns, gap;
    bool landscape;
    float pageWidth, pageHeight;
  } rows[] = {
      {"two columns on their side", 60, 40, 2, 2, true, 82, 60},
      {"two columns upright", 60, 40, 2, 2, false, 122, 40},
      {"one column has no gap", 50, 30, 1, 3, false, 50, 30},
  };
  for (const auto& r : rows) {
    const PaperSize size = labelPrinterPaperSize(labelOf(r.width, r.height), r.columns, r.gap, r.landscape);
    EXPECT_FLOAT_EQ(size.width, r.pageWidth) << r.why;
    EXPECT_FLOAT_EQ(size.height, r.pageHeight) << r.why;
  }
}

TEST(PrintSettingsLayout, StatusLineNamesPagesSlotsAndTotal) {
  const struct {
    int pages;
    int across, down;
    std::int64_t total;
    bool labelPrinter;
    const char* text;
  } rows[] = {
      {3, 3, 8, 60, false, "可以打印 3 页/每页 24 个( 共 60 个)"},
      {5, 2, 1, 10, true, "可以打印 5 排/每排 2 个( 共 10 个)"},
      {kNoLabels, 0, 0, 0, false, "打印数量无效！"},
      {4, 3, 8, kNegativeTotal, false, "打印数量无效！"},
      {kNothingFits, 0, 0, 10, false, "警告： 纸张尺寸小于标签尺寸！"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(layoutStatusText(r.pages, r.across, r.down, r.total, r.labelPrinter, {}), platform::gbk(r.text))
        << r.text;
}

TEST(PrintSettingsLayout, StatusLinePiecesGoThroughTheTranslator) {
  const std::string text = layoutStatusText(1, 1, 1, 1, false, [](std::string_view gbk) {
    return gbk == platform::gbk("共 ") ? std::string("T ") : std::string(gbk);
  });
  EXPECT_EQ(text, platform::gbk("可以打印 1 页/每页 1 个( ") + "T 1" + platform::gbk(" 个)"));
}

TEST(PrintSettingsLayout, CountBoxesHoldAtLeastOneWholeLabel) {
  const struct {
    const char* typed;
    std::int32_t count;
    bool corrected;
  } rows[] = {
      {"0", 0, true},   {"-3", -3, true},  {"abc", 0, true},  {"", 0, true},
      {"0.5", 0, true}, {"2.7", 2, false}, {"12", 12, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(boxCount(r.typed), r.count) << r.typed;
    const std::optional<std::string> correction = countBoxCorrection(r.typed);
    EXPECT_EQ(correction.has_value(), r.corrected) << r.typed;
    if (correction) {
      EXPECT_EQ(*correction, "1") << r.typed;
    }
  }
}

TEST(PrintSettingsLayout, LengthBoxesStepRewriteAndBound) {
  const struct {
    const char* typed;
    double step;
    int direction;
    std::optional<double> bound;
    const char* text;
  } rows[] = {
      {"0.5", 1.0, 0, 1.0, "1.00"},   // a bleed below its bound on losing the focus
      {"0.05", 0.1, 0, 0.1, "0.10"},  // a line width below its bound
      {"2", 1.0, 1, std::nullopt, "3.00"},
      {"2", 1.0, -1, std::nullopt, "1.00"},
      {"0.5", 1.0, -1, std::nullopt, "-0.50"},  // gaps and margins may go negative
      {"1.5", 1.0, -1, 1.0, "1.00"},            // a spinner press stops at the bound
      {"0.30", 0.1, -1, 0.1, "0.20"},
      {"abc", 1.0, 0, std::nullopt, "0.00"},
      {"4.567", 1.0, 0, std::nullopt, "4.57"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(lengthBoxText(r.typed, r.step, r.direction, r.bound), r.text) << r.typed << " " << r.direction;
}

}  // namespace
}  // namespace qb::print
