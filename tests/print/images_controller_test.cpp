#include "print/images/images_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/paths.h"
#include "platform/text.h"
#include "print/images/document_images.h"
#include "print/layout/print_count_bounds.h"
#include "support/sample_labels.h"
#include "support/small_file_system.h"

namespace qb::print {
namespace {

using platform::gbk;
using platform::MessageIcon;

// The window over a label of 8 black boxes, 2 x 2 on a sheet: its run goes
// through the print run like the program's.
class Window : public ImagesWindowHost, public ImagesRunSource {
 public:
  std::vector<std::pair<std::string, MessageIcon>> messages;
  std::vector<std::string> statuses;
  std::string count;
  bool closed = false;
  bool closedWhileRunning = false;
  int prepared = 0;
  int resets = 0;
  bool texture = false;
  bool header = false;
  int labelCount = 8;
  ImagesController* controller = nullptr;
  std::function<void()> onEvents;
  document::LabelDocument doc = test::blackBoxSheet(2, 2, 8);
  render::DesignContext design{doc};
  PrintRun run;
  DocumentImages images{run, design};

  void showStatus(const std::string& text) override { statuses.push_back(text); }
  void showCount(const std::string& text) override { count = text; }
  void message(const std::string& text, MessageIcon icon) override { messages.emplace_back(text, icon); }
  void processEvents() override {
    if (onEvents) onEvents();
  }
  void closeWindow() override {
    closed = true;
    closedWhileRunning = controller->running();
  }
  bool pageHasTexture() const override { return texture; }
  bool headerIsGraphicOrFile() const override { return header; }
  RunPreparation prepareRun(PageLayout& layout, PageCount& pages) override {
    ++prepared;
    if (labelCount <= 0) return {};
    return images.prepareRun(layout, pages);
  }
  void resetRun() override {
    ++resets;
    images.resetRun();
  }
  ImageJobResult printImages(const ImageJobOptions& options, ImageJobProgress& progress) override {
    return images.printImages(options, progress);
  }
};

class ImagesControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("qb_images_ctl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    window_.controller = &controller_;
    fields_ = {" " + platform::fromNativePath(folder_) + "/ ", " lbl ", "96", "96", false, 1};
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  size_t fileCount() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  std::filesystem::path folder_;
  Window window_;
  ImagesController controller_{window_, window_};
  ImagesWindowFields fields_;
};

TEST_F(ImagesControllerTest, RefusalsBeforeAnythingIsDrawn) {
  struct Row {
    int line;
    std::function<void(ImagesWindowFields&, Window&)> change;
    const char* message;
  } rows[] = {
      {__LINE__, [](auto& f, auto&) { f.dpiXText = "0"; }, "分辨率无效！"},
      {__LINE__, [](auto& f, auto&) { f.dpiYText = "-5"; }, "分辨率无效！"},
      {__LINE__, [](auto& f, auto&) { f.dpiXText = "abc"; }, "分辨率无效！"},
      {__LINE__, [](auto& f, auto&) { f.folder = "   "; }, "请选择要保存的目录！"},
      {__LINE__, [](auto&, auto& w) { w.texture = true; }, "您好，本功能不支持页面底纹！"},
      {__LINE__, [](auto&, auto& w) { w.header = true; }, "您好，本功能不支持页眉图形和页眉文件！"},
      {__LINE__, [](auto&, auto& w) { w.labelCount = 0; }, "您好，页面尺寸或标签数量无效！"},
  };
  for (const Row& row : rows) {
    Window window;
    ImagesController controller(window, window);
    window.controller = &controller;
    ImagesWindowFields fields = fields_;
    row.change(fields, window);
    controller.confirm(fields);
    ASSERT_EQ(window.messages.size(), 1u) << row.line;
    EXPECT_EQ(window.messages[0].first, gbk(row.message)) << row.line;
    EXPECT_EQ(window.messages[0].second, MessageIcon::Exclamation) << row.line;
    EXPECT_EQ(window.resets, 0) << row.line;
  }
  EXPECT_EQ(fileCount(), 0u);
}

// A label file from anywhere may claim more labels than a user could type:
// refused in the print's words (not as a page size), nothing drawn.
TEST_F(ImagesControllerTest, ACountBeyondItsBoundIsRefusedAsAPrintRefusesIt) {
  const CountBound& bound = countBound(CountBox::LabelQuantity);
  window_.doc.labelSettings.labelQuantity = bound.most + 1;
  controller_.confirm(fields_);
  ASSERT_EQ(window_.messages.size(), 1u);
  const std::string said = platform::gbkToUtf8(window_.messages[0].first);
  EXPECT_NE(said.find(bound.caption), std::string::npos) << said;
  EXPECT_NE(said.find(std::to_string(bound.most)), std::string::npos) << said;
  EXPECT_EQ(window_.messages[0].second, MessageIcon::Stop);
  EXPECT_EQ(window_.resets, 0);
  EXPECT_EQ(fileCount(), 0u);
}

TEST_F(ImagesControllerTest, CompletionAfterEveryImageAndSecondConfirmIgnored) {
  window_.onEvents = [&] { controller_.confirm(fields_); };  // a second OK during the job
  controller_.confirm(fields_);
  EXPECT_EQ(window_.prepared, 1);
  EXPECT_EQ(fileCount(), 2u);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "lbl1.bmp"));
  EXPECT_EQ(controller_.lastImageFolder(), platform::fromNativePath(folder_) + "/");
  ASSERT_EQ(window_.messages.size(), 1u);
  EXPECT_EQ(window_.messages[0].first, gbk("图片保存完成！"));
  EXPECT_EQ(window_.messages[0].second, MessageIcon::Information);
  EXPECT_EQ(window_.resets, 1);
  EXPECT_FALSE(window_.closed);
}

TEST_F(ImagesControllerTest, CancelClosesOnlyAfterTheJobReturned) {
  // Cancelled once the first page is written, while the second is drawn.
  window_.onEvents = [&] {
    if (window_.count == "1") controller_.cancel();
  };
  controller_.confirm(fields_);
  EXPECT_TRUE(window_.closed);
  EXPECT_FALSE(window_.closedWhileRunning);
  EXPECT_EQ(window_.resets, 1);
  EXPECT_EQ(fileCount(), 1u);  // the page in progress is not written
  EXPECT_TRUE(window_.messages.empty());
  EXPECT_FALSE(controller_.running());
}

TEST_F(ImagesControllerTest, FailedWritesAndOversizedPagesAreReported) {
  fields_.folder = platform::fromNativePath(folder_) + "/missing/";
  controller_.confirm(fields_);
  ASSERT_EQ(window_.messages.size(), 1u);
  EXPECT_EQ(window_.messages[0].second, MessageIcon::Stop);
  EXPECT_EQ(window_.messages[0].first.rfind(gbk("图片保存失败："), 0), 0u);
  EXPECT_TRUE(window_.count.empty()) << "the counter is emptied";

  window_.messages.clear();
  fields_.dpiXText = fields_.dpiYText = "90000";
  controller_.confirm(fields_);
  ASSERT_EQ(window_.messages.size(), 1u);
  EXPECT_EQ(window_.messages[0].first, gbk("分辨率过高，页面图片无法生成！"));
}

// A page that cannot be written says why, and leaves no partial file: a
// folder that is not there and a disk with no room left.
TEST_F(ImagesControllerTest, FailedWritesSayWhy) {
  ::qb::test::SmallFileSystem disk(1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  ASSERT_TRUE(disk.fillLeaving(0));
  const struct {
    const char* name;
    std::filesystem::path folder;
    const char* reason;
  } cases[] = {
      {"no such folder", folder_ / "missing", "文件夹不存在"},
      {"a full disk", disk.root(), "磁盘空间不足"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window_.messages.clear();
    fields_.folder = platform::fromNativePath(c.folder) + "/";
    controller_.confirm(fields_);
    ASSERT_EQ(window_.messages.size(), 1u);
    EXPECT_EQ(window_.messages[0].second, MessageIcon::Stop);
    const std::string& shown = window_.messages[0].first;
    EXPECT_EQ(shown.rfind(gbk("图片保存失败："), 0), 0u);
    EXPECT_NE(shown.find(gbk(c.reason)), std::string::npos) << platform::gbkToUtf8(shown);
  }
  for (const auto& entry : std::filesystem::directory_iterator(disk.root()))
    EXPECT_EQ(entry.path().filename(), "filler") << entry.path();
}

TEST_F(ImagesControllerTest, CancelWhenIdleClosesAtOnce) {
  controller_.cancel();
  EXPECT_TRUE(window_.closed);
}

}  // namespace
}  // namespace qb::print
