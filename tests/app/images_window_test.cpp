#include "app/print_windows/images_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/language/translation.h"
#include "app/print_windows/images_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/app_fixture.h"

namespace qb::app {
namespace {

using namespace print;

class NoLabels : public ImagesRunSource {
 public:
  int prepared = 0;
  bool pageHasTexture() const override { return false; }
  bool headerIsGraphicOrFile() const override { return false; }
  RunPreparation prepareRun(PageLayout&, PageCount&) override {
    ++prepared;
    return {};
  }
  void resetRun() override {}
  ImageJobResult printImages(const ImageJobOptions&, ImageJobProgress&) override { return {}; }
};

// One page of two labels; `duringLabel` runs while each label is drawn, and
// the window's cancel is asked after it, as the job asks it.
class TwoLabels : public NoLabels {
 public:
  std::function<void()> duringLabel;
  RunPreparation prepareRun(PageLayout& layout, PageCount& pages) override {
    ++prepared;
    layout.pageWidth = 200;
    layout.pageHeight = 100;
    layout.labelWidth = 10;
    layout.labelHeight = 10;
    layout.labelCount = 2;
    pages = {1, 2, 1, 2};
    return {RunPreparation::End::Prepared, {}};
  }
  ImageJobResult printImages(const ImageJobOptions&, ImageJobProgress& progress) override {
    for (int label = 0; label < 2; ++label) {
      if (duringLabel) duringLabel();
      progress.processEvents();
      if (progress.cancelled())
        return {.end = ImageJobEnd::Cancelled,
                .pages = 0,
                .failedFiles = {},
                .failureReason = {},
                .dataMessages = {}};
    }
    return {
        .end = ImageJobEnd::Finished, .pages = 1, .failedFiles = {}, .failureReason = {}, .dataMessages = {}};
  }
};

class ImagesWindowTest : public ::testing::Test {
 protected:
  template <typename W>
  W* child(platform::ControlName name) {
    W* widget = platform::findControl<W>(window_, name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // The application comes before the window.
  bool application_ = (apptest::ensureApplication(), true);
  platform::ScriptedDialogs dialogs_;
  platform::DialogsScope scope_{dialogs_};
  NoLabels source_;
  ImagesWindow window_{source_};
};

TEST_F(ImagesWindowTest, PresetsFillAndLockTheResolutionBoxes) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("打印标签图片设置"));
  auto* presets = child<QComboBox>(app::images_window::分辨率组合框);
  auto* x = child<QLineEdit>(app::images_window::分辨率编辑框1);
  auto* y = child<QLineEdit>(app::images_window::分辨率编辑框2);
  EXPECT_EQ(x->text(), "300");
  const int index = presets->findText(QStringLiteral("300 × 360"));
  ASSERT_GT(index, 0);
  emit presets->activated(index);
  EXPECT_EQ(x->text(), "300");
  EXPECT_EQ(y->text(), "360");
  EXPECT_FALSE(x->isEnabled());
  EXPECT_FALSE(y->isEnabled());
  emit presets->activated(0);
  EXPECT_TRUE(x->isEnabled());
  EXPECT_EQ(y->text(), "360");
}

TEST_F(ImagesWindowTest, TypesShowTheirExtension) {
  auto* types = child<QComboBox>(app::images_window::位深度组合框);
  auto* extension = child<QLabel>(app::images_window::标签9);
  const int expected[] = {1, 4, 8, 24, 32, kImageFormatJpeg, kImageFormatTiff};
  ASSERT_EQ(types->count(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(types->itemData(i).toInt(), expected[i]) << i;
  emit types->activated(5);
  EXPECT_EQ(extension->text(), ".jpg");
  emit types->activated(6);
  EXPECT_EQ(extension->text(), ".tif");
  emit types->activated(2);
  EXPECT_EQ(extension->text(), ".bmp");
}

TEST_F(ImagesWindowTest, FolderChooserAndRefusals) {
  // The program's one folder chooser, answered with blanks around the folder.
  dialogs_.answerFolder(QStringLiteral(" /tmp/out\u3000"));
  child<QPushButton>(app::images_window::选择目录)->click();
  ASSERT_EQ(dialogs_.folders().size(), 1u);
  EXPECT_EQ(dialogs_.folders()[0].prompt, QStringLiteral("请选择要保存的目录："));
  EXPECT_EQ(child<QLineEdit>(app::images_window::目录编辑框)->text(), "/tmp/out/");
  dialogs_.cancelFolder();
  child<QPushButton>(app::images_window::选择目录)->click();
  EXPECT_EQ(child<QLineEdit>(app::images_window::目录编辑框)->text(), "/tmp/out/");

  child<QLineEdit>(app::images_window::分辨率编辑框1)->setText("abc");
  child<QPushButton>(app::images_window::确认)->click();
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("分辨率无效！"));
  EXPECT_EQ(dialogs_.messages()[0].title, QStringLiteral("Quilbar:"));
  EXPECT_EQ(source_.prepared, 0);

  child<QLineEdit>(app::images_window::分辨率编辑框1)->setText("300");
  child<QPushButton>(app::images_window::确认)->click();
  ASSERT_EQ(dialogs_.messages().size(), 2u);
  EXPECT_EQ(dialogs_.messages()[1].text, QStringLiteral("您好，页面尺寸或标签数量无效！"));
  EXPECT_EQ(source_.prepared, 1);
}

TEST_F(ImagesWindowTest, TheChooserStartsAtTheLastFolderOfTheProgram) {
  dialogs_.answerFolder(QStringLiteral("/tmp/labels"));
  child<QPushButton>(app::images_window::选择目录)->click();
  // A second opening: the edit box starts empty, the chooser at the folder.
  ImagesWindow again(source_);
  dialogs_.cancelFolder();
  EXPECT_TRUE(platform::findControl<QLineEdit>(again, app::images_window::目录编辑框)->text().isEmpty());
  platform::findControl<QPushButton>(again, app::images_window::选择目录)->click();
  ASSERT_EQ(dialogs_.folders().size(), 2u);
  EXPECT_EQ(dialogs_.folders()[1].initialFolder, QStringLiteral("/tmp/labels/"));
}

TEST_F(ImagesWindowTest, EscapeDuringAJobStopsItAndClosesAfterwards) {
  QTemporaryDir dir;
  TwoLabels labels;
  ImagesWindow window(labels);
  platform::findControl<QLineEdit>(window, app::images_window::目录编辑框)->setText(dir.path() + "/");
  window.show();
  bool visibleAfterEscape = false;
  int drawn = 0;
  labels.duringLabel = [&] {
    if (++drawn > 1) return;
    window.reject();  // what Esc and the title bar's close do
    visibleAfterEscape = window.isVisible();
  };
  platform::findControl<QPushButton>(window, app::images_window::确认)->click();
  EXPECT_TRUE(visibleAfterEscape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.controller().running());
  for (const auto& shown : dialogs_.messages()) EXPECT_NE(shown.text, QStringLiteral("图片保存完成！"));
}

TEST_F(ImagesWindowTest, ItsMessagesFollowTheInterfaceLanguage) {
  setUpUiLanguage(1);
  child<QPushButton>(app::images_window::确认)->click();  // no folder
  setUpUiLanguage(0);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  const QString simplified = QStringLiteral("请选择要保存的目录！");
  EXPECT_NE(dialogs_.messages()[0].text, simplified);
  setUpUiLanguage(1);
  EXPECT_EQ(dialogs_.messages()[0].text, translateText(simplified));
  setUpUiLanguage(0);
}

}  // namespace
}  // namespace qb::app
