// Device fonts are found once for the whole process and read by every
// thread: many threads asking at once for fonts nobody found yet get what
// one thread alone gets, and a switch of the interface's script reaches
// the fonts that contexts and threads kept from before it.

#include <gtest/gtest.h>

#include <QImage>
#include <barrier>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/gdi/fonts/glyph_runs.h"
#include "platform/gdi/fonts/thread_fonts.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/text.h"
#include "support/fallback_script_scope.h"

namespace qb::platform::gdi {
namespace {

constexpr const char* kFaces[] = {"宋体", "黑体", "Arial", "Times New Roman", "Quilbar No Such Face", ""};
constexpr const char* kTexts[] = {"香蕉 橙子 西瓜 直骨", "Banana Orange", "6901234567892", "ＡＢＣ　１２３",
                                  "香蕉 Banana 橙子"};
// Cell or em heights, and widths: 0 is the face's own.
constexpr int32_t kHeights[] = {60, -23};
constexpr int32_t kWidths[] = {0, 9, 40};

FontRequest requestOf(const char* face, int32_t height, int32_t width) {
  FontRequest font;
  font.height = height;
  font.width = width;
  font.faceName = gbk(face);
  return font;
}

// Everything a thread measures and places of one text in one font.
struct Placed {
  TextMetrics metrics;
  double scale = 0;
  int32_t width = 0;
  std::vector<CharacterGlyph> glyphs;
  std::vector<QString> faces;  // the face that draws each run
  std::vector<QPointF> positions;

  bool operator==(const Placed& o) const {
    return std::memcmp(&metrics, &o.metrics, sizeof metrics) == 0 && scale == o.scale && width == o.width &&
           glyphs == o.glyphs && faces == o.faces && positions == o.positions;
  }
};

Placed placed(const FontRequest& request, const QString& text) {
  const std::shared_ptr<const DeviceFont> font = resolveDeviceFont(request, Mapping());
  Placed p;
  p.metrics = font->metrics();
  p.scale = font->horizontalScale();
  p.width = deviceTextWidth(*font, text, 3);
  forEachCharacter(text, [&](char32_t c, qsizetype, qsizetype) { p.glyphs.push_back(font->glyphOf(c)); });
  for (const TextGlyphRun& run : glyphRunsOf(font, text, QPointF(2, 5), p.metrics.ascent, 3)) {
    p.faces.push_back(run.fontFace() ? run.fontFace()->key : QString());
    p.positions.insert(p.positions.end(), run.positions.begin(), run.positions.end());
  }
  return p;
}

struct Case {
  FontRequest request;
  QString text;
};

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const char* face : kFaces)
    for (int32_t height : kHeights)
      for (int32_t width : kWidths)
        for (const char* text : kTexts)
          all.push_back({requestOf(face, height, width), QString::fromUtf8(text)});
  return all;
}

TEST(SharedFonts, ManyThreadsFindingFontsAtOnceGetWhatOneThreadGets) {
  const std::vector<Case> all = cases();
  constexpr int kThreads = 8;
  // Fonts nobody found yet: every thread asks for each of them at the same
  // moment, each starting at another case.
  forgetFontsFound();
  std::vector<std::vector<Placed>> byThread(kThreads, std::vector<Placed>(all.size()));
  std::barrier start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (size_t k = 0; k < all.size(); ++k) {
        const size_t i = (k + size_t(t) * 7) % all.size();
        byThread[t][i] = placed(all[i].request, all[i].text);
      }
    });
  for (std::thread& thread : threads) thread.join();
  // The same fonts found again by this thread alone.
  forgetFontsFound();
  for (size_t i = 0; i < all.size(); ++i) {
    const Placed alone = placed(all[i].request, all[i].text);
    SCOPED_TRACE(all[i].request.faceName + " " + std::to_string(all[i].request.height) + "/" +
                 std::to_string(all[i].request.width) + " " + all[i].text.toStdString());
    ASSERT_FALSE(alone.glyphs.empty());
    for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(byThread[t][i] == alone) << "thread " << t;
  }
}

using ScriptScope = test::FallbackScriptScope;

QImage drawn(RasterDc& dc, const std::string& text) {
  std::memset(dc.dib().bits(), 0xFF, dc.dib().imageByteSize());
  dc.textOut({4, 4}, text);
  return dc.dib().toImage();
}

RasterDc textDc(const FontRequest& font) {
  RasterDc dc(std::move(*Dib::create(400, 90, DibOptions{24, 0, 0})));
  dc.selectFont(font);
  dc.setBkMode(BkMode::Transparent);
  return dc;
}

// 直 and 骨 differ in the Simplified and Traditional forms; Arial has
// neither, so the fallback of the interface's script draws them.
TEST(SharedFonts, ASwitchOfScriptReachesTheFontsContextsAndThreadsKept) {
  const FontRequest arial = requestOf("Arial", 60, 0);
  const std::string text = gbk("直骨 Bone");
  ScriptScope simplified(FallbackScript::Simplified);
  RasterDc kept = textDc(arial);
  const QImage inSimplified = drawn(kept, text);
  // A worker thread keeps its own last fonts.
  std::barrier step(2);
  QString workerFace;
  std::thread worker([&] {
    const QString once = QString::fromUtf8("直");
    glyphRunsOf(resolveDeviceFont(arial, Mapping()), once, QPointF(), 0, 0);
    step.arrive_and_wait();  // the script switches
    step.arrive_and_wait();
    const auto runs = glyphRunsOf(resolveDeviceFont(arial, Mapping()), once, QPointF(), 0, 0);
    workerFace = runs.empty() || !runs[0].fontFace() ? QString() : runs[0].fontFace()->key;
  });
  step.arrive_and_wait();
  setFallbackScript(FallbackScript::Traditional);
  step.arrive_and_wait();
  worker.join();

  RasterDc fresh = textDc(arial);
  const QImage inTraditional = drawn(fresh, text);
  ASSERT_NE(inTraditional, inSimplified) << "the scripts' forms do not differ";
  EXPECT_EQ(drawn(kept, text), inTraditional) << "the context kept the Simplified fallback";
  EXPECT_TRUE(workerFace.startsWith("Noto Sans CJK TC")) << workerFace.toStdString();
  EXPECT_EQ(kept.textExtent(text).cx, fresh.textExtent(text).cx);
}

// A page worker drawing in many faces holds one font's Qt fonts while it
// asks for others': those it holds stay where they are, and are the same
// fonts when asked for again.
TEST(SharedFonts, AThreadsFontsStayWhereTheyAreWhileItAsksForOthers) {
  std::vector<std::shared_ptr<const DeviceFont>> fonts;
  for (const char* face : kFaces)
    for (int32_t height : {20, 30, 40})
      fonts.push_back(resolveDeviceFont(requestOf(face, height, 0), Mapping()));
  ASSERT_GT(fonts.size(), 16u);
  std::thread worker([&] {
    const ThreadFonts& first = threadFontsOf(*fonts[0]);
    const QString family = first.fontOf(GlyphFace::Primary).family();
    // Fifteen more fonts at most leave the first one's where it is.
    for (size_t i = 1; i < 16; ++i) threadFontsOf(*fonts[i]);
    EXPECT_EQ(&threadFontsOf(*fonts[0]), &first);
    EXPECT_EQ(first.fontOf(GlyphFace::Primary).family(), family);
    EXPECT_EQ(first.fontOf(GlyphFace::Primary).pixelSize(), fonts[0]->pixelSize());
  });
  worker.join();
}

}  // namespace
}  // namespace qb::platform::gdi
