// A label that prints its page header from another label file, printed to
// the built-in PDF printer and read back: each page's header copy with its
// own serial values, decoded; the header file's refusals told once per run
// while the labels print; and the label itself, its undo steps and its saved
// file never holding the header's objects.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <optional>

#include "barcode/linear/check_digits.h"
#include "document/content_modes.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "file/label_password.h"
#include "file/open_prompts.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/run/print_command.h"
#include "print/run/print_run.h"
#include "print/windows/preview_pages.h"
#include "render/canvas/canvas_surface.h"
#include "support/decode.h"
#include "support/header_labels.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using test::kHeaderEanX1;
using test::kHeaderEanX2;
using test::kHeaderEanY1;
using test::kHeaderEanY2;
using test::kHeaderTextX1;
using test::kHeaderTextX2;
using test::kHeaderTextY1;
using test::kHeaderTextY2;

// The password boxes answered from a list (nothing: cancelled), the
// messages kept.
class AnsweringPrompts : public file::OpenPrompts {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> titles;
  std::vector<std::string> errors;
  bool askPassword(const std::string& title, std::string& entered) override {
    titles.push_back(title);
    if (answers.empty() || !answers.front()) {
      if (!answers.empty()) answers.pop_front();
      return false;
    }
    entered = *answers.front();
    answers.pop_front();
    return true;
  }
  void showError(const std::string& message) override { errors.push_back(message); }
};

std::string ean13(const std::string& twelve) {
  return twelve + barcode::computeCheckDigit(barcode::Symbology::Ean13, twelve, 0);
}

class HeaderFilePrint : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

  // The label saved beside its header and opened from its file, as the
  // designer opens it.
  document::LabelDocument openedLabel(const std::string& headerPath, int labels) {
    EXPECT_TRUE(test::saveLabel(path("job.qbx"), test::labelWithHeaderFile(headerPath, labels)));
    std::string file = platform::fromNativePath(path("job.qbx"));
    document::LabelDocument doc;
    EXPECT_TRUE(file::openLabelFile(file, doc, {}).opened);
    doc.currentFilePath = file;
    doc.documentOpen = 1;
    return doc;
  }

  // Prints to the built-in PDF printer; the PDF's path.
  std::string print(document::LabelDocument& doc) {
    const std::string pdf = path("out.pdf");
    PrintCommandOptions options;
    options.printerName = platform::gdi::kBuiltInPdfPrinter;
    options.pdfFile = pdf;
    options.headerFile.prompts = &prompts;
    render::DesignContext design{doc};
    result = runPrintCommand(run, design, options);
    return pdf;
  }

  static QImage page(const std::string& pdf, int n) { return test::rasterPage(pdf, n); }
  static qb::test::Decoded headerEan(const QImage& page) {
    return qb::test::decodeImage(
        test::cropMm100(page, kHeaderEanX1 - 500, kHeaderEanY1 - 300, kHeaderEanX2 + 500, kHeaderEanY2 + 300),
        {.format = "EAN13", .characterSet = {}});
  }
  static double headerInk(const QImage& page) {
    return test::darkShare(page, kHeaderTextX1, kHeaderTextY1, kHeaderEanX2, kHeaderEanY2);
  }

  QTemporaryDir dir;
  AnsweringPrompts prompts;
  PrintCommandResult result;
  PrintRun run;  // the run of the fixture's prints and previews, as the designer keeps one
};

TEST_F(HeaderFilePrint, EveryPageCarriesItsHeaderCopy) {
  ASSERT_TRUE(test::saveLabel(path("head.qbx"), test::serialHeaderFile()));
  // Stored as the header window keeps it: a name beside the label, without
  // its extension.
  document::LabelDocument doc = openedLabel("head", 3);
  const std::string pdf = print(doc);
  ASSERT_TRUE(result.printed) << result.job.error;
  EXPECT_TRUE(prompts.errors.empty());
  if (!test::expectHeaderCopies(pdf, 3)) GTEST_SKIP() << "poppler's tools are not installed";
}

TEST_F(HeaderFilePrint, TheLabelNeverHoldsTheHeaderObjects) {
  ASSERT_TRUE(test::saveLabel(path("head.qbx"), test::serialHeaderFile()));
  document::LabelDocument doc = openedLabel("head", 2);
  const std::string before =
      file::writeLabelImage(doc, {.now = [] { return file::LocalDateTime{2020, 1, 2, 3, 4, 5}; }});
  const std::size_t objects = doc.objectList.size();
  print(doc);
  ASSERT_TRUE(result.printed) << result.job.error;
  EXPECT_EQ(doc.objectList.size(), objects);
  // The serials of the label advanced (none here), nothing else: the file
  // saved after the run is the file saved before it.
  EXPECT_EQ(file::writeLabelImage(doc, {.now = [] { return file::LocalDateTime{2020, 1, 2, 3, 4, 5}; }}),
            before);
  EXPECT_FALSE(run.headerFile().run().loaded) << "the run reset drops the header";
}

// A hidden object of the header is left out alone; those above it still
// print.
TEST_F(HeaderFilePrint, HiddenHeaderObjectLeavesTheOthers) {
  document::LabelDocument header = test::serialHeaderFile();
  document::LayerEntry hidden = test::rectangleObject(700, 400, 5700, 3400);
  hidden.hidden = 1;
  header.objectList.insert(header.objectList.begin(), hidden);
  ASSERT_TRUE(test::saveLabel(path("head.qbx"), header));
  document::LabelDocument doc = openedLabel("head.qbx", 1);
  const std::string pdf = print(doc);
  ASSERT_TRUE(result.printed);
  const QImage first = page(pdf, 1);
  if (first.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_TRUE(headerEan(first).ok);
  EXPECT_NE(test::pageText(pdf, 1).find("001"), std::string::npos);
}

// A serial counting down ends its header copy where the counter runs out:
// "-1" is never printed, and what follows it in the header is not drawn on
// that page.
TEST_F(HeaderFilePrint, SerialThatRunsOutEndsItsCopy) {
  document::LabelDocument header = test::serialHeaderFile();
  header.objectList[0].object.text().text = "1";
  header.objectList[0].object.text().serial.step = 1;
  header.objectList[0].object.text().serial.decrement = 1;
  ASSERT_TRUE(test::saveLabel(path("head.qbx"), header));
  document::LabelDocument doc = openedLabel("head", 3);
  const std::string pdf = print(doc);
  ASSERT_TRUE(result.printed);
  const QImage third = page(pdf, 3);
  if (third.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_NE(test::pageText(pdf, 2).find("0"), std::string::npos);
  EXPECT_TRUE(headerEan(page(pdf, 2)).ok);
  EXPECT_EQ(test::pageText(pdf, 3).find("-1"), std::string::npos) << test::pageText(pdf, 3);
  EXPECT_EQ(headerInk(third), 0.0);
}

struct RefusedHeader {
  const char* name;
  const char* stored;  // the header path the label holds
  std::deque<std::optional<std::string>> answers;
  const char* message;
};

// The header file is refused once in the run, with its message; the labels
// print without the header.
TEST_F(HeaderFilePrint, RefusedHeaderIsToldOnceAndTheLabelsPrint) {
  document::LabelDocument locked = test::serialHeaderFile();
  locked.designHeader.password = "Ab1";
  ASSERT_TRUE(test::saveLabel(path("locked.qbx"), locked));
  // A label file whose tag was overwritten.
  ASSERT_TRUE(test::saveLabel(path("spoilt.qbx"), test::serialHeaderFile()));
  std::FILE* spoilt = std::fopen(path("spoilt.qbx").c_str(), "r+b");
  ASSERT_NE(spoilt, nullptr);
  std::fputs("Quilbaz", spoilt);
  std::fclose(spoilt);
  const RefusedHeader cases[] = {
      {"missing", "missing", {}, "页眉文件打开失败！"},
      {"not a label file", "spoilt", {}, "页眉文件打开失败！"},
      {"upper-case extension", "locked.QBX", {}, "页眉文件打开失败！"},
      {"password cancelled", "locked", {std::nullopt}, "文件打开失败！"},
      {"wrong three times", "locked", {"ab1", "x", "AB1"}, "文件打开失败！"},
  };
  for (const RefusedHeader& c : cases) {
    SCOPED_TRACE(c.name);
    prompts = {};
    prompts.answers = c.answers;
    document::LabelDocument doc = openedLabel(c.stored, 3);
    const std::string pdf = print(doc);
    ASSERT_TRUE(result.printed);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], platform::gbk(c.message));
    const QImage first = page(pdf, 1);
    if (first.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    EXPECT_EQ(test::pdfInfo(pdf).pages, 3);
    EXPECT_EQ(headerInk(first), 0.0);
  }
  // The right password in the third box reads it.
  prompts = {};
  prompts.answers = {"ab1", "x", "Ab1"};
  document::LabelDocument doc = openedLabel("locked", 1);
  const std::string pdf = print(doc);
  ASSERT_TRUE(result.printed);
  EXPECT_EQ(prompts.titles.size(), 3u);
  EXPECT_TRUE(prompts.errors.empty());
  const QImage first = page(pdf, 1);
  if (!first.isNull()) {
    EXPECT_TRUE(headerEan(first).ok);
  }
}

// A refused header after one that printed: the run has no header, not the
// objects of the file read before.
TEST_F(HeaderFilePrint, RefusedHeaderDoesNotPrintTheLastOne) {
  ASSERT_TRUE(test::saveLabel(path("head.qbx"), test::serialHeaderFile()));
  document::LabelDocument doc = openedLabel("head", 1);
  print(doc);
  ASSERT_TRUE(result.printed);
  doc.labelSettings.header.filePath = "gone";
  const std::string pdf = print(doc);
  ASSERT_TRUE(result.printed);
  EXPECT_EQ(prompts.errors.size(), 1u);
  const QImage first = page(pdf, 1);
  if (first.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_EQ(headerInk(first), 0.0);
}

// The preview draws the header copy of the page it shows and leaves the
// label as it was.
TEST_F(HeaderFilePrint, PreviewShowsTheHeaderAndWritesNothing) {
  ASSERT_TRUE(test::saveLabel(path("head.qbx"), test::serialHeaderFile()));
  document::LabelDocument doc = openedLabel("head", 3);
  const document::LabelDocument before = doc;
  QImage shown;
  PrintCommandOptions options;
  options.headerFile.prompts = &prompts;
  options.showPreview = [&](const PagePrinter&) {
    render::CanvasSurface canvas;
    render::DesignContext design{doc};
    ASSERT_EQ(PreviewPages(run, design).draw(canvas, 2), 1);
    shown = canvas.image();
    EXPECT_EQ(doc.objectList.size(), before.objectList.size());
  };
  render::DesignContext design{doc};
  runPrintCommand(run, design, options);
  EXPECT_TRUE(doc == before);
  ASSERT_FALSE(shown.isNull());
  // The preview's canvas is at the screen's 96 dpi.
  const QImage ean = test::cropMm100(shown.convertToFormat(QImage::Format_Grayscale8), kHeaderEanX1 - 500,
                                     kHeaderEanY1 - 300, kHeaderEanX2 + 500, kHeaderEanY2 + 300, 96);
  const qb::test::Decoded decoded = qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.text, ean13("400638133394"));
}

// The red pixels of the band 0.5 mm above a box, where the frame of an
// input-at-print object runs.
int redAboveBox(const QImage& image, double x1, double y1, double x2, int dpi) {
  const QImage band =
      test::cropMm100(image.convertToFormat(QImage::Format_RGB32), x1, y1 - 80, x2, y1 - 20, dpi);
  int red = 0;
  for (int y = 0; y < band.height(); ++y)
    for (int x = 0; x < band.width(); ++x) {
      const QColor c = band.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    }
  return red;
}

// A header text typed in at print time is marked on the preview by the red
// dotted frame 0.5 mm outside its box, as a label's own objects are; the
// printed page carries none.
TEST_F(HeaderFilePrint, AnInputAtPrintHeaderTextIsFramedOnThePreviewOnly) {
  document::LabelDocument header = test::serialHeaderFile();
  for (document::LayerEntry& entry : header.objectList)
    if (entry.object.objectType() == document::ObjectType::Text)
      entry.object.text().contentMode = static_cast<std::int32_t>(document::TextContentMode::InputAtPrint);
  ASSERT_TRUE(test::saveLabel(path("head.qbx"), header));
  document::LabelDocument doc = openedLabel("head", 3);
  QImage shown;
  PrintCommandOptions options;
  options.headerFile.prompts = &prompts;
  options.showPreview = [&](const PagePrinter&) {
    render::CanvasSurface canvas;
    render::DesignContext design{doc};
    ASSERT_EQ(PreviewPages(run, design).draw(canvas, 1), 1);
    shown = canvas.image();
  };
  render::DesignContext design{doc};
  runPrintCommand(run, design, options);
  ASSERT_FALSE(shown.isNull());
  EXPECT_GT(redAboveBox(shown, kHeaderTextX1, kHeaderTextY1, kHeaderTextX2, 96), 20);

  const QImage printed = test::rasterPageInColour(print(doc), 1);
  if (printed.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_EQ(redAboveBox(printed, kHeaderTextX1, kHeaderTextY1, kHeaderTextX2, 300), 0);
}

}  // namespace
}  // namespace qb::print
