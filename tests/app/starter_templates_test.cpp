// The template library after an install: the program folder the build lays
// out holds the starter set (A4 sheets, thermal rolls), each in its
// category; 新建标签's 从模板打开 page of the started designer lists them,
// previews the chosen one with its label and paper size, and its OK makes
// the label of that sheet. The shipped files are what the program makes of
// the starter table today.
#include "newlabel/starter_templates.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <iterator>

#include "app/label/recent_files.h"
#include "file/label_file_reader.h"
#include "newlabel/new_label_window_names.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace names = newlabel::new_label_window;
namespace fs = std::filesystem;
QString u(const char* s) { return QString::fromUtf8(s); }

void clickTab(QTabWidget* tabs, const QString& caption) {
  QTabBar* bar = tabs->tabBar();
  for (int i = 0; i < bar->count(); ++i)
    if (bar->tabText(i) == caption) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QTreeWidgetItem* categoryItem(QTreeWidget* tree, const QString& caption) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->text(0) == caption) return *it;
  return nullptr;
}

class StarterTemplatesTest : public StartedProgramTest {
 protected:
  ProgramStart start() override {
    return {
        {}, [this](QWidget& window) {
          clickTab(platform::findControl<QTabWidget>(window, names::高级选择夹), u("从模板打开"));
          auto* tree = platform::findControl<QTreeWidget>(window, names::树型框1);
          auto* list = platform::findControl<QListWidget>(window, names::模板列表框);
          ASSERT_NE(tree, nullptr);
          for (const char* category : {"A4 标签纸", "热敏标签纸"}) {
            QTreeWidgetItem* item = categoryItem(tree, u(category));
            ASSERT_NE(item, nullptr) << category;
            const QRect at = tree->visualItemRect(item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at.center());
            listed[category] = list->count();
          }
          QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                            tree->visualItemRect(categoryItem(tree, u("A4 标签纸"))).center());
          const QList<QListWidgetItem*> found = list->findItems(u("A4 3x7 63.5x38.1mm"), Qt::MatchExactly);
          ASSERT_EQ(found.size(), 1);
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
          info = platform::findControl<QLabel>(window, names::标签信息标签)->text();
          const QImage preview = platform::findControl<QWidget>(window, names::画板1)->grab().toImage();
          for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x) drawn += qGray(preview.pixel(x, y)) < 240 ? 1 : 0;
        }};
  }
  std::map<std::string, int> listed;
  QString info;
  int drawn = 0;
};

TEST_F(StarterTemplatesTest, TheNewLabelWindowListsPreviewsAndOpensThem) {
  EXPECT_EQ(listed["A4 标签纸"], 5);
  EXPECT_EQ(listed["热敏标签纸"], 5);
  EXPECT_TRUE(info.contains(u("63.50mm × 38.10mm"))) << info.toStdString();
  EXPECT_TRUE(info.contains(u("210.00mm × 297.00mm"))) << info.toStdString();
  EXPECT_GT(drawn, 50) << "the preview shows the sheet's labels";
  // OK opened the template as the label.
  EXPECT_FLOAT_EQ(doc().labelPage.width, 63.5f);
  EXPECT_FLOAT_EQ(doc().labelPage.height, 38.1f);
  EXPECT_EQ(doc().labelSettings.columns, 3);
  EXPECT_EQ(doc().labelSettings.rows, 7);
}

// A template is where a new label starts: it opens untitled and stays out of
// the recent-file list, and 保存 of the label drawn on it asks for a name,
// leaving the library's file as it was.
TEST_F(StarterTemplatesTest, ATemplateOpensAsAnUntitledLabelThatSavesElsewhere) {
  const fs::path library =
      program->folder() / "Template" / fs::u8path("A4 标签纸") / fs::u8path("A4 3x7 63.5x38.1mm.qbx");
  const std::string before = readBytes(library);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(window().windowTitle(), u("Quilbar 通用条码标签设计系统"));
  EXPECT_EQ(doc().currentFilePath, "");
  EXPECT_TRUE(app::readRecentFiles().empty());

  chooseTool(static_cast<int>(document::ObjectType::Rectangle));
  drag(at(500, 500), at(2500, 2000));
  ASSERT_EQ(objects(), 1);
  const fs::path mine = program->home() / "shelf.qbx";
  dialogs().answerFile(platform::toQString(platform::fromNativePath(mine)));
  runMenu(window(), "保存(&S)");

  ASSERT_EQ(dialogs().files().size(), 1u) << "保存 of an untitled label asks for a name";
  EXPECT_TRUE(dialogs().files()[0].save);
  EXPECT_EQ(readBytes(library), before) << "the library's template is untouched";
  document::LabelDocument saved;
  std::string savedPath = platform::fromNativePath(mine);
  ASSERT_TRUE(file::openLabelFile(savedPath, saved, {}).opened);
  EXPECT_EQ(saved.objectList.size(), 1u);
  EXPECT_FLOAT_EQ(saved.labelPage.width, 63.5f);
  EXPECT_EQ(doc().currentFilePath, platform::fromNativePath(mine));
  EXPECT_EQ(app::readRecentFiles(), std::vector<std::string>{platform::fromNativePath(mine)});
}

// Every shipped template reads back as the program makes it from the table.
TEST_F(StarterTemplatesTest, TheShippedFilesAreWhatTheTableMakes) {
  for (const newlabel::StarterTemplate& entry : newlabel::starterTemplates()) {
    SCOPED_TRACE(entry.name);
    const fs::path file = program->folder() / "Template" / fs::u8path(entry.category) /
                          fs::u8path(std::string(entry.name) + ".qbx");
    std::string path = platform::fromNativePath(file);
    document::LabelDocument read;
    ASSERT_TRUE(file::openLabelFile(path, read, {}).opened);
    const document::LabelDocument made = newlabel::starterLabel(entry);
    const document::LabelSettings& a = read.labelSettings;
    const document::LabelSettings& b = made.labelSettings;
    EXPECT_EQ(a.printerKind, b.printerKind);
    EXPECT_EQ(a.columns, b.columns);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.autoFit, b.autoFit);
    EXPECT_FLOAT_EQ(a.paperWidth, b.paperWidth);
    EXPECT_FLOAT_EQ(a.paperHeight, b.paperHeight);
    EXPECT_FLOAT_EQ(a.horizontalGap, b.horizontalGap);
    EXPECT_FLOAT_EQ(a.verticalGap, b.verticalGap);
    EXPECT_FLOAT_EQ(a.leftMargin, b.leftMargin);
    EXPECT_FLOAT_EQ(a.topMargin, b.topMargin);
    EXPECT_EQ(read.labelPage, made.labelPage);
    EXPECT_TRUE(read.objectList.empty());
  }
}

}  // namespace
}  // namespace qb::apptest
