// The picture library page, the start window and the editor's start
// settings.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <cstdint>
#include <fstream>

#include "app/frame/main_window_names.h"
#include "app/help/about_help.h"
#include "app/help/help_window.h"
#include "app/language/translation.h"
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

// Low byte first. The cast to unsigned makes the shifts of a negative value well defined:
// -16777216 is FF000000, written as 00 00 00 FF. The braced list keeps zero bytes, where a C
// string would end at the first one.
std::string le32(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// The prefix counts bytes, not characters: block("abc") gives 03 00 00 00 61 62 63, and block("")
// is four zero bytes, so an empty text still takes its place in the file.
std::string block(const std::string& bytes) { return le32(std::int32_t(bytes.size())) + bytes; }

// A clip-art file as the library holds it: its texts, the picture object's
// type and source kind, the picture (here a PNG of one colour) and the
// transparent colour "none".
void writeClipArt(const fs::path& path, QColor colour, const char* format) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  // Binary mode writes the picture's bytes unchanged. The stream is a temporary, so it is flushed
  // and closed at the end of this statement and the file is complete when the function returns.
  std::ofstream(path, std::ios::binary)
      << block("") + block("P图片1") + le32(7) + le32(2) + block(bytes.toStdString()) + le32(-16777216);
}

// The share of a thumbnail's pixels darker than mid grey.
double darkShare(const QIcon& icon) {
  // QIcon may return a pixmap smaller than the size asked for, so the loops and the division use
  // the image's own size. An icon without a picture gives 0/0, which is NaN and fails both kinds
  // of check below: a missing thumbnail cannot pass for a blank one.
  const QImage image = icon.pixmap(app::kThumbnailSize, app::kThumbnailSize).toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return double(dark) / double(image.width() * image.height());
}

}  // namespace

class PanelsTest : public qb::apptest::FrameTest {};

TEST_F(PanelsTest, PictureLibraryCategoriesAndThumbnails) {
  // Real clip-art files in the program folder's library: each thumbnail
  // shows its picture, a file that is no clip art keeps its item, blank.
  fs::path library = fs::path(app::pictureLibraryFolder().toStdString());
  // The hidden folder must not become a category: the combo box is expected to hold two entries,
  // not three.
  for (const char* folder : {"动物", "标志", ".hidden"}) fs::create_directories(library / folder);
  writeClipArt(library / "动物" / "cat.qbm", Qt::black, "PNG");
  writeClipArt(library / "动物" / "dog.qbm", Qt::white, "BMP");
  writeClipArt(library / "标志" / "sign.qbm", Qt::black, "BMP");
  // The extension is that of a clip-art file but the content is not, so the item is listed and
  // reading its picture has to fail.
  touch(library / "标志" / "text.qbm");
  app::MainWindow window;
  // Filling the categories also lists the files of the first one: two items are expected before
  // any category has been chosen.
  app::fillPictureLibraryFolders(window);
  auto* combo = window.control<QComboBox>(qb::app::main_window::图片库目录组合框);
  auto* list = window.control<QListWidget>(qb::app::main_window::缩略图列表框);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), u("动物"));
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), u("cat.qbm"));
  EXPECT_GT(darkShare(list->item(0)->icon()), 0.95);
  EXPECT_EQ(darkShare(list->item(1)->icon()), 0.0);
  // The index is set first because the handler lists the files of whichever category is current
  // when it is called.
  combo->setCurrentIndex(1);
  app::onPictureFolderSelected(window);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), u("sign.qbm"));
  EXPECT_GT(darkShare(list->item(0)->icon()), 0.95);
  EXPECT_EQ(list->item(1)->text(), u("text.qbm"));
  EXPECT_EQ(darkShare(list->item(1)->icon()), 0.0);
  // 繁体中文 shows the category 标志 as 標誌; choosing it still finds its folder.
  app::setUpUiLanguage(1);
  app::translateWindow(&window);
  EXPECT_EQ(combo->itemText(1), u("標誌"));
  combo->setCurrentIndex(1);
  app::onPictureFolderSelected(window);
  // The language is set for the program, not for this window, so it is put back before the last
  // check; no later test then starts in the other language.
  app::setUpUiLanguage(0);
  EXPECT_EQ(list->count(), 2);
}

// No library folder is made before the call, so the filling has to accept a folder that is not
// there and leave both controls without entries.
TEST_F(PanelsTest, MissingLibraryLeavesThePageEmpty) {
  app::MainWindow window;
  app::fillPictureLibraryFolders(window);
  EXPECT_EQ(window.control<QComboBox>(qb::app::main_window::图片库目录组合框)->count(), 0);
  EXPECT_EQ(window.control<QListWidget>(qb::app::main_window::缩略图列表框)->count(), 0);
}

TEST_F(PanelsTest, StartWindowWaitsUnlessAskedNotTo) {
  int loads = 0;
  {
    // The callback counts the loads. This test runs no event loop, so the timer cannot fire, and
    // the inner scope destroys the first window before the second is made: the single load counted
    // at the end comes from the second one.
    app::StartWindow start([&loads] { ++loads; });
    start.begin();
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(start.timer().isActive());
    EXPECT_EQ(start.timer().interval(), 400);
  }
  // With this setting begin() calls the callback itself, before it returns, instead of waiting for
  // the timer.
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
  // The step is held in hundredths of a millimetre, so 100 reads as "1.00 mm".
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
  // The three rows together fix the rule. Comparing the text with "1" would refuse "1.0", and
  // taking any number but zero as yes would accept "2"; text that is no number counts as no.
  const struct {
    const char* always;
    bool edit;
    int line;
  } rows[] = {{"2", false, __LINE__}, {"1.0", true, __LINE__}, {"abc", false, __LINE__}};
  for (const auto& row : rows) {
    qb::platform::settingsFile().writeString("Edit", "Always", row.always);
    // New settings for each row, so a value read for the row before cannot carry over.
    app::EditorSettings s;
    app::readViewSettings(s);
    EXPECT_EQ(s.editAfterDrawing, row.edit) << "line " << row.line;
  }
  qb::platform::settingsFile().writeString("Move_mm", "Default", "50");
  // A 2 counts as yes for this key, though the same number counts as no for "Always" above: the
  // two switches do not share one rule.
  qb::platform::settingsFile().writeString("Pic", "read", "2");
  app::EditorSettings s;
  app::readEditingSettings(s);
  app::readViewSettings(s);
  EXPECT_EQ(app::nudgeStepText(s.nudgeStep), u("0.50 mm"));
  EXPECT_TRUE(s.picturesLinked);
}

namespace {

// Takes the place of the real desktop: it notes what was asked for, reports success and starts
// nothing. Arguments of a started program are dropped. "kcalc" is the one program it finds; other
// names give an empty path.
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
  // The desktop was installed by pointer and is a local of this test, so it is taken out before it
  // goes out of scope. What it recorded can still be read afterwards.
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
  // 70000 * 96 / 2540 is about 2645. The input is larger than 16 bits can hold; cut to 16 bits it
  // would be 4464 and give about 168.
  EXPECT_GT(qb::render::convertCanvasUnits(70000, C::LogicalToPixelsX), 2600);
}
