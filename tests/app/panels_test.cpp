// The picture library page, the start window and the editor's start
// settings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <fstream>

#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/help/about_help.h"
#include "app/help/help_window.h"
#include "app/settings/editor_settings.h"
#include "app/shell/main_window.h"
#include "app/shell/picture_library_panel.h"
#include "app/shell/start_window.h"
#include "platform/ini.h"
#include "platform/ui/desktop.h"
#include "render/canvas/canvas_units.h"
#include "support/app_fixture.h"

namespace app = qb::app;
namespace fs = std::filesystem;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

void touch(const fs::path& path) { std::ofstream(path) << "not a clip-art file"; }

}  // namespace

class PanelsTest : public qb::apptest::FrameTest {};

TEST_F(PanelsTest, PictureLibraryCategoriesAndThumbnails) {
  fs::path library = fs::path(app::pictureLibraryFolder().toStdString());
  for (const char* folder : {"动物", "标志", ".hidden"}) fs::create_directories(library / folder);
  touch(library / "动物" / "cat.qbm");
  touch(library / "动物" / "dog.qbm");
  touch(library / "标志" / "sign.qbm");
  int reads = 0;
  app::services().readClipArtFile = [&reads](const std::string&) {
    ++reads;
    return std::string();
  };
  app::MainWindow window;
  app::fillPictureLibraryFolders(window);
  auto* combo = window.control<QComboBox>(qb::app::main_window::图片库目录组合框);
  auto* list = window.control<QListWidget>(qb::app::main_window::缩略图列表框);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), u("动物"));
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), u("cat.qbm"));
  EXPECT_EQ(reads, 2);
  combo->setCurrentIndex(1);
  app::onPictureFolderSelected(window);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), u("sign.qbm"));
  app::services().readClipArtFile = nullptr;
}

TEST_F(PanelsTest, MissingLibraryLeavesThePageEmpty) {
  app::MainWindow window;
  app::fillPictureLibraryFolders(window);
  EXPECT_EQ(window.control<QComboBox>(qb::app::main_window::图片库目录组合框)->count(), 0);
  EXPECT_EQ(window.control<QListWidget>(qb::app::main_window::缩略图列表框)->count(), 0);
}

TEST_F(PanelsTest, StartWindowWaitsUnlessAskedNotTo) {
  int loads = 0;
  {
    app::StartWindow start([&loads] { ++loads; });
    start.begin();
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(start.timer().isActive());
    EXPECT_EQ(start.timer().interval(), 400);
  }
  qb::platform::settingsFile().writeString("Open", "Start screen", "1");
  app::StartWindow start([&loads] { ++loads; });
  start.begin();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(app::StartWindow::versionText(), u("版本: 9.0.V190312"));
}

TEST_F(PanelsTest, EditorSettingsFromAnEmptyFile) {
  app::EditorSettings s;
  app::readEditingSettings(s);
  app::readViewSettings(s);
  EXPECT_EQ(s.nudgeStep, 100.0f);
  EXPECT_EQ(app::nudgeStepText(s.nudgeStep), u("1.00 mm"));
  EXPECT_EQ(s.guidePen, (app::GuidePen{3, 8388736}));
  EXPECT_EQ(s.boundFieldDisplay, 2);
  EXPECT_EQ(s.canvasBackground, 11505518u);
  EXPECT_EQ(s.undoDepth, 10);
  EXPECT_FALSE(s.picturesLinked);
  EXPECT_TRUE(s.editAfterDrawing);
  EXPECT_EQ(s.assistLineStyle, 1);
}

TEST_F(PanelsTest, EditorSettingsReadAsNumbers) {
  const struct {
    const char* always;
    bool edit;
    int line;
  } rows[] = {{"2", false, __LINE__}, {"1.0", true, __LINE__}, {"abc", false, __LINE__}};
  for (const auto& row : rows) {
    qb::platform::settingsFile().writeString("Edit", "Always", row.always);
    app::EditorSettings s;
    app::readViewSettings(s);
    EXPECT_EQ(s.editAfterDrawing, row.edit) << "line " << row.line;
  }
  qb::platform::settingsFile().writeString("Move_mm", "Default", "50");
  qb::platform::settingsFile().writeString("Pic", "read", "2");
  app::EditorSettings s;
  app::readEditingSettings(s);
  app::readViewSettings(s);
  EXPECT_EQ(app::nudgeStepText(s.nudgeStep), u("0.50 mm"));
  EXPECT_TRUE(s.picturesLinked);
}

namespace {

class RecordingDesktop : public qb::platform::Desktop {
 public:
  bool openUrl(const QString& url) override {
    opened << url;
    return true;
  }
  bool startDetached(const QString& program, const QStringList&) override {
    started << program;
    return true;
  }
  QString findProgram(const QString& name) override { return name == "kcalc" ? "/usr/bin/kcalc" : QString(); }
  QStringList opened, started;
};

}  // namespace

TEST_F(PanelsTest, HelpStaysInTheProgramAndTheCalculatorGoesToTheDesktop) {
  RecordingDesktop desktop;
  qb::platform::installDesktop(&desktop);
  app::openHelpTopic("/jqcz/6.htm");
  app::openHelp();
  EXPECT_TRUE(app::calculatorAvailable());
  app::runCalculator();
  qb::platform::installDesktop(nullptr);
  app::closeHelpWindow();
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_EQ(desktop.started, QStringList{"/usr/bin/kcalc"});
}

TEST(CanvasUnits, MetricUnitsOnTheReferenceScreen) {
  using C = qb::render::CanvasConversion;
  EXPECT_EQ(qb::render::convertCanvasUnits(2540, C::LogicalToPixelsX), 96);
  EXPECT_EQ(qb::render::convertCanvasUnits(2540, C::LogicalToPixelsY), 96);
  EXPECT_EQ(qb::render::convertCanvasUnits(96, C::PixelsToLogicalX), 2540);
  EXPECT_GT(qb::render::convertCanvasUnits(70000, C::LogicalToPixelsX), 2600);
}
