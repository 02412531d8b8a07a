// Runs of pixels written through the rows against the same pixels written
// one by one: every depth, every binary raster operation, runs starting and
// ending anywhere in a byte.

#include <gtest/gtest.h>

#include <random>

#include "platform/gdi/pictures/dib_spans.h"

namespace qb::platform::gdi {
namespace {

constexpr int kDepths[] = {1, 4, 8, kDepthGrey, 24, 32};

Dib noisy(int depth, int32_t width, int32_t height, std::mt19937& random) {
  Dib dib = *Dib::create(width, height, {depth, 0, 0});
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) dib.setValue(x, y, static_cast<uint32_t>(random()) & dib.valueMask());
  return dib;
}

void expectSamePixels(const Dib& a, const Dib& b, const std::string& what) {
  for (int32_t y = 0; y < a.height(); ++y)
    for (int32_t x = 0; x < a.width(); ++x)
      ASSERT_EQ(a.value(x, y), b.value(x, y)) << what << " at (" << x << ", " << y << ")";
  EXPECT_EQ(a.bytes(), b.bytes()) << what << ": the padding or a fourth byte differs";
}

TEST(DibSpans, EveryRasterOperationEqualsThePixelByPixelResult) {
  std::mt19937 random(25);
  for (int depth : kDepths) {
    for (int code = 1; code <= 16; ++code) {
      const Rop2 rop = static_cast<Rop2>(code);
      Dib spans = noisy(depth, 37, 3, random);
      Dib pixels = spans;
      const uint32_t mask = spans.valueMask();
      for (int run = 0; run < 12; ++run) {
        const int32_t y = static_cast<int32_t>(random() % 3);
        const int32_t x0 = static_cast<int32_t>(random() % 37);
        const int32_t x1 = x0 + static_cast<int32_t>(random() % (38 - x0));
        const uint32_t pen = static_cast<uint32_t>(random()) & mask;
        applySpan(spans, y, x0, x1, spanOp(rop, pen, mask));
        for (int32_t x = x0; x < x1; ++x)
          pixels.setValue(x, y, applyRop2(rop, pen, pixels.value(x, y), mask));
      }
      expectSamePixels(spans, pixels,
                       "depth " + std::to_string(depth) + ", operation " + std::to_string(code));
    }
  }
}

TEST(DibSpans, ValuesReadAndWrittenAsRowsEqualSinglePixels) {
  std::mt19937 random(7);
  for (int depth : kDepths) {
    const Dib source = noisy(depth, 29, 2, random);
    Dib written = *Dib::create(29, 2, {depth, 0, 0});
    std::vector<uint32_t> values(29);
    std::vector<uint32_t> colours(29);
    for (int32_t y = 0; y < 2; ++y) {
      readValues(source, y, 3, 26, values.data());
      for (int32_t x = 3; x < 26; ++x) ASSERT_EQ(values[x - 3], source.value(x, y)) << depth;
      writeValues(written, y, 3, 26, values.data());
      rowToQRgb(source, y, colours.data());
      for (int32_t x = 0; x < 29; ++x) ASSERT_EQ(colours[x], toQRgb(source.colorAt(x, y))) << depth;
    }
    for (int32_t y = 0; y < 2; ++y)
      for (int32_t x = 0; x < 29; ++x)
        EXPECT_EQ(written.value(x, y), x >= 3 && x < 26 ? source.value(x, y) : 0u) << depth << " at " << x;
    const QImage image = source.toImage();
    for (int32_t x = 0; x < 29; ++x) EXPECT_EQ(image.pixel(x, 1), toQRgb(source.colorAt(x, 1))) << depth;
  }
}

}  // namespace
}  // namespace qb::platform::gdi
