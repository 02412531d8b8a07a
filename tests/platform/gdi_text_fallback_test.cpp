// Characters a label's face lacks: drawn by the Chinese font of the
// interface language's script (SC or TC, never Qt's pick by the locale),
// whatever the record's width, in the glyph runs of printed pages as on
// the raster device (canvas and page images), so that no character is an
// empty box and the page shows what the canvas shows. A record's width is
// the face's average character width, which a Chinese font takes as its
// half-width cell: a hanzi is two widths wide in every face.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/gdi/fonts/glyph_runs.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/print_job.h"
#include "platform/text.h"
#include "support/fallback_script_scope.h"
#include "support/gdi_probe.h"
#include "support/vector_pages.h"

namespace qb::platform::gdi {
namespace {

constexpr int kDpi = 300;
constexpr int32_t kPaperWidth = 900, kPaperHeight = 150;  // tenths of a millimetre
constexpr int32_t kCell = 60;                             // pixels

struct Face {
  const char* name;
  const char* fallbackLook;  // "Sans" or "Serif"
};
// Chinese faces, Latin faces, a face that is not installed and none.
constexpr Face kFaces[] = {{"宋体", "Serif"},
                           {"黑体", "Sans"},
                           {"Arial", "Sans"},
                           {"Times New Roman", "Serif"},
                           {"Quilbar No Such Face", "Serif"},
                           {"", "Serif"}};
const char* const kTexts[] = {"香蕉 橙子 西瓜 直骨", "香蕉 Banana 橙子", "Banana Orange", "6901234567892",
                              "ＡＢＣ　１２３　ｘｙｚ"};
// Widths as a share of the face's own average width; 0 is the record's 0.
constexpr double kWidths[] = {0, 1, 0.4, 2.5};

using ScriptScope = test::FallbackScriptScope;

FontRequest requestOf(const char* face, double widthShare) {
  FontRequest font;
  font.height = kCell;
  font.faceName = gbk(face);
  // As other programs write it: no character set, precision or pitch.
  font.charSet = 0;
  if (widthShare != 0) {
    const int32_t own = resolveDeviceFont(font, Mapping())->metrics().aveCharWidth;
    font.width = std::max(1, int(own * widthShare));
  }
  return font;
}

QString expectedFallback(const Face& face, FallbackScript script) {
  return QString("Noto %1 CJK %2").arg(face.fallbackLook, script == FallbackScript::Simplified ? "SC" : "TC");
}

TEST(TextFallback, EveryCharacterIsDrawnByAFontThatHasIt) {
  for (FallbackScript script : {FallbackScript::Simplified, FallbackScript::Traditional}) {
    ScriptScope scope(script);
    for (const Face& face : kFaces) {
      for (double width : kWidths) {
        const auto font = resolveDeviceFont(requestOf(face.name, width), Mapping());
        // The record's 0 is the face's own width; any other width stretches.
        EXPECT_NEAR(font->horizontalScale(), width == 0 ? 1.0 : width, width == 0 ? 0.0 : 0.1 * width)
            << face.name << " " << width;
        for (const char* utf8 : kTexts) {
          SCOPED_TRACE(std::string(face.name) + " / " + std::to_string(width) + " / " + utf8 +
                       (script == FallbackScript::Simplified ? " SC" : " TC"));
          const QString text = QString::fromUtf8(utf8);
          const std::vector<TextGlyphRun> runs = glyphRunsOf(font, text, QPointF(5, 7), 50, 2);
          QString drawn;
          double x = 5;
          for (const TextGlyphRun& run : runs) {
            const QRawFont drawing = run.rawFont();
            ASSERT_TRUE(drawing.isValid());
            ASSERT_EQ(run.glyphs.size(), run.characters.size());
            // The face's own glyphs stretch as the face does.
            if (run.face == GlyphFace::Primary) {
              EXPECT_EQ(run.horizontalScale(), font->horizontalScale());
            }
            const QString family = drawing.familyName();
            if (family != font->fontOf(GlyphFace::Primary).family()) {
              EXPECT_EQ(family, expectedFallback(face, script));
            }
            for (qsizetype i = 0; i < run.glyphs.size(); ++i) {
              const QChar c = run.characters[i];
              // Not the empty box: the glyph the drawing font maps the character to.
              EXPECT_NE(run.glyphs[i], 0u) << QString(c).toStdString();
              EXPECT_EQ(drawing.glyphIndexesForString(QString(c)).value(0), run.glyphs[i]);
              EXPECT_EQ(run.positions[i], QPointF(x, 57));
              const int32_t advance = font->glyphOf(c.unicode()).advance;
              // A full-width character (a hanzi, a full-width letter) at a
              // width: two widths, whichever font draws it. Arial's width is
              // its own average (0.44 em, which Liberation Sans shares), so
              // its hanzi are 0.88 em wide at it, where they were square.
              if (width != 0 && QChar::isPrint(c.unicode()) && c.unicode() >= 0x3000) {
                EXPECT_NEAR(advance, 2 * font->request().width,
                            std::max(1.0, 0.01 * 2 * font->request().width))
                    << QString(c).toStdString();
              }
              x += advance + 2;
            }
            drawn += run.characters;
          }
          EXPECT_EQ(drawn, text);
          EXPECT_EQ(x - 5, deviceTextWidth(*font, text, 2));
        }
      }
    }
  }
}

// Pixels of ink (darker than mid grey) in an image.
long inkOf(const QImage& image) {
  long ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

bool inkNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 128) return true;
  return false;
}

// Ink of either image with none of the other's within a pixel: what edge
// rounding cannot explain (a glyph missing, moved or of another form).
long strayInk(const QImage& a, const QImage& b) {
  long stray = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      stray += qGray(a.pixel(x, y)) < 128 && !inkNear(b, x, y);
      stray += qGray(b.pixel(x, y)) < 128 && !inkNear(a, x, y);
    }
  return stray;
}

QImage rasterPage(const FontRequest& font, const std::string& text, int32_t width, int32_t height) {
  return test::rasterPage(
      [&](DeviceContext& dc) {
        dc.selectFont(font);
        dc.setBkMode(BkMode::Transparent);
        dc.textOut({20, 20}, text);
      },
      width, height, kDpi);
}

FallbackScript otherThan(FallbackScript script) {
  return script == FallbackScript::Simplified ? FallbackScript::Traditional : FallbackScript::Simplified;
}

TEST(TextFallback, PrintedPageShowsWhatTheRasterDeviceDraws) {
  const struct {
    const char* face;
    double width;
    const char* text;
    FallbackScript script;
    // The other script draws other forms (直 and 骨 differ in SC and TC):
    // the page must show this script's.
    bool formsDiffer;
  } cases[] = {
      {"Arial", 0, "香蕉 Banana 橙子", FallbackScript::Simplified, false},
      {"Arial", 1.2, "香蕉 Banana 橙子", FallbackScript::Simplified, false},
      {"Arial", 0, "直骨 Bone", FallbackScript::Simplified, true},
      {"Arial", 1.5, "直骨 Bone", FallbackScript::Traditional, true},
      {"Arial", 0.5, "香蕉 Bone", FallbackScript::Traditional, false},
      {"Times New Roman", 2, "西瓜 直骨", FallbackScript::Simplified, true},
      {"Times New Roman", 0, "西瓜 直骨", FallbackScript::Traditional, true},
      {"宋体", 1.5, "香蕉 橙子 西瓜", FallbackScript::Simplified, false},
      {"黑体", 0, "ＡＢＣ　１２３", FallbackScript::Traditional, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + c.text);
    ScriptScope scope(c.script);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("text.pdf");
    PrintJob job(test::pdfJob(pdf, kPaperWidth, kPaperHeight, kDpi));
    ASSERT_TRUE(job.start()) << job.error();
    const FontRequest font = requestOf(c.face, c.width);
    job.dc()->selectFont(font);
    job.dc()->setBkMode(BkMode::Transparent);
    job.dc()->textOut({20, 20}, gbk(c.text));
    ASSERT_TRUE(job.end());
    const QImage printed = test::readBack(pdf, kDpi);
    if (printed.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const QImage drawn = rasterPage(font, gbk(c.text), job.pageCaps().horzRes, job.pageCaps().vertRes);
    const long ink = inkOf(drawn);
    if (const char* shots = std::getenv("QB_SCREENSHOTS")) {
      static int n = 0;
      printed.save(QString("%1/fallback-%2-printed.png").arg(shots).arg(n));
      drawn.save(QString("%1/fallback-%2-drawn.png").arg(shots).arg(n++));
    }
    ASSERT_GT(ink, 500);
    // Glyph edges are rounded by the reader, not by the raster rules.
    EXPECT_NEAR(double(inkOf(printed)) / ink, 1.0, 0.15);
    EXPECT_LE(strayInk(printed, drawn), ink / 50);
    if (!c.formsDiffer) continue;
    // Which font drew the hanzi, seen in their forms: the page is the
    // raster device's drawing in this script, not in the other.
    const QImage other = [&] {
      ScriptScope otherScript(otherThan(c.script));
      return rasterPage(font, gbk(c.text), job.pageCaps().horzRes, job.pageCaps().vertRes);
    }();
    const long formsApart = strayInk(drawn, other);
    ASSERT_GT(formsApart, ink / 100) << "the scripts' forms do not differ";
    EXPECT_GT(strayInk(printed, other), 2 * strayInk(printed, drawn)) << formsApart;
    EXPECT_GT(strayInk(printed, other), formsApart / 2);
  }
}

}  // namespace
}  // namespace qb::platform::gdi
