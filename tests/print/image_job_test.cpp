#include "print/images/image_job.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>

#include "platform/paths.h"
#include "print/images/document_images.h"
#include "print/run/print_run.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

class FakeProgress : public ImageJobProgress {
 public:
  std::int64_t cancelAfterPage = 0;
  std::vector<std::int64_t> written;
  void processEvents() override {}
  bool cancelled() const override {
    return cancelAfterPage != 0 && std::int64_t(written.size()) >= cancelAfterPage;
  }
  void pageWritten(std::int64_t counter) override { written.push_back(counter); }
};

using test::blackBoxSheet;

class ImageJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("qb_image_job_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    options_.folder = platform::fromNativePath(folder_) + "/";
    options_.prefix = "p";
    options_.dpiX = options_.dpiY = 96;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  void emptyFolder() {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ImageJobResult runJob(document::LabelDocument& doc) {
    render::DesignContext design{doc};
    PrintRun run;
    DocumentImages images(run, design);
    PageLayout layout;
    PageCount count;
    EXPECT_TRUE(images.prepareRun(layout, count).prepared());
    const ImageJobResult result = images.printImages(options_, progress_);
    images.resetRun();
    return result;
  }
  // Whether slot `slot` (fill order) of page image `name` holds a label.
  bool black(const std::string& name, int across, int slot) const {
    const QImage page(QString::fromStdString((folder_ / name).string()));
    const int x = (slot % across) * 189 + 90, y = (slot / across) * 113 + 56;  // 50 x 30 mm at 96 dpi
    return !page.isNull() && page.pixel(x, y) == qRgb(0, 0, 0);
  }

  std::filesystem::path folder_;
  ImageJobOptions options_;
  FakeProgress progress_;
};

TEST_F(ImageJobTest, PartlyFilledLastPageIsWrittenAfterTheLoop) {
  document::LabelDocument doc = blackBoxSheet(2, 5, 25);
  const ImageJobResult result = runJob(doc);
  EXPECT_EQ(result.end, ImageJobEnd::Finished);
  EXPECT_EQ(result.pages, 3);
  EXPECT_EQ(result.labelsDrawn, 25);
  EXPECT_EQ(files(), (std::vector<std::string>{"p1.bmp", "p2.bmp", "p3.bmp"}));
  EXPECT_EQ(progress_.written, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_TRUE(black("p2.bmp", 2, 9));
  EXPECT_TRUE(black("p3.bmp", 2, 4));
  EXPECT_FALSE(black("p3.bmp", 2, 5));
  EXPECT_TRUE(result.failedFiles.empty());
}

TEST_F(ImageJobTest, LeadingEmptySlotsAndPixelProbes) {
  document::LabelDocument doc = blackBoxSheet(2, 2, 3, 3);
  options_.formatCode = 24;
  EXPECT_EQ(runJob(doc).pages, 2);
  // Slots 3 and 4 of the first page hold labels: the bottom row is black,
  // the top row white.
  const QImage first(QString::fromStdString((folder_ / "p1.bmp").string()));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.width(), 378);  // 100 mm at 96 dpi
  EXPECT_EQ(first.pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(first.pixel(10, first.height() - 10), qRgb(0, 0, 0));
  EXPECT_EQ(first.pixel(first.width() - 10, first.height() - 10), qRgb(0, 0, 0));
  // The second page holds one label in its first slot, cleared of page one.
  const QImage second(QString::fromStdString((folder_ / "p2.bmp").string()));
  EXPECT_EQ(second.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(second.pixel(second.width() - 10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(second.pixel(10, second.height() - 10), qRgb(255, 255, 255));
}

TEST_F(ImageJobTest, PaddingWidthComesFromTheSlotTotal) {
  document::LabelDocument copies = blackBoxSheet(2, 5, 2);
  copies.labelSettings.quantity.copiesPerLabel = 60;
  options_.zeroPad = true;
  const ImageJobResult copied = runJob(copies);
  EXPECT_EQ(copied.pages, 12);
  EXPECT_EQ(copied.labelsDrawn, 120) << "two labels of 60 copies each";
  const auto names = files();
  EXPECT_EQ(names.size(), 12u);
  EXPECT_TRUE(std::count(names.begin(), names.end(), "p9.bmp"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "p12.bmp"));
  emptyFolder();
  document::LabelDocument many = blackBoxSheet(2, 5, 120);
  EXPECT_EQ(runJob(many).pages, 12);
  EXPECT_EQ(files().front(), "p001.bmp");
  EXPECT_EQ(files().back(), "p012.bmp");
}

TEST_F(ImageJobTest, CancelsAndFailedWrites) {
  document::LabelDocument doc = blackBoxSheet(2, 2, 10);
  progress_.cancelAfterPage = 1;
  ImageJobResult result = runJob(doc);
  EXPECT_EQ(result.end, ImageJobEnd::Cancelled);
  EXPECT_EQ(files(), (std::vector<std::string>{"p1.bmp"}));  // the page in progress is dropped

  emptyFolder();
  progress_ = {};
  options_.folder += "missing/";
  result = runJob(doc);
  EXPECT_EQ(result.end, ImageJobEnd::Finished);
  EXPECT_EQ(result.failedFiles.size(), 3u);
  EXPECT_FALSE(result.failureReason.empty());
}

TEST_F(ImageJobTest, FilteredPagesAndRefusedSizes) {
  document::LabelDocument doc = blackBoxSheet(2, 2, 10);
  options_.filterPages = true;
  options_.pageList = {2};
  EXPECT_EQ(runJob(doc).pages, 1);
  EXPECT_EQ(files(), (std::vector<std::string>{"p1.bmp"}));
  for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(black("p1.bmp", 2, slot)) << slot;

  options_.filterPages = false;
  options_.dpiX = options_.dpiY = 100000;
  EXPECT_EQ(runJob(doc).end, ImageJobEnd::PageTooLarge);
}

ImageJobOptions dpi300x360() {
  ImageJobOptions options;
  options.dpiX = 300;
  options.dpiY = 360;
  return options;
}

TEST(ImageJobPageSize, TurnedSheetAndLabelPrinter) {
  PageLayout layout;
  layout.pageWidth = 2100;
  layout.pageHeight = 2970;
  layout.orientation = 1;
  const PageImageRequest turned = pageImageRequest(layout, dpi300x360());
  EXPECT_DOUBLE_EQ(turned.widthMm, 297);
  EXPECT_DOUBLE_EQ(turned.heightMm, 210);
  EXPECT_EQ(turned.dpiX, 300);
  layout.labelPrinter = true;
  layout.labelWidth = 60;
  layout.labelHeight = 40;
  const PageImageRequest roll = pageImageRequest(layout, {});
  EXPECT_DOUBLE_EQ(roll.widthMm, 60);
  EXPECT_DOUBLE_EQ(roll.heightMm, 40);
}

}  // namespace
}  // namespace qb::print
