// The PDF page writer itself: pages compressed on worker threads come out
// byte for byte as the single-threaded writer writes them, in order; and a
// glyph drawn for two different characters says each of them.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "platform/gdi/fonts/glyph_runs.h"
#include "platform/gdi/pdf/pdf_page_device.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

constexpr PdfPageGeometry kPage{600, 400, 300};

// Pages that differ from each other, in every kind of drawing the writer
// has: fills, strokes, a clip, an image, text laid out by the painter.
void drawPages(PdfPageDevice& device, int pages) {
  QPainter painter(&device);
  QImage picture(7, 5, QImage::Format_RGB32);
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    picture.fill(QColor::fromHsv(page * 37 % 360, 200, 200));
    painter.setClipRect(QRect(10, 10, 500 - page % 50, 350));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < 30; ++i) painter.drawRect(QRectF(20 + i * 6, 20 + (i * page) % 40, 4, 30));
    painter.setPen(QPen(Qt::red, 3));
    painter.drawEllipse(QRectF(250, 50 + page % 20, 120, 80));
    painter.drawImage(QRectF(400, 200, 70, 50), picture);
    painter.setFont(QFont("DejaVu Sans", 20));
    painter.setPen(Qt::blue);
    painter.drawText(QPointF(30, 300), QString("Page %1").arg(page + 1));
  }
}

QByteArray written(int workers, int pages, const QString& path) {
  PdfPageDevice device(kPage, workers);
  EXPECT_TRUE(device.open(path.toStdString(), "pages"));
  drawPages(device, pages);
  EXPECT_TRUE(device.finish()) << device.error();
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What pdftotext reads in the file; none when it cannot be run.
std::optional<QString> textOf(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {path, "-"});
  if (!pdftotext.waitForStarted() || !pdftotext.waitForFinished()) return std::nullopt;
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(PdfPageWriter, PagesCompressedOnWorkersAreTheSameBytesInOrder) {
  QTemporaryDir dir;
  const QByteArray alone = written(0, 60, dir.filePath("alone.pdf"));
  ASSERT_FALSE(alone.isEmpty());
  for (int workers : {1, 3, 8}) {
    SCOPED_TRACE(workers);
    EXPECT_EQ(written(workers, 60, dir.filePath("workers.pdf")), alone);
  }
  const std::optional<QString> text = textOf(dir.filePath("alone.pdf"));
  if (!text) GTEST_SKIP() << "pdftotext is not installed";
  const QStringList pages = text->split(QChar('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 60);
  for (int page = 0; page < 60; ++page) EXPECT_EQ(pages[page].trimmed(), QString("Page %1").arg(page + 1));
}

// A CJK font draws the hanzi 香 and the radical ⾹ with one glyph: a run
// that draws both says both, in the order drawn.
TEST(PdfPageWriter, OneGlyphForTwoCharactersSaysEach) {
  FontRequest request;
  request.height = -60;
  request.faceName = gbk("黑体");
  const std::shared_ptr<const DeviceFont> font = resolveDeviceFont(request, Mapping());
  const QString text = QString::fromUtf8("香⾹香");
  const std::vector<TextGlyphRun> runs = glyphRunsOf(font, text, QPointF(0, 0), 0, 0);
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].glyphs.size(), 3);
  if (runs[0].glyphs[1] != runs[0].glyphs[0])
    GTEST_SKIP() << "this font draws the radical with a glyph of its own";
  QTemporaryDir dir;
  const QString path = dir.filePath("shared.pdf");
  {
    PdfPageDevice device(kPage, 2);
    ASSERT_TRUE(device.open(path.toStdString(), "shared"));
    QPainter painter(&device);
    static_cast<GlyphRunSink*>(static_cast<PdfPaintEngine*>(device.paintEngine()))
        ->drawGlyphRun(QPointF(50, 200), runs[0], Qt::black, QTransform());
    painter.end();
    ASSERT_TRUE(device.finish()) << device.error();
  }
  const std::optional<QString> read = textOf(path);
  if (!read) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_EQ(read->trimmed(), text);
}

// Characters beyond the Basic Multilingual Plane read back as themselves:
// hanzi of CJK Extension B in the CJK face's composite font, an emoji in a
// TrueType face's simple font (the ToUnicode maps say each as its
// surrogate pair); Latin text of a TrueType face beside them.
TEST(PdfPageWriter, CharactersBeyondTheBmpReadBack) {
  const QString hanzi = QString::fromUtf8("𠮷𠀋 香");
  const QString emoji = QString::fromUtf8("OK 😀");
  const QString latin = QString::fromUtf8("Größe àéü");
  QTemporaryDir dir;
  const QString path = dir.filePath("astral.pdf");
  {
    PdfPageDevice device(kPage, 2);
    ASSERT_TRUE(device.open(path.toStdString(), "astral"));
    QPainter painter(&device);
    auto* sink = static_cast<GlyphRunSink*>(static_cast<PdfPaintEngine*>(device.paintEngine()));
    float y = 100;
    for (const auto& [face, text] :
         {std::pair{"黑体", hanzi}, std::pair{"Verdana", emoji}, std::pair{"Arial", latin}}) {
      FontRequest request;
      request.height = -60;
      request.faceName = gbk(face);
      const std::shared_ptr<const DeviceFont> font = resolveDeviceFont(request, Mapping());
      for (const TextGlyphRun& run : glyphRunsOf(font, text, QPointF(50, y), 0, 0)) {
        for (const quint32 glyph : run.glyphs)
          if (glyph == 0) GTEST_SKIP() << face << " has no glyph for a character of " << text.toStdString();
        sink->drawGlyphRun(QPointF(0, 0), run, Qt::black, QTransform());
      }
      y += 100;
    }
    painter.end();
    ASSERT_TRUE(device.finish()) << device.error();
  }
  const std::optional<QString> read = textOf(path);
  if (!read) GTEST_SKIP() << "pdftotext is not installed";
  const QStringList lines = read->split(u'\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(lines.contains(hanzi)) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(emoji)) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(latin)) << lines.join('|').toStdString();
}

}  // namespace
}  // namespace qb::platform::gdi
