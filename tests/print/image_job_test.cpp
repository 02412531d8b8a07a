#include "print/image_job.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/paths.h"
#include "render/barcode/output_units.h"

namespace qb::print {
namespace {

// A run whose labels are black boxes of the label size and whose data rows
// give a fixed copy count; it can stop at a chosen label.
class FakeRun : public ImageJobRun {
 public:
  int copies = 1;
  std::int64_t stopAtLabel = 0;
  std::int64_t currentLabel = 0;
  std::vector<SlotPosition> drawn;
  std::vector<int> markedPages;
  int cutLinePasses = 0;
  float labelWidth = 50;
  float labelHeight = 30;

  std::optional<int> copiesForLabel(std::int64_t) override { return copies; }
  void readLabelRow(std::int64_t labelNumber) override { currentLabel = labelNumber; }
  bool renderLabel(render::RasterSurface& page, const SlotPosition& slot, int, int, bool) override {
    if (currentLabel == stopAtLabel) return false;
    drawn.push_back(slot);
    render::DrawStyle black;
    black.penStyle = 0;
    black.filled = true;
    black.fillColor = 0;
    page.applyDrawStyle(black);
    const render::OutputResolution& r = page.outputResolution();
    page.fillRect(render::toOutputPixels(r, slot.x), render::toOutputPixels(r, slot.y),
                  render::toOutputPixels(r, slot.x + labelWidth * 100),
                  render::toOutputPixels(r, slot.y + labelHeight * 100));
    return true;
  }
  void drawPageMarks(render::RasterSurface&, int pageNumber) override { markedPages.push_back(pageNumber); }
  void drawCutLines(render::RasterSurface&) override { ++cutLinePasses; }
};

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

  // A sheet of across x down labels of 50 x 30 mm without gaps or margins.
  void sheet(int across, int down, int labels, int startSlot = 1) {
    layout_.pageWidth = across * 500.0f;
    layout_.pageHeight = down * 300.0f;
    layout_.labelWidth = 50;
    layout_.labelHeight = 30;
    layout_.labelCount = labels;
    layout_.startSlot = startSlot;
    count_ = {1, across, down, labels};
  }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  ImageJobResult runJob() { return printPagesToImages(layout_, count_, options_, run_, progress_); }

  std::filesystem::path folder_;
  PageLayout layout_;
  PageCount count_;
  ImageJobOptions options_;
  FakeRun run_;
  FakeProgress progress_;
};

TEST_F(ImageJobTest, PartlyFilledLastPageIsWrittenAfterTheLoop) {
  sheet(2, 5, 25);
  const ImageJobResult result = runJob();
  EXPECT_EQ(result.end, ImageJobEnd::Finished);
  EXPECT_EQ(result.pages, 3);
  EXPECT_EQ(files(), (std::vector<std::string>{"p1.bmp", "p2.bmp", "p3.bmp"}));
  EXPECT_EQ(run_.drawn.size(), 25u);
  EXPECT_EQ(run_.markedPages, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(run_.cutLinePasses, 3);
  EXPECT_TRUE(result.failedFiles.empty());
}

TEST_F(ImageJobTest, LeadingEmptySlotsAndPixelProbes) {
  sheet(2, 2, 3, 3);
  options_.formatCode = 24;
  EXPECT_EQ(runJob().pages, 2);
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
  sheet(2, 5, 2);
  options_.zeroPad = true;
  run_.copies = 60;
  EXPECT_EQ(runJob().pages, 12);
  const auto names = files();
  EXPECT_EQ(names.size(), 12u);
  EXPECT_TRUE(std::count(names.begin(), names.end(), "p9.bmp"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "p12.bmp"));
  sheet(2, 5, 120);
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  run_.copies = 1;
  EXPECT_EQ(runJob().pages, 12);
  EXPECT_EQ(files().front(), "p001.bmp");
  EXPECT_EQ(files().back(), "p012.bmp");
}

TEST_F(ImageJobTest, StopsCancelsAndFailures) {
  sheet(2, 2, 10);
  run_.stopAtLabel = 6;
  ImageJobResult result = runJob();
  EXPECT_EQ(result.end, ImageJobEnd::Stopped);
  EXPECT_EQ(files(), (std::vector<std::string>{"p1.bmp"}));  // page two is left unwritten

  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  run_.stopAtLabel = 0;
  progress_.written.clear();
  progress_.cancelAfterPage = 1;
  result = runJob();
  EXPECT_EQ(result.end, ImageJobEnd::Cancelled);
  EXPECT_EQ(files(), (std::vector<std::string>{"p1.bmp"}));

  // A label that stops while the window has cancelled is the cancel, not a
  // data failure.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  progress_ = {};
  progress_.cancelAfterPage = 1;
  run_.stopAtLabel = 6;
  EXPECT_EQ(runJob().end, ImageJobEnd::Cancelled);
  run_.stopAtLabel = 0;

  progress_ = {};
  options_.folder += "missing/";
  result = runJob();
  EXPECT_EQ(result.end, ImageJobEnd::Finished);
  EXPECT_EQ(result.failedFiles.size(), 3u);
}

TEST_F(ImageJobTest, FilteredPagesAndRefusedSizes) {
  sheet(2, 2, 10);
  options_.filterPages = true;
  options_.pageList = {2};
  EXPECT_EQ(runJob().pages, 1);
  EXPECT_EQ(files(), (std::vector<std::string>{"p1.bmp"}));
  EXPECT_EQ(run_.drawn.size(), 4u);

  options_.filterPages = false;
  options_.dpiX = options_.dpiY = 100000;
  EXPECT_EQ(runJob().end, ImageJobEnd::PageTooLarge);
  count_.pages = 0;
  EXPECT_EQ(runJob().end, ImageJobEnd::NoPages);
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
