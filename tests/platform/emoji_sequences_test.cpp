// Emoji sequences and colour emoji on the raster device: a thumbs-up with
// its skin tone, a family joined by ZWJ, a flag, a keycap and a
// professional with a skin tone are each set in the font that holds the
// sequence as one picture (Noto Color Emoji), in a Chinese and a Latin
// face, and a raster page draws the picture's own shades: on a colour page
// its colours, on a grey page (a label printer's, dithered by its driver)
// its luminance, which a label printer's driver dithers to its dots as it
// dithers a picture's greys. The sequence drew a monochrome thumbs-up from a
// symbol font and the skin tone as a square beside it, and every colour
// picture was filled in the text's colour: a solid black square.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/text_shaping.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/driver_rows.h"
#include "platform/print/print_job.h"
#include "platform/text.h"
#include "support/gdi_probe.h"
#include "support/vector_pages.h"

namespace qb::platform::gdi {
namespace {

struct Sequence {
  const char* name;
  const char* utf8;
};
const Sequence kSequences[] = {
    {"thumbs-up, medium skin tone", "\U0001F44D\U0001F3FD"},
    {"family joined by ZWJ", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
    {"flag of China", "\U0001F1E8\U0001F1F3"},
    {"keycap one", "1\uFE0F\u20E3"},
    {"woman technologist, light skin tone", "\U0001F469\U0001F3FB\u200D\U0001F4BB"},
};
const char* const kFaces[] = {"宋体", "Arial"};
constexpr int kEm = 96;  // pixels

bool emojiFontInstalled() { return QFontDatabase::families().contains("Noto Color Emoji"); }

FontRequest requestOf(const char* face) {
  FontRequest font;
  font.height = -kEm;
  font.faceName = gbk(face);
  return font;
}

TEST(EmojiSequences, EachIsOnePictureOfTheFontThatHoldsItWhole) {
  if (!emojiFontInstalled()) GTEST_SKIP() << "Noto Color Emoji is not installed";
  for (const char* face : kFaces)
    for (const Sequence& s : kSequences) {
      SCOPED_TRACE(std::string(face) + ", " + s.name);
      const auto font = resolveDeviceFont(requestOf(face), Mapping());
      const std::shared_ptr<const ShapedText> shaped = shapeText(*font, QString::fromUtf8(s.utf8));
      ASSERT_EQ(shaped->clusters.size(), 1u);
      ASSERT_EQ(shaped->clusters[0].count, 1u) << "set a character at a time";
      const ShapedGlyph& glyph = shaped->glyphs[shaped->clusters[0].first];
      ASSERT_TRUE(font->faceOf(glyph.face));
      EXPECT_TRUE(font->faceOf(glyph.face)->colourPictures) << font->familyOf(glyph.face).toStdString();
      EXPECT_NE(glyph.glyph, 0u);
    }
}

// What a page shows of the text: its ink's box, the share of the box that
// is black, and how many shades the box holds.
struct Drawn {
  QRect box;
  double blackShare = 0;
  size_t shades = 0;
};
Drawn drawnOn(const QImage& image) {
  Drawn d;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 250) d.box |= QRect(x, y, 1, 1);
  std::set<int> shades;
  long black = 0;
  for (int y = d.box.top(); y <= d.box.bottom(); ++y)
    for (int x = d.box.left(); x <= d.box.right(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      shades.insert(grey);
      black += grey < 64;
    }
  d.blackShare = d.box.isEmpty() ? 0 : double(black) / (double(d.box.width()) * d.box.height());
  d.shades = shades.size();
  return d;
}

// The dots a one-bit label printer's driver gets for a grey page.
QImage labelPrinterDots(const Dib& page) {
  const int w = page.width(), h = page.height();
  const CupsRasterFormat format{203, 203, w, h, 0, 0, (w + 7) / 8, CupsPixels::BlackBits};
  const std::vector<uint8_t> rows = driverRows(page, format);
  QImage dots(w, h, QImage::Format_Grayscale8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool black = (rows[size_t(y * format.bytesPerRow + x / 8)] & (0x80 >> (x % 8))) != 0;
      dots.setPixel(x, y, black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  return dots;
}

TEST(EmojiSequences, ARasterPageDrawsThePictureNotASolidSquare) {
  if (!emojiFontInstalled()) GTEST_SKIP() << "Noto Color Emoji is not installed";
  enum class Page { Colour, Grey, Dots };
  struct Row {
    const char* name;
    Page page;
    size_t leastShades;  // a picture's shades on the page
    double mostBlack;    // its share of black (a red flag is mostly black dots)
  } rows[] = {{"24-bit page", Page::Colour, 16, 0.5},
              {"grey page", Page::Grey, 16, 0.5},
              {"label printer's dots", Page::Dots, 2, 0.85}};
  for (const Row& row : rows)
    for (const Sequence& s : kSequences) {
      SCOPED_TRACE(std::string(row.name) + ", " + s.name);
      RasterDc dc = test::makeDc(4 * kEm, 2 * kEm, 0xFFFFFF, row.page == Page::Colour ? 24 : kDepthGrey);
      dc.selectFont(requestOf("宋体"));
      dc.setBkMode(BkMode::Transparent);
      dc.textOut({kEm / 4, kEm / 4}, gbk(s.utf8));
      const QImage image = row.page == Page::Dots
                               ? labelPrinterDots(dc.dib())
                               : dc.dib().toImage().convertToFormat(QImage::Format_Grayscale8);
      const Drawn drawn = drawnOn(image);
      ASSERT_FALSE(drawn.box.isEmpty()) << "nothing drawn";
      // One picture about an em across: not a character and a square beside it.
      EXPECT_LT(drawn.box.width(), kEm * 3 / 2);
      EXPECT_GE(drawn.shades, row.leastShades);
      EXPECT_LT(drawn.blackShare, row.mostBlack) << "the picture filled in the text's colour";
    }
}

// A skin-tone modifier modifies the emoji before it; one that follows no
// emoji it can modify is a colour swatch of its own, a cluster of its
// own. (Grapheme clusters join every modifier to what precedes it, and a
// paragraph of a hundred thousand lone modifiers was one cluster, searched
// for in every fallback font and shaped whole: 300 MB and half a minute.)
TEST(EmojiSequences, ALoneSkinToneIsAClusterOfItsOwn) {
  if (!emojiFontInstalled()) GTEST_SKIP() << "Noto Color Emoji is not installed";
  const struct {
    const char* name;
    const char* utf8;
    std::vector<qsizetype> starts;  // of the clusters, in code units
  } rows[] = {
      {"a thumbs-up with its tone", "\U0001F44D\U0001F3FD", {0}},
      {"a second tone after it", "\U0001F44D\U0001F3FD\U0001F3FB", {0, 4}},
      {"tones alone", "\U0001F3FD\U0001F3FD\U0001F3FD", {0, 2, 4}},
      {"a tone after a letter", "a\U0001F3FD", {0, 1}},
      {"a tone after a space, then a sequence", " \U0001F3FF\U0001F469\U0001F3FB\u200D\U0001F4BB", {0, 1, 3}},
  };
  for (const char* face : kFaces)
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(face) + ", " + row.name);
      const auto font = resolveDeviceFont(requestOf(face), Mapping());
      const std::shared_ptr<const ShapedText> shaped = shapeText(*font, QString::fromUtf8(row.utf8));
      std::vector<qsizetype> starts;
      for (const ShapedCluster& cluster : shaped->clusters) {
        starts.push_back(cluster.start);
        ASSERT_EQ(cluster.count, 1u) << "one picture a cluster";
        EXPECT_TRUE(font->faceOf(shaped->glyphs[cluster.first].face)->colourPictures || cluster.start == 0);
      }
      EXPECT_EQ(starts, row.starts);
    }
}

// What a PDF file holds of a line of a thousand emoji: one picture of each
// emoji (not one a character), and nothing of the line past the page.
TEST(EmojiSequences, APdfPageHoldsEachPictureOnceAndNothingOffThePage) {
  if (!emojiFontInstalled()) GTEST_SKIP() << "Noto Color Emoji is not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("emoji.pdf");
  // A page of 40 x 30 mm at 300 dpi.
  PrintJob job(test::pdfJob(pdf, 400, 300, 300));
  ASSERT_TRUE(job.start()) << job.error();
  DeviceContext* dc = job.dc();
  dc->selectFont(requestOf("宋体"));
  dc->setBkMode(BkMode::Transparent);
  std::string line;
  for (int i = 0; i < 1000; ++i) line += gbk(i % 2 ? "\U0001F44D" : "\U0001F3FD");
  dc->textOut({10, 10}, line);
  // Below the page: drawn nowhere. (The line is a lone tone, then
  // thumbs-ups with their tones.)
  dc->textOut({10, 5000}, gbk("\U0001F1E8\U0001F1F3"));
  ASSERT_TRUE(job.end());
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Each picture is an image with its mask of coverage.
  EXPECT_EQ(bytes.count("/Subtype /Image"), 4);
  EXPECT_LT(bytes.size(), 64 * 1024);
  QProcess reader;
  reader.start("pdftotext", {pdf, "-"});
  if (!reader.waitForStarted() || !reader.waitForFinished()) GTEST_SKIP() << "pdftotext is not installed";
  // A lone tone, then thumbs-ups with theirs; the reader parts the pictures by spaces.
  const QString said = QString::fromUtf8(reader.readAllStandardOutput()).remove(' ');
  EXPECT_TRUE(said.startsWith(QString::fromUtf8("\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD")))
      << said.left(20).toStdString();
  EXPECT_FALSE(said.contains(QString::fromUtf8("\U0001F1E8"))) << "the line below the page";
}

}  // namespace
}  // namespace qb::platform::gdi
