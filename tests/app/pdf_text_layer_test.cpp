// The text of a printed label as a PDF reader finds it: hanzi that the CJK
// fonts draw with a radical's glyph (香 with ⾹, 子 with ⼦) read as the
// hanzi, and Latin text reads as typed, one word after another, from a
// label opened in the designer and printed on the built-in PDF printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>

#include "app/frame/command_registry.h"
#include "app/print_windows/print_service.h"
#include "document/colours.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "support/started_designer.h"

namespace app = qb::app;
namespace document = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A text object as the text tool leaves it, holding `utf8`; `width` is the
// font record's character width (0.01 mm; 0: the face's own).
document::LayerEntry textObject(const char* name, const char* face, const char* utf8, float top,
                                int32_t width = 0) {
  document::LayerEntry e;
  e.name = qb::platform::gbk(name);
  e.object.setKind(document::ObjectType::Text);
  e.object.points = {document::DocPoint{300, top}, document::DocPoint{6000, top + 600}};
  e.object.text().text = qb::platform::gbk(utf8);
  e.object.text().font.face = qb::platform::gbk(face);
  e.object.text().backgroundColour = document::kNoColour;
  e.object.text().characterWidth = width;
  return e;
}

class PdfTextLayerTest : public qb::apptest::StartedDesignerTest {
 protected:
  QString printedText() {
    const QString folder = QString::fromStdString((qb::platform::programFolderPath() / "pdf").string());
    for (const QString& old : QDir(folder).entryList({u("*.pdf")}, QDir::Files)) QDir(folder).remove(old);
    EXPECT_TRUE(qb::platform::settingsFile().writeString("Print", "PdfFolder", folder.toStdString()));
    app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
    app::commands().run(app::Command::runPrintButton);
    QApplication::processEvents();
    app::setFramePrinter({});
    const QStringList files = QDir(folder).entryList({u("*.pdf")}, QDir::Files);
    if (files.size() != 1) return {};
    QProcess reader;
    reader.start("pdftotext", {QDir(folder).filePath(files[0]), "-"});
    if (!reader.waitForStarted() || !reader.waitForFinished()) return u("no pdftotext");
    // The reader finds nothing wrong with the file (a glyph outside its
    // font's box, a bad object).
    const QString complaints = QString::fromUtf8(reader.readAllStandardError());
    EXPECT_TRUE(complaints.trimmed().isEmpty()) << complaints.toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
  }
};

TEST_F(PdfTextLayerTest, HanziAndLatinReadAsTyped) {
  document::LabelDocument label = doc();
  label.objectList.push_back(textObject("文字1", "宋体", "香蕉 Banana Label", 300));
  label.objectList.push_back(textObject("文字2", "黑体", "子 Label 42", 1200));
  label.objectList.push_back(textObject("文字3", "Arial", "Item 7 of 21", 2100));
  openLabel(label, "fruit.qbx");
  const QString text = printedText();
  if (text == u("no pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* expected : {"香蕉 Banana Label", "子 Label 42", "Item 7 of 21"})
    EXPECT_TRUE(text.contains(u(expected))) << expected << " in " << text.toStdString();
  for (char16_t radical : {u'\u2FB9', u'\u2F26'}) EXPECT_FALSE(text.contains(QChar(radical)));
}

// Hanzi that share their glyph with a radical, Latin words, spaced digits
// and hanzi between Latin words (drawn by two fonts on one line) read
// exactly as typed, each text one line, in every face, at the face's own width, the
// width the text tool fits them to, and narrower and wider ones: whether
// the text reaches the page as one run of glyphs or a character at a time.
TEST_F(PdfTextLayerTest, EveryFaceAndWidthReadsAsTyped) {
  const char* const texts[] = {"香蕉 橙子 西瓜 直骨", "Orange Banana", "6 901234 567892", "香蕉 Banana 橙子",
                               "ＡＢＣ　１２３"};
  // Each label starts from the one 新建 made, not from the last one opened.
  const document::LabelDocument made = doc();
  for (const char* face : {"宋体", "黑体", "Arial", "Arial Black"}) {
    for (int32_t width : {0, 212, 120, 400}) {
      SCOPED_TRACE(std::string(face) + " width " + std::to_string(width));
      document::LabelDocument label = made;
      float top = 300;
      for (const char* text : texts) {
        label.objectList.push_back(textObject("文字", face, text, top, width));
        top += 700;
      }
      openLabel(label, "table.qbx");
      const QString printed = printedText();
      if (printed == u("no pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
      QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
      for (QString& line : lines) line = line.trimmed();
      lines.removeAll(QString());
      // The reader breaks words at the ideographic space and writes the
      // break as a space, like every other; a break of one em, which the
      // full-width space is, it takes for the gap between two columns and
      // writes as a line break: the two words then follow each other.
      for (const char* text : texts) {
        const QString read = u(text).replace(QChar(0x3000), QChar(' '));
        const QStringList words = u(text).split(QChar(0x3000));
        const qsizetype first = lines.indexOf(words.front());
        const bool asColumns = words.size() == 2 && first >= 0 && lines.value(first + 1) == words.back();
        EXPECT_TRUE(lines.contains(read) || asColumns) << text << " in " << printed.toStdString();
      }
    }
  }
}

// A text drawn with the tool is fitted to the box dragged for it (a font
// made wider or narrower than its own): it still reads as one word.
TEST_F(PdfTextLayerTest, TextFittedToItsBoxReadsAsOneWord) {
  chooseTool(10);
  drag(at(500, 500), at(3000, 1200));
  ASSERT_EQ(objects(), 1);
  ASSERT_NE(last().text().characterWidth, 0);
  const std::string shown = last().text().text;
  ASSERT_FALSE(shown.empty());
  const QString text = printedText();
  if (text == u("no pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_EQ(text.trimmed(), QString::fromStdString(qb::platform::gbkToUtf8(shown)));
}

}  // namespace
