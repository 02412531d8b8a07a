// The shaping step every output draws from gives the glyphs HarfBuzz's own
// tool (hb-shape) gives for each run's font and text, in that order, at
// those advances within a pixel: Uyghur, Arabic, Tibetan, Mongolian, Thai,
// Devanagari, conjoining jamo and emoji sequences beside Chinese and
// Latin, in a Chinese and a Latin face; right-to-left runs stand right to
// left, and the Chinese and Latin around them keep a glyph a character at
// their own advances.

#include "platform/gdi/fonts/text_shaping.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cmath>
#include <set>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_engines.h"
#include "platform/gdi/fonts/font_files.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

struct Row {
  const char* name;
  const char* utf8;
};
const Row kRows[] = {
    {"Uyghur", "ئۇيغۇرچە 新疆"},
    {"Arabic", "مرحبا بالعالم ABC"},
    {"Tibetan", "བོད་ཡིག 西藏"},
    {"Mongolian", "ᠮᠣᠩᠭᠣᠯ 蒙古"},
    {"Thai", "ภาษาไทย 泰国"},
    {"Devanagari", "हिन्दी क्षत्रिय Hindi"},
    {"hangul jamo", "\u1112\u1161\u11AB\u1100\u1173\u11AF 韩文"},
    {"emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD \U0001F1E8\U0001F1F3 中国"},
};
const char* const kFaces[] = {"宋体", "Arial"};
constexpr int32_t kEm = 100;  // device pixels

struct HbGlyph {
  uint32_t glyph;
  double advance;  // device pixels at kEm
};
// hb-shape rounds what it prints to whole units: asked at a hundred times
// the em, its advances are hundredths of a pixel.
constexpr int kHundredths = 100;

// hb-shape's glyphs of `text` in face `index` of `file` at kEm; simple
// scripts as the program sets them (no kerning nor ligatures).
std::vector<HbGlyph> hbShape(const FontFileFace& file, const QString& text, bool simple) {
  QStringList arguments{"--output-format=json", "--no-glyph-names",
                        "--face-index=" + QString::number(file.index),
                        "--font-size=" + QString::number(kEm * kHundredths)};
  if (simple) arguments << "--features=-kern,-liga,-clig,-calt";
  arguments << QString::fromStdString(file.path) << text;
  QProcess p;
  p.start("hb-shape", arguments);
  if (!p.waitForFinished(30000)) return {};
  std::vector<HbGlyph> out;
  for (const QJsonValue v : QJsonDocument::fromJson(p.readAllStandardOutput()).array())
    out.push_back({uint32_t(v.toObject()["g"].toInt()), v.toObject()["ax"].toDouble() / kHundredths});
  return out;
}

// A run of the shaped text: clusters next to each other in one face.
struct FaceRun {
  std::shared_ptr<const FontFace> face;
  std::vector<const ShapedCluster*> clusters;
  bool space = false;
};

std::vector<FaceRun> faceRunsOf(const DeviceFont& font, const QString& text, const ShapedText& shaped) {
  const auto shapedText = [&](const ShapedCluster& c) { return text.mid(c.start, c.length); };
  std::vector<FaceRun> runs;
  for (const ShapedCluster& c : shaped.clusters) {
    const std::shared_ptr<const FontFace>& face = font.faceOf(shaped.glyphs[c.first].face);
    // A space takes the direction of the text around it: a run of its own.
    const bool space = c.length == 1 && shapedText(c) == QLatin1Char(' ');
    if (runs.empty() || runs.back().face != face || space || runs.back().space)
      runs.push_back({face, {}, space});
    runs.back().clusters.push_back(&c);
  }
  return runs;
}

TEST(TextShaping, EveryRunIsHarfBuzzsGlyphsInOrderAtItsAdvances) {
  if (QProcess::execute("hb-shape", {"--version"}) != 0) GTEST_SKIP() << "hb-shape is not installed";
  for (const char* faceName : kFaces)
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.name) + " in " + faceName);
      FontRequest request;
      request.height = -kEm;
      request.faceName = gbk(faceName);
      const std::shared_ptr<const DeviceFont> font = resolveDeviceFont(request, Mapping());
      const QString text = QString::fromUtf8(row.utf8);
      ASSERT_TRUE(needsShaping(text));
      const std::shared_ptr<const ShapedText> shaped = shapeText(*font, text);
      int shapedRuns = 0;
      for (const FaceRun& run : faceRunsOf(*font, text, *shaped)) {
        ASSERT_TRUE(run.face) << "a character without a font";
        qsizetype from = text.size(), to = 0;
        bool simple = true;
        for (const ShapedCluster* c : run.clusters) {
          from = std::min(from, c->start);
          to = std::max(to, c->start + c->length);
          simple = simple && c->nominal;
        }
        const QString part = text.mid(from, to - from);
        if (part.trimmed().isEmpty()) continue;
        SCOPED_TRACE(part.toStdString() + " in " + run.face->postScriptName);
        const std::optional<FontFileFace> file = installedFontFile(
            run.face->postScriptName, fontTableOnFontThread(*run.face, fontTableTag("head")));
        ASSERT_TRUE(file.has_value());
        const std::vector<HbGlyph> expected = hbShape(*file, part, simple);
        std::vector<uint32_t> glyphs;
        for (const ShapedCluster* c : run.clusters)
          for (uint32_t i = 0; i < c->count; ++i) glyphs.push_back(shaped->glyphs[c->first + i].glyph);
        std::vector<uint32_t> hbGlyphs;
        double hbWidth = 0;
        for (const HbGlyph& g : expected) {
          hbGlyphs.push_back(g.glyph);
          hbWidth += g.advance;
        }
        EXPECT_EQ(glyphs, hbGlyphs);
        // A shaped run's clusters at their whole-pixel origins, the
        // rounded pen: the run within a pixel of HarfBuzz's. A simple
        // run's characters each at the whole-pixel advance of its font.
        int64_t width = 0;
        for (const ShapedCluster* c : run.clusters) width += c->advance;
        if (!simple) {
          EXPECT_NEAR(double(width), hbWidth, 1.0);
        }
        for (size_t i = 0; simple && i < run.clusters.size() && i < expected.size(); ++i)
          EXPECT_NEAR(run.clusters[i]->advance, expected[i].advance, 1.0);
        if (!simple) ++shapedRuns;
      }
      EXPECT_GT(shapedRuns, 0) << "nothing was shaped";
    }
}

// Right to left: the Uyghur word stands right of the Chinese one, which
// keeps its characters left to right; a text of the simple scripts alone
// is set a glyph a character at the advances the fonts give.
TEST(TextShaping, RightToLeftRunsStandRightToLeftAndSimpleTextAsBefore) {
  FontRequest request;
  request.height = -kEm;
  request.faceName = gbk("宋体");
  const std::shared_ptr<const DeviceFont> font = resolveDeviceFont(request, Mapping());
  const QString mixed = QString::fromUtf8("ئۇيغۇرچە 新疆");
  const std::shared_ptr<const ShapedText> shaped = shapeText(*font, mixed);
  ASSERT_GE(shaped->clusters.size(), 4u);
  // Left to right on the line: 新, 疆, the space, then the Uyghur word's
  // clusters from its last letter to its first.
  EXPECT_EQ(mixed.mid(shaped->clusters[0].start, 1), QString::fromUtf8("新"));
  EXPECT_EQ(mixed.mid(shaped->clusters[1].start, 1), QString::fromUtf8("疆"));
  EXPECT_EQ(shaped->clusters.back().start, 0);
  const QString plain = QString::fromUtf8("香蕉 Banana ＡＢＣ");
  EXPECT_FALSE(needsShaping(plain));
  const std::shared_ptr<const ShapedText> set = shapeText(*font, plain);
  int64_t x = 0;
  size_t i = 0;
  forEachCharacter(plain, [&](char32_t c, qsizetype, qsizetype) {
    ASSERT_LT(i, set->clusters.size());
    EXPECT_EQ(set->glyphs[set->clusters[i].first].glyph, font->glyphOf(c).glyph);
    EXPECT_EQ(set->clusters[i].advance, font->glyphOf(c).advance);
    x += font->glyphOf(c).advance;
    ++i;
  });
  EXPECT_EQ(set->width, x);
}

// A field that changes direction at every character (a hostile file's
// bidi flood) is shaped in time in proportion to its length: every
// character a cluster of its own, the width their sum.
TEST(TextShaping, ATextThatTurnsAtEveryCharacterIsShapedWhole) {
  FontRequest request;
  request.height = -20;
  request.faceName = gbk("宋体");
  const std::shared_ptr<const DeviceFont> font = resolveDeviceFont(request, Mapping());
  QString flood;
  for (int i = 0; i < 50000; ++i) flood += QString::fromUtf8(i % 2 ? "ب" : "a");
  const std::shared_ptr<const ShapedText> shaped = shapeText(*font, flood);
  EXPECT_EQ(shaped->clusters.size(), size_t(flood.size()));
  int64_t width = 0;
  for (const ShapedCluster& c : shaped->clusters) width += c.advance;
  EXPECT_EQ(width, shaped->width);
}

// A word of a shaped script whose face has only some of its letters (the
// monospaced face Courier New comes to has Arabic's letters but not all of
// Uyghur's) is set in one font, the one that has them all: its letters
// join as that font joins them and keep one design.
TEST(TextShaping, AWordIsSetInTheOneFontThatHasAllItsLetters) {
  struct WordRow {
    const char* face;
    bool bold;
    const char* word;
  };
  const WordRow rows[] = {
      {"Courier New", true, "ئۇيغۇر"},        {"Courier New", false, "ئۇيغۇرچە"},
      {"Times New Roman", false, "ئۇيغۇرچە"}, {"Arial", true, "ئۇيغۇرچە"},
      {"Courier New", false, "ئۆرۈمچى"},
  };
  for (const WordRow& row : rows) {
    SCOPED_TRACE(std::string(row.word) + " in " + row.face + (row.bold ? " bold" : ""));
    FontRequest request;
    request.height = -kEm;
    request.weight = row.bold ? 700 : 400;
    request.faceName = gbk(row.face);
    const std::shared_ptr<const DeviceFont> font = resolveDeviceFont(request, Mapping());
    const std::shared_ptr<const ShapedText> shaped = shapeText(*font, QString::fromUtf8(row.word));
    ASSERT_FALSE(shaped->glyphs.empty());
    std::set<std::string> faces;
    for (const ShapedGlyph& g : shaped->glyphs) {
      ASSERT_TRUE(font->faceOf(g.face));
      faces.insert(font->faceOf(g.face)->postScriptName);
      EXPECT_NE(g.glyph, 0u) << "a letter without a glyph";
    }
    EXPECT_EQ(faces.size(), 1u) << *faces.begin() << " and " << *faces.rbegin();
  }
}

}  // namespace
}  // namespace qb::platform::gdi
