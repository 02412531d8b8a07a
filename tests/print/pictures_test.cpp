// Picture objects printed to the built-in PDF printer and read back at 300
// dpi: the aspect ratio kept, turns and colour effects of pictures read
// during the print, held pictures turned alike, data-source pictures per
// record, and the missing-file message once per run (also from the command
// line, where it blocks on nothing).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <vector>

#include "platform/paths.h"
#include "platform/print/printer.h"
#include "print/run/print_command.h"
#include "render/picture_run.h"
#include "support/label_images.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

// The run's missing-picture message, caught for one test.
struct CaughtPictureMessages {
  std::vector<std::string> shown;
  PrintRun& run;
  explicit CaughtPictureMessages(PrintRun& caughtRun) : run(caughtRun) {
    run.setMissingPictureSink([this](const std::string& path) { shown.push_back(path); });
  }
  ~CaughtPictureMessages() { run.setMissingPictureSink({}); }
  CaughtPictureMessages(const CaughtPictureMessages&) = delete;
  CaughtPictureMessages& operator=(const CaughtPictureMessages&) = delete;
};

using document::PictureSourceKind;

constexpr auto kNoColour = static_cast<std::int32_t>(0xFF000000u);

// 40 x 20 pixels, white with a black 10 x 10 marker in the top-left corner.
QImage markerImage() {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) image.setPixelColor(x, y, Qt::black);
  return image;
}

std::string savedPicture(const QTemporaryDir& dir, const QString& name, const QImage& image) {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(image.save(path));
  return platform::fromNativePath(path.toStdString());
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(platform::toNativePath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

document::LayerEntry pictureEntry(PictureSourceKind kind, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry;
  entry.name = "图片";
  entry.object.setKind(document::ObjectType::Picture);
  entry.object.points = {document::DocPoint{x1, y1}, document::DocPoint{x2, y2}};
  entry.object.picture().sourceKind = static_cast<std::int32_t>(kind);
  entry.object.picture().transparentColour = kNoColour;
  return entry;
}

// One 60 x 40 mm label a sheet, without page numbers or cut lines.
document::LabelDocument emptyLabels(int labels) {
  document::LabelDocument doc = test::sampleSheetLabel(labels);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.resize(1);  // the frame
  return doc;
}

// The darkness of a spot 1 mm across at (x, y), 0.01 mm inside the first
// label of `run`.
double darkAt(const PrintRun& run, const QImage& page, double x, double y) {
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  return test::darkShare(page, p.x + x - 50, p.y + y - 50, p.x + x + 50, p.y + y + 50);
}

// The mean grey (0 black, 255 white) of the same spot.
int greyAt(const PrintRun& run, const QImage& page, double x, double y) {
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  const QImage spot = test::cropMm100(page, p.x + x - 50, p.y + y - 50, p.x + x + 50, p.y + y + 50);
  long sum = 0;
  for (int row = 0; row < spot.height(); ++row)
    for (int col = 0; col < spot.width(); ++col) sum += spot.pixelColor(col, row).red();
  return spot.isNull() ? -1 : int(sum / (long(spot.width()) * spot.height()));
}

TEST(PrintPictures, AspectTurnsAndEffectsOnThePage) {
  QTemporaryDir dir;
  const std::string marker = savedPicture(dir, "marker.png", markerImage());
  QImage green(8, 8, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  const std::string greenFile = savedPicture(dir, "green.png", green);
  document::LabelDocument doc = emptyLabels(1);
  // Each box 10 x 10 mm. 1: the marker with its aspect kept (10 x 5 mm,
  // centred down); 2: the same file turned a quarter clockwise (5 x 10 mm,
  // centred across, the marker top right); 3: the marker held in the label
  // with the same turn, turned as it shows on the canvas; 4 and 5: green read now, grey and
  // black and white.
  document::LayerEntry kept = pictureEntry(PictureSourceKind::LinkedFile, 500, 500, 1500, 1500);
  kept.object.picture().path = marker;
  kept.object.picture().lockAspect = 1;
  document::LayerEntry turned = kept;
  turned.object.points = {document::DocPoint{2000, 500}, document::DocPoint{3000, 1500}};
  turned.object.picture().rotation = 90;
  document::LayerEntry held = turned;
  held.object.points = {document::DocPoint{3500, 500}, document::DocPoint{4500, 1500}};
  held.object.picture().sourceKind = static_cast<std::int32_t>(PictureSourceKind::Embedded);
  held.object.picture().pictureData = fileBytes(marker);
  document::LayerEntry grey = pictureEntry(PictureSourceKind::LinkedFile, 500, 2000, 1500, 3000);
  grey.object.picture().path = greenFile;
  grey.object.picture().colourEffect = 1;
  document::LayerEntry plain = grey;
  plain.object.points = {document::DocPoint{2000, 2000}, document::DocPoint{3000, 3000}};
  plain.object.picture().colourEffect = 0;
  document::LayerEntry blackWhite = grey;
  blackWhite.object.points = {document::DocPoint{3500, 2000}, document::DocPoint{4500, 3000}};
  blackWhite.object.picture().colourEffect = 2;
  blackWhite.object.picture().threshold = -200;  // luminance 149 is below 200
  for (const auto* entry : {&kept, &turned, &held, &grey, &plain, &blackWhite})
    doc.objectList.push_back(*entry);

  PrintRun run;
  const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  const QImage page = test::rasterPage(printed.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  // 1: bars of background above and below, the marker at the top left.
  EXPECT_EQ(darkAt(run, page, 1000, 600), 0.0);
  EXPECT_EQ(darkAt(run, page, 1000, 1400), 0.0);
  EXPECT_GT(darkAt(run, page, 630, 880), 0.95);
  EXPECT_EQ(darkAt(run, page, 1370, 880), 0.0);
  // 2: bars at the sides, the marker at the top right.
  EXPECT_EQ(darkAt(run, page, 2100, 1000), 0.0);
  EXPECT_EQ(darkAt(run, page, 2900, 1000), 0.0);
  EXPECT_GT(darkAt(run, page, 2620, 630), 0.95);
  EXPECT_EQ(darkAt(run, page, 2380, 630), 0.0);
  // 3: held, turned as 2 is: the marker at the top right.
  EXPECT_GT(darkAt(run, page, 4120, 630), 0.95);
  EXPECT_EQ(darkAt(run, page, 3880, 630), 0.0);
  // 4-6: the mean of (0, 255, 0) is 85; green itself shows lighter; black.
  EXPECT_NEAR(greyAt(run, page, 1000, 2500), 85, 6);
  EXPECT_GT(greyAt(run, page, 2500, 2500), 130);
  EXPECT_EQ(greyAt(run, page, 4000, 2500), 0);
}

TEST(PrintPictures, DataSourcePicturesAreReadForEveryRecord) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("pic"));
  savedPicture(dir, "pic/m.png", markerImage());
  QImage black(16, 8, QImage::Format_RGB32);
  black.fill(Qt::black);
  savedPicture(dir, "pic/b.png", black);
  const QString csv = dir.filePath("rows.csv");
  {
    // Relative paths, from the label file's folder; the second names no file.
    std::ofstream out(csv.toStdString(), std::ios::binary);
    out << "pic\\m.png\r\npic/none.png\r\npic/b.png\r\n";
  }
  document::LabelDocument doc = emptyLabels(3);
  doc.currentFilePath = platform::fromNativePath(dir.filePath("label.qbx").toStdString());
  doc.objectList.push_back(test::csvSourceObject("数据源1", platform::fromNativePath(csv.toStdString()), 3));
  document::LayerEntry picture = pictureEntry(PictureSourceKind::SourceField, 500, 500, 1500, 1500);
  picture.object.picture().sourceName = "数据源1";
  picture.object.picture().fieldNumber = 1;
  picture.object.picture().lockAspect = 1;
  picture.object.picture().rotation = -90;
  doc.objectList.push_back(picture);
  PrintRun run;
  CaughtPictureMessages caught(run);
  const std::vector<std::string>& shown = caught.shown;
  const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  EXPECT_EQ(printed.result.job.labelsDrawn, 3);
  EXPECT_TRUE(shown.empty());
  const QImage page = test::rasterPage(printed.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const PageLayout& layout = run.layout();
  auto dark = [&](int label, double x, double y) {
    const SlotPosition p = slotPosition(layout, label / 3, label % 3);
    return test::darkShare(page, p.x + x - 50, p.y + y - 50, p.x + x + 50, p.y + y + 50);
  };
  // A quarter turn counter-clockwise: upright, the marker at the bottom left.
  EXPECT_GT(dark(0, 880, 1370), 0.95);
  EXPECT_EQ(dark(0, 880, 630), 0.0);
  EXPECT_EQ(dark(0, 600, 1000), 0.0);
  EXPECT_EQ(dark(1, 1000, 1000), 0.0);
  // The third record's own picture, upright too.
  EXPECT_GT(dark(2, 1000, 1000), 0.95);
  EXPECT_EQ(dark(2, 600, 1000), 0.0);
}

document::LabelDocument missingPictureLabels(const QTemporaryDir& dir, int labels) {
  document::LabelDocument doc = emptyLabels(labels);
  document::LayerEntry first = pictureEntry(PictureSourceKind::LinkedFile, 500, 500, 1500, 1500);
  first.object.picture().path = platform::fromNativePath(dir.filePath("gone.png").toStdString());
  document::LayerEntry second = first;
  second.object.picture().path = platform::fromNativePath(dir.filePath("gone-too.png").toStdString());
  doc.objectList.push_back(first);
  doc.objectList.push_back(second);
  doc.objectList.push_back(test::rectangleObject(2000, 500, 3000, 1500));
  return doc;
}

TEST(PrintPictures, MissingLinkedFileIsReportedOncePerRun) {
  QTemporaryDir dir;
  document::LabelDocument doc = missingPictureLabels(dir, 10);
  PrintRun run;
  CaughtPictureMessages caught(run);
  const std::vector<std::string>& shown = caught.shown;
  const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, "first.pdf");
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  EXPECT_EQ(printed.result.job.labelsDrawn, 10);
  EXPECT_EQ(shown, std::vector<std::string>{doc.objectList[1].object.picture().path});
  EXPECT_FALSE(run.pictureRun().shown());  // reset after the run
  test::printLabelToPdf(run, doc, dir, "second.pdf");
  EXPECT_EQ(shown.size(), 2u);
  const QImage page = test::rasterPage(printed.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  // The objects after the missing pictures are drawn; the pictures are not.
  EXPECT_GT(darkAt(run, page, 2000, 1000), 0.1);  // the frame's left edge
  EXPECT_EQ(darkAt(run, page, 1000, 1000), 0.0);
}

TEST(PrintPictures, PageImagesTurnKeepAspectAndLeaveTheTransparentColour) {
  QTemporaryDir dir;
  document::LabelDocument doc = emptyLabels(1);
  // A half turn of the marker read now: it lies at the bottom right.
  document::LayerEntry turned = pictureEntry(PictureSourceKind::LinkedFile, 500, 500, 1500, 1500);
  turned.object.picture().path = savedPicture(dir, "marker.png", markerImage());
  turned.object.picture().rotation = 180;
  turned.object.picture().lockAspect = 1;
  // White and red halves with white transparent, over a black rectangle.
  document::LayerEntry under = test::rectangleObject(2000, 500, 3000, 1500);
  under.object.rectangle().fillColour = 0;
  QImage halves(20, 20, QImage::Format_RGB32);
  halves.fill(Qt::white);
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 20; ++x) halves.setPixelColor(x, y, Qt::red);
  document::LayerEntry over = pictureEntry(PictureSourceKind::Embedded, 2000, 500, 3000, 1500);
  over.object.picture().pictureData = fileBytes(savedPicture(dir, "halves.png", halves));
  over.object.picture().transparentColour = 0xFFFFFF;
  doc.objectList.push_back(turned);
  doc.objectList.push_back(under);
  doc.objectList.push_back(over);
  PrintRun run;
  const ImageJobResult result = test::writeLabelImages(run, doc, dir, 24, 300);
  ASSERT_EQ(result.end, ImageJobEnd::Finished);
  const QImage page(dir.filePath("page1.bmp"));
  ASSERT_FALSE(page.isNull());
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  auto colourAt = [&](double x, double y) {
    return page.pixelColor(int((p.x + x) / 2540.0 * 300), int((p.y + y) / 2540.0 * 300));
  };
  EXPECT_EQ(colourAt(1370, 1120), QColor(Qt::black));
  EXPECT_EQ(colourAt(630, 880), QColor(Qt::white));
  EXPECT_EQ(colourAt(1000, 600), QColor(Qt::white));  // the bar above
  EXPECT_EQ(colourAt(2250, 1000), QColor(Qt::black));
  EXPECT_EQ(colourAt(2750, 1000), QColor(Qt::red));
}

TEST(PrintPictures, PageImagesReportAMissingFileOncePerRun) {
  QTemporaryDir dir;
  document::LabelDocument doc = missingPictureLabels(dir, 4);
  PrintRun run;
  CaughtPictureMessages caught(run);
  const std::vector<std::string>& shown = caught.shown;
  ASSERT_EQ(test::writeLabelImages(run, doc, dir, 1, 203).end, ImageJobEnd::Finished);
  EXPECT_EQ(shown, std::vector<std::string>{doc.objectList[1].object.picture().path});
  ASSERT_EQ(test::writeLabelImages(run, doc, dir, 1, 203).end, ImageJobEnd::Finished);
  EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace qb::print
