// Fitting one-line texts to a width by shrinking the size or narrowing the
// characters, and the run's cache of fits, whose key must tell apart every
// input a fit depends on.

#include "render/text_fit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/geometry/mapping.h"
#include "platform/text.h"
#include "render/text_fit_cache.h"
#include "render/text_metrics.h"

namespace qb::render {
namespace {

class RenderTextFit : public ::testing::Test {
 protected:
  std::int32_t fit(const TextFitRequest& request, TextFitState& state) {
    return fitTextToBox(request, state, &cache_);
  }
  TextFitCache cache_;
};

TextFitKey baseKey() {
  TextFitKey key;
  key.font.size = 12;
  key.text = "QUILBAR 0001";
  key.boxWidth = 2000;
  key.letterSpacing = 10;
  key.extraSpacing = 5;
  key.lineHeight = 600;
  key.mode = 1;
  return key;
}

TEST_F(RenderTextFit, CacheKeyTellsApartEveryInputOfTheFit) {
  struct Variant {
    int line;
    std::function<void(TextFitKey&)> change;
  };
  const Variant variants[] = {
      {__LINE__, [](TextFitKey& k) { k.face.charSet = 134; }},
      {__LINE__, [](TextFitKey& k) { k.face.faceName[0] = 'A'; }},
      {__LINE__, [](TextFitKey& k) { k.font.italic = 1; }},
      {__LINE__, [](TextFitKey& k) { k.font.underline = 1; }},
      {__LINE__, [](TextFitKey& k) { k.font.strikeOut = 1; }},
      {__LINE__, [](TextFitKey& k) { k.font.bold = 1; }},
      {__LINE__, [](TextFitKey& k) { k.font.escapement = 900; }},
      {__LINE__, [](TextFitKey& k) { k.font.size = 13; }},
      {__LINE__, [](TextFitKey& k) { k.font.face = "Other"; }},
      {__LINE__, [](TextFitKey& k) { k.lineHeight = 601; }},
      {__LINE__, [](TextFitKey& k) { k.extraSpacing = 6; }},
      {__LINE__, [](TextFitKey& k) { k.letterSpacing = 11; }},
      {__LINE__, [](TextFitKey& k) { k.boxWidth = 2000.5f; }},
      {__LINE__, [](TextFitKey& k) { k.text = "QUILBAR 0002"; }},
      {__LINE__, [](TextFitKey& k) { k.mode = 2; }},
  };
  TextFitCache cache;
  const TextFitResult stored{100, 500, 50, 5};
  cache.store(baseKey(), stored);
  ASSERT_TRUE(cache.find(baseKey()));
  EXPECT_EQ(*cache.find(baseKey()), stored);
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.line);
    TextFitKey key = baseKey();
    v.change(key);
    EXPECT_FALSE(cache.find(key));
  }
}

// A run whose every label fits a text of its own (a data field) keeps
// memory flat: the first fits stay, later ones are fitted each time.
TEST_F(RenderTextFit, ACacheOfManyDifferentTextsStaysBounded) {
  TextFitCache cache;
  const TextFitResult stored{100, 500, 50, 5};
  const size_t labels = TextFitCache::kEntries + 500;
  for (size_t i = 0; i < labels; ++i) {
    TextFitKey key = baseKey();
    key.text = "QUILBAR " + std::to_string(i);
    cache.store(std::move(key), stored);
  }
  EXPECT_EQ(cache.size(), TextFitCache::kEntries);
  for (const size_t i : {size_t{0}, TextFitCache::kEntries - 1}) {
    TextFitKey key = baseKey();
    key.text = "QUILBAR " + std::to_string(i);
    ASSERT_NE(cache.find(key), nullptr) << i;
    EXPECT_EQ(*cache.find(key), stored);
  }
  TextFitKey later = baseKey();
  later.text = "QUILBAR " + std::to_string(labels - 1);
  EXPECT_EQ(cache.find(later), nullptr);
}

TEST_F(RenderTextFit, ShrinkStopsAtTheFirstSizeThatFits) {
  TextFitRequest request;
  request.text = "QUILBAR-LABEL-0001";
  request.font.size = 24;
  request.letterSpacing = 20;
  const auto widthAt = [&](int size) {
    return measureTextWidth(request.font, request.text, 0, -platform::gdi::mulDiv(size, 2540, 72),
                            request.letterSpacing, request.face, 0);
  };
  request.boxWidth = static_cast<float>(widthAt(11));
  int expected = 23;
  while (expected > 1 && widthAt(expected) > request.boxWidth) --expected;
  ASSERT_LT(expected, 23);
  TextFitState state{0, 0, 1500};
  const int32_t offset = fit(request, state);
  const FontMetricsResult metrics = measureFontMetrics(expected, request.font);
  EXPECT_EQ(state.lineHeight, metrics.lineHeight);
  EXPECT_EQ(state.charWidth, metrics.averageCharWidth);
  EXPECT_EQ(offset, (1500 - metrics.lineHeight) / 2);
  EXPECT_EQ(cache_.size(), 1u);
}

TEST_F(RenderTextFit, ShrinkEdgeSizes) {
  TextFitRequest request;
  request.text = "WIDE TEXT THAT NEVER FITS";
  request.boxWidth = 1;
  request.font.size = 8;
  TextFitState state{0, 0, 400};
  fit(request, state);
  const FontMetricsResult one = measureFontMetrics(1, request.font);
  EXPECT_EQ(state.lineHeight, one.lineHeight);
  // A size of 1 tries nothing: the line collapses and the offset is half the old height.
  request.font.size = 1;
  state = {0, 77, 400};
  EXPECT_EQ(fit(request, state), 200);
  EXPECT_EQ(state.charWidth, 0);
  EXPECT_EQ(state.lineHeight, 0);
}

TEST_F(RenderTextFit, NarrowSingleCharacters) {
  TextFitRequest request;
  request.mode = kFitNarrow;
  request.boxWidth = 900;
  request.letterSpacing = 30;
  request.text = "A";
  TextFitState state{20, 0, 500};
  EXPECT_EQ(fit(request, state), 0);
  EXPECT_EQ(state.charWidth, 900);
  EXPECT_EQ(state.extraSpacing, 0);
  EXPECT_EQ(state.lineHeight, 500);
  request.text = "\xD6\xD0";  // one two-byte character
  state = {20, 0, 500};
  fit(request, state);
  EXPECT_EQ(state.charWidth, (900 - 30 - 20) / 2);
}

// A character GBK cannot hold takes four bytes in the model, but the box's
// share of a two-byte character: narrowed by its bytes it would be half as
// wide as a hanzi beside it.
TEST_F(RenderTextFit, NarrowGivesACharacterOutsideGbkTheShareOfATwoByteOne) {
  struct Case {
    const char* utf8;
    int shares;
  };
  const Case cases[] = {
      {"한", 2}, {"ß", 2}, {"😀", 2}, {"中", 2}, {"A한", 3}, {"한국어", 6}, {"Größe", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    TextFitRequest request;
    request.mode = kFitNarrow;
    request.boxWidth = 1800;
    request.letterSpacing = 30;
    const std::string text = platform::utf8ToGbk(c.utf8);
    request.text = text;
    TextFitState state{20, 0, 500};
    fit(request, state);
    EXPECT_EQ(state.charWidth, (1800 - (c.shares - 1) * 50) / c.shares);
  }
}

TEST_F(RenderTextFit, ObjectsDifferingInHeightOrStyleAreFittedApart) {
  TextFitRequest request;
  request.text = "QUILBAR-LABEL-0001";
  request.font.size = 24;
  request.boxWidth = 1500;
  TextFitState tall{0, 0, 2000};
  TextFitState low{0, 0, 1000};
  const int32_t tallOffset = fit(request, tall);
  const int32_t lowOffset = fit(request, low);
  EXPECT_EQ(tallOffset - lowOffset, 500);
  request.font.italic = 1;
  TextFitState italic{0, 0, 2000};
  fit(request, italic);
  EXPECT_EQ(cache_.size(), 3u);
  // The same object again is answered from the cache.
  request.font.italic = 0;
  TextFitState again{0, 0, 2000};
  EXPECT_EQ(fit(request, again), tallOffset);
  EXPECT_EQ(again.lineHeight, tall.lineHeight);
  EXPECT_EQ(cache_.size(), 3u);
}

}  // namespace
}  // namespace qb::render
