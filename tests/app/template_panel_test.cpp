// The main window's page "模板" driven through its controls: the tree filled
// when the page is shown, its pop-up menu, the folder commands, saving the
// label as a template, opening a template and the preview, with a
// template library of the test's own in the program folder and the dialogs
// answered from a script.
#include "app/templates/template_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/canvas/canvas_context_menus.h"
#include "app/frame/designer.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/label/recent_files.h"
#include "app/templates/template_panel_names.h"
#include "editor/canvas/canvas_editor.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "newlabel/preview_canvas.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/canvas_window.h"
#include "support/label_file_window.h"
#include "support/read_only_folder.h"

namespace app = qb::app;
namespace document = qb::document;
namespace fs = std::filesystem;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class TemplatePanelTest : public qb::apptest::CanvasWindowTest {
 protected:
  void SetUp() override {
    CanvasWindowTest::SetUp();
    ASSERT_TRUE(userHome.isValid());
    ::setenv("XDG_DATA_HOME", userHome.path().toUtf8().constData(), 1);
    library = folder / "Template";
    tree = qb::apptest::namedChild<QTreeWidget>(*window, qb::app::template_panel::模板树型框);
  }

  // A template of the given size in the library, named in UTF-8 below it:
  // a box and a circle on a white page.
  std::string writeTemplate(const char* place, float width = 60, float height = 40,
                            const std::string& password = {}, const fs::path& base = {}) {
    document::LabelDocument label = qb::apptest::whiteLabel();
    label.labelPage.width = width;
    label.labelPage.height = height;
    label.labelPage.texture = 1;  // plain: the background colour alone
    label.designHeader.password = password;
    label.documentOpen = 1;
    label.objectList = {qb::apptest::outlinedObject(document::ObjectType::Rectangle, {300, 300},
                                                    {width * 60, height * 70}, "矩形1"),
                        qb::apptest::outlinedObject(document::ObjectType::Circle, {width * 40, 500},
                                                    {width * 90, height * 90}, "圆形1")};
    const fs::path file = (base.empty() ? library : base) / place;
    fs::create_directories(file.parent_path());
    const std::string path = qb::platform::fromNativePath(file);
    EXPECT_TRUE(qb::file::saveLabelFile(path, label));
    return path;
  }
  static std::string model(const fs::path& path) { return qb::platform::fromNativePath(path); }

  // The user brings the page "模板" to the front.
  void showTemplatePage() {
    auto* panel = qb::apptest::namedChild<QTabWidget>(*window, qb::app::main_window::总选择夹);
    int page = -1;
    for (int i = 0; i < panel->count(); ++i)
      if (panel->tabText(i) == u("模板")) page = i;
    ASSERT_GE(page, 0);
    if (panel->currentIndex() == page) panel->setCurrentIndex(0);
    QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(page).center());
    QApplication::processEvents();
    ASSERT_EQ(panel->currentIndex(), page);
  }
  QTreeWidgetItem* item(const char* caption) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->text(0) == u(caption)) return *it;
    return nullptr;
  }
  QStringList captions() {
    QStringList all;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) all << (*it)->text(0);
    return all;
  }
  // A click on the item, as the user selects it.
  void select(const char* caption) {
    QTreeWidgetItem* found = item(caption);
    ASSERT_NE(found, nullptr) << caption;
    for (QTreeWidgetItem* above = found->parent(); above; above = above->parent()) above->setExpanded(true);
    tree->scrollToItem(found);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found).center());
    ASSERT_EQ(tree->currentItem(), found);
  }
  void doubleClick(const char* caption) {
    select(caption);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item(caption)).center());
  }
  void runMenuItem(const char* caption) {
    QMenu* menu = app::popupMenu(*window, "模板");
    ASSERT_NE(menu, nullptr);
    QAction* action = app::menuItem(*menu, caption);
    ASSERT_NE(action, nullptr) << caption;
    ASSERT_TRUE(action->isEnabled()) << caption;
    action->trigger();
    QApplication::processEvents();
  }
  QStringList messageTexts() {
    const std::vector<QString> texts = dialogs.messageTexts();
    return QStringList(texts.begin(), texts.end());
  }
  QString selectedCaption() { return tree->currentItem() ? tree->currentItem()->text(0) : QString(); }
  QImage preview() {
    return qb::platform::findControl<qb::newlabel::PreviewCanvas>(*window, qb::app::template_panel::模板画板1)
        ->shownImage();
  }
  // A label with unsaved changes, a selection, guides and undo steps.
  void openEditedLabel() {
    document::LabelDocument label = qb::apptest::whiteLabel();
    label.objectList = {
        qb::apptest::outlinedObject(document::ObjectType::Rectangle, {500, 500}, {3000, 2000}, "矩形1"),
        qb::apptest::outlinedObject(document::ObjectType::Line, {500, 2500}, {6000, 2500}, "直线1")};
    openLabel(label, "open.qbx");
    doc().selection = {1, 2};
    doc().guideLines.push_back({1, 2500.0f});
    doc().labelPage.width = 80;
    app::takeFrameSnapshot();
  }

  QTemporaryDir userHome;
  fs::path library;
  QTreeWidget* tree = nullptr;
};

}  // namespace

TEST_F(TemplatePanelTest, ShowingThePageFillsTheTreeAndTheRightButtonOpensItsMenu) {
  writeTemplate("_画条码图形/ean.qbx");
  writeTemplate("盒子/a.qbx");
  fs::create_directories(library / "_画基本图形");
  EXPECT_EQ(tree->topLevelItemCount(), 0) << "filled when shown, not before";
  showTemplatePage();
  EXPECT_EQ(captions(), (QStringList{u("全部标签模板"), u("_画基本图形"), u("_画条码图形"), u("ean.qbx"),
                                     u("盒子"), u("a.qbx")}));
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  EXPECT_FALSE(item("盒子")->isExpanded());
  // The pop-up "模板": its items in order with the separator, all enabled.
  QMenu* menu = app::popupMenu(*window, "模板");
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  for (QAction* a : menu->actions()) {
    entries << (a->isSeparator() ? u("-") : a->text());
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  }
  EXPECT_EQ(entries, (QStringList{u("打开标签模板"), u("保存标签为模板"), u("-"), u("更改名称"),
                                  u("创建目录"), u("删除")}));
  const auto rightClick = [&](const char* caption) {
    const QPoint at = tree->visualItemRect(item(caption)).center();
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    QApplication::processEvents();
  };
  rightClick("盒子");
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  // A tree of the root alone offers no menu.
  fs::remove_all(library);
  app::fillTemplateTree(*window);
  EXPECT_EQ(captions(), QStringList{u("全部标签模板")});
  tree->setCurrentItem(tree->topLevelItem(0));
  rightClick("全部标签模板");
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(TemplatePanelTest, CreatingAFolder) {
  const std::string shelf = writeTemplate("_画条码图形/盒子/shelf.qbx");
  fs::create_directories(library / "_画基本图形");
  showTemplatePage();
  // The root selected: into the library, listed after the categories, selected.
  select("全部标签模板");
  dialogs.answerInput(u("新目录"));
  runMenuItem("创建目录");
  ASSERT_EQ(dialogs.inputs().size(), 1u);
  EXPECT_EQ(dialogs.inputs()[0].prompt, u("请输入要创建的目录名:"));
  EXPECT_EQ(dialogs.inputs()[0].title, u("Quilbar:"));
  EXPECT_TRUE(dialogs.inputs()[0].defaultText.isEmpty());
  EXPECT_TRUE(fs::is_directory(library / "新目录"));
  EXPECT_EQ(captions().indexOf(u("新目录")), 5);
  EXPECT_EQ(selectedCaption(), u("新目录"));
  // A template selected: beside it.
  select("shelf.qbx");
  dialogs.answerInput(u("旁边"));
  runMenuItem("创建目录");
  EXPECT_TRUE(fs::is_directory(library / "_画条码图形" / "盒子" / "旁边"));
  EXPECT_EQ(selectedCaption(), u("旁边"));
  EXPECT_TRUE(dialogs.messages().empty());
  // An existing name fails and the tree stays as it was; blanks do nothing.
  select("盒子");
  QTreeWidgetItem* before = tree->currentItem();
  dialogs.answerInput(u("旁边"));
  runMenuItem("创建目录");
  EXPECT_EQ(messageTexts(), QStringList{u("创建目录失败！")});
  EXPECT_EQ(tree->currentItem(), before) << "not refilled";
  dialogs.answerInput(u(" 　 "));
  runMenuItem("创建目录");
  dialogs.cancelInput();
  runMenuItem("创建目录");
  EXPECT_EQ(dialogs.messages().size(), 1u);
  // A name that would leave its folder is refused like a name the disk refuses.
  dialogs.answerInput(u("../外面"));
  runMenuItem("创建目录");
  EXPECT_FALSE(fs::exists(library / "_画条码图形" / "外面"));
  EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(TemplatePanelTest, RenamingKeepsItemsInTheirFolder) {
  const std::string shelf = writeTemplate("盒子/shelf.qbx", 61);
  const std::string other = writeTemplate("盒子/other.qbx", 72);
  writeTemplate("盒子/caps.QBX");
  showTemplatePage();
  // A template: its name with the extension offered, ".qbx" added to the new one.
  select("shelf.qbx");
  dialogs.answerInput(u("新名"));
  runMenuItem("更改名称");
  EXPECT_EQ(dialogs.inputs().back().prompt, u("请输入新的标签文件名:"));
  EXPECT_EQ(dialogs.inputs().back().defaultText, u("shelf.qbx"));
  EXPECT_TRUE(fs::exists(library / "盒子" / "新名.qbx"));
  EXPECT_FALSE(fs::exists(library / "盒子" / "shelf.qbx"));
  EXPECT_EQ(selectedCaption(), u("新名.qbx"));
  // Onto an existing name: nothing changes, nothing is said, that file stays whole.
  const std::string otherBytes = qb::apptest::readFile(library / "盒子" / "other.qbx");
  dialogs.answerInput(u("other.qbx"));
  runMenuItem("更改名称");
  EXPECT_TRUE(fs::exists(library / "盒子" / "新名.qbx"));
  EXPECT_EQ(qb::apptest::readFile(library / "盒子" / "other.qbx"), otherBytes);
  EXPECT_EQ(selectedCaption(), u("other.qbx"));
  // A folder: its name offered, the new name used as typed.
  select("盒子");
  dialogs.answerInput(u("箱子"));
  runMenuItem("更改名称");
  EXPECT_EQ(dialogs.inputs().back().prompt, u("请输入新的目录名:"));
  EXPECT_EQ(dialogs.inputs().back().defaultText, u("盒子"));
  EXPECT_TRUE(fs::is_directory(library / "箱子"));
  EXPECT_EQ(selectedCaption(), u("箱子"));
  // A capital extension counts as a folder here.
  select("caps.QBX");
  dialogs.cancelInput();
  runMenuItem("更改名称");
  EXPECT_EQ(dialogs.inputs().back().prompt, u("请输入新的目录名:"));
  // The root is never renamed.
  select("全部标签模板");
  const size_t asked = dialogs.inputs().size();
  runMenuItem("更改名称");
  EXPECT_EQ(dialogs.inputs().size(), asked);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(TemplatePanelTest, DeletingAsksFirst) {
  writeTemplate("盒子/小/a.qbx");
  writeTemplate("盒子/b.qbx");
  writeTemplate("caps.QBX");
  showTemplatePage();
  const struct {
    const char* caption;
    const char* question;
    fs::path gone;
  } rows[] = {
      {"b.qbx", "您确认要删除“b.qbx”模板文件？", library / "盒子" / "b.qbx"},
      {"盒子", "您确认要删除“盒子”目录？", library / "盒子"},
  };
  for (const auto& row : rows) {
    select(row.caption);
    dialogs.answerMessage(MessageAnswer::Cancel);
    runMenuItem("删除");
    EXPECT_TRUE(fs::exists(row.gone)) << row.caption;
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().text, u(row.question));
    EXPECT_EQ(dialogs.messages().back().buttons, qb::platform::MessageButtons::OkCancel);
    EXPECT_EQ(dialogs.messages().back().icon, qb::platform::MessageIcon::Question);
    dialogs.answerMessage(MessageAnswer::Ok);
    runMenuItem("删除");
    EXPECT_FALSE(fs::exists(row.gone)) << row.caption;
    EXPECT_EQ(item(row.caption), nullptr) << row.caption;
  }
  // A template in capitals is taken for a folder, and a file is no folder.
  select("caps.QBX");
  dialogs.answerMessage(MessageAnswer::Ok);
  runMenuItem("删除");
  const QStringList texts = messageTexts();
  EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{u("您确认要删除“caps.QBX”目录？"),
                                                      u("删除目录失败，可能目录里的某个文件正在打开！")}));
  EXPECT_TRUE(fs::exists(library / "caps.QBX"));
}

TEST_F(TemplatePanelTest, SavingTheLabelAsATemplate) {
  writeTemplate("_画条码图形/ean.qbx");
  fs::create_directories(library / "盒子");
  openEditedLabel();
  showTemplatePage();
  const struct {
    const char* selected;  // nullptr: nothing selected
    const char* typed;
    fs::path written;
  } rows[] = {
      {nullptr, "first", library / "first.qbx"},
      {"盒子", "in folder.qbx", library / "盒子" / "in folder.qbx"},
      {"ean.qbx", "beside.QBX", library / "_画条码图形" / "beside.QBX.qbx"},
      {"全部标签模板", "at root", library / "at root.qbx"},
  };
  for (const auto& row : rows) {
    if (row.selected) select(row.selected);
    dialogs.answerInput(u(row.typed));
    QTest::mouseClick(
        qb::apptest::namedChild<QPushButton>(*window, qb::app::template_panel::保存当前标签为模板按钮),
        Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.inputs().back().prompt, u("请输入要保存的模板名:"));
    ASSERT_TRUE(fs::exists(row.written)) << row.typed;
    const std::string path = model(row.written);
    EXPECT_EQ(doc().currentFilePath, path);
    EXPECT_EQ(window->windowTitle(), u("Quilbar 通用条码标签设计系统 - ") + qb::platform::toQString(path));
    EXPECT_EQ(app::readRecentFiles().front(), path);
    EXPECT_EQ(app::undoHistory().count(), 1);
    EXPECT_EQ(doc().documentModified, 0);
    EXPECT_EQ(selectedCaption(),
              qb::platform::toQString(qb::platform::fromNativePath(row.written.filename())));
    EXPECT_TRUE(tree->hasFocus());
    // The file is the label as it is, carrying its own path.
    document::LabelDocument read;
    std::string reread = path;
    ASSERT_TRUE(qb::file::openLabelFile(reread, read, {}).opened);
    EXPECT_EQ(read.currentFilePath, path);
    EXPECT_EQ(read.objectList, doc().objectList);
  }
  EXPECT_TRUE(dialogs.messages().empty());
  // A write that fails keeps the label's path, caption, list and history.
  doc().labelPage.width = 91;
  app::takeFrameSnapshot();
  fs::create_directories(library / "taken.qbx");
  const std::string before = doc().currentFilePath;
  const QString title = window->windowTitle();
  select("全部标签模板");
  dialogs.answerInput(u("taken"));
  runMenuItem("保存标签为模板");
  // The folder of that name, selected afterwards, counts as a template and
  // its preview fails.
  EXPECT_EQ(messageTexts(),
            (QStringList{u("模板保存失败！"),
                         u("文件打开失败！\n") + QString::fromStdString((library / "taken.qbx").string())}));
  EXPECT_EQ(doc().currentFilePath, before);
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(app::readRecentFiles().front(), before);
  EXPECT_EQ(app::undoHistory().count(), 2);
  EXPECT_EQ(doc().documentModified, 1);
  // Cancel and blanks do nothing.
  dialogs.cancelInput();
  runMenuItem("保存标签为模板");
  dialogs.answerInput(u("  "));
  runMenuItem("保存标签为模板");
  EXPECT_EQ(doc().currentFilePath, before);
  EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(TemplatePanelTest, OpeningATemplate) {
  const std::string shelf = writeTemplate("_画条码图形/shelf.qbx", 62, 31);
  { std::ofstream(library / "_画条码图形" / "broken.qbx") << "not a label"; }
  openEditedLabel();
  const std::vector<std::string> recent = app::readRecentFiles();
  showTemplatePage();
  // Cancel in the save prompt: nothing happens.
  dialogs.answerMessage(MessageAnswer::Cancel);
  doubleClick("shelf.qbx");
  EXPECT_EQ(messageTexts(), QStringList{u("当前标签已经被修改，请问是否保存？")});
  EXPECT_FLOAT_EQ(doc().labelPage.width, 80);
  // A template that does not open leaves the open label as it was.
  const document::LabelDocument edited = doc();
  const int steps = app::undoHistory().count();
  select("broken.qbx");
  dialogs.answerMessage(MessageAnswer::No);
  QTest::mouseClick(qb::apptest::namedChild<QPushButton>(*window, qb::app::template_panel::打开模板按钮),
                    Qt::LeftButton);
  EXPECT_TRUE(messageTexts().back().startsWith(u("文件打开失败！\n"))) << messageTexts().back().toStdString();
  EXPECT_TRUE(messageTexts().back().endsWith(u("broken.qbx"))) << messageTexts().back().toStdString();
  EXPECT_EQ(doc(), edited);
  EXPECT_EQ(app::undoHistory().count(), steps);
  EXPECT_TRUE(tree->hasFocus());
  // A good one becomes the label, keeps its library path, stays out of the list.
  dialogs.answerMessage(MessageAnswer::No);
  doubleClick("shelf.qbx");
  EXPECT_FLOAT_EQ(doc().labelPage.width, 62);
  EXPECT_EQ(doc().currentFilePath, shelf);
  EXPECT_EQ(doc().documentOpen, 1);
  EXPECT_EQ(doc().documentModified, 0);
  EXPECT_TRUE(doc().selection.empty());
  EXPECT_TRUE(doc().guideLines.empty());
  EXPECT_EQ(app::undoHistory().count(), 1);
  EXPECT_EQ(app::readRecentFiles(), recent);
  EXPECT_EQ(window->windowTitle(), u("Quilbar 通用条码标签设计系统 - ") + qb::platform::toQString(shelf));
  EXPECT_EQ(
      qb::apptest::namedChild<QTabWidget>(*window, qb::app::main_window::总选择夹)
          ->tabText(
              qb::apptest::namedChild<QTabWidget>(*window, qb::app::main_window::总选择夹)->currentIndex()),
      u("模板"));
  EXPECT_EQ(selectedCaption(), u("shelf.qbx"));
  EXPECT_TRUE(tree->hasFocus());
  // The same template again, even changed: nothing is asked, nothing reloaded.
  doc().labelPage.width = 70;
  app::takeFrameSnapshot();
  const size_t asked = dialogs.messages().size();
  doubleClick("shelf.qbx");
  EXPECT_EQ(dialogs.messages().size(), asked);
  EXPECT_FLOAT_EQ(doc().labelPage.width, 70);
  // Folders open nothing.
  doubleClick("_画条码图形");
  runMenuItem("打开标签模板");
  EXPECT_EQ(dialogs.messages().size(), asked);
}

// While a template is read (its password asked), the canvas knows a label
// file is being opened and takes no undo step of its own.
TEST_F(TemplatePanelTest, OpeningATemplateIsAnOpenUnderWay) {
  writeTemplate("_画条码图形/locked.qbx", 50, 30, "secret");
  showTemplatePage();
  qb::apptest::OpeningWatchDialogs watch;
  qb::platform::DialogsScope watching{watch};
  watch.answerInput(u("secret"));
  doubleClick("locked.qbx");
  EXPECT_EQ(watch.flagsSeen, std::vector<int>{1});
  EXPECT_FLOAT_EQ(doc().labelPage.width, 50);
  EXPECT_EQ(qb::app::programDesigner().editor().editing().openingLabelFile, 0);
}

TEST_F(TemplatePanelTest, PreviewLeavesTheOpenLabelAsItWas) {
  writeTemplate("_画条码图形/wide.qbx", 90, 40);
  writeTemplate("_画条码图形/locked.qbx", 50, 30, "secret");
  { std::ofstream(library / "_画条码图形" / "broken.qbx") << "not a label"; }
  fs::create_directories(library / "_画基本图形");
  openEditedLabel();
  const document::LabelDocument edited = doc();
  const int steps = app::undoHistory().count();
  showTemplatePage();
  const QImage blank = preview();
  select("wide.qbx");
  const QImage wide = preview();
  ASSERT_EQ(wide.size(), QSize(197, 165));
  // The label shows centred at its own size: 90 mm is wider than the canvas,
  // so the middle of the white page fills the whole width.
  EXPECT_NE(wide, blank);
  EXPECT_EQ(wide.pixel(2, 82) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(wide.pixel(98, 2) & 0xFFFFFF, 0xDADFD9u) << "the preview's ground above the page";
  EXPECT_EQ(
      qb::platform::findControl<qb::newlabel::PreviewCanvas>(*window, qb::app::template_panel::模板画板2)
          ->picture()
          .width(),
      qRound(90 * 96 / 25.4));
  EXPECT_EQ(doc(), edited);
  EXPECT_EQ(app::undoHistory().count(), steps);
  EXPECT_EQ(doc().documentModified, 1);
  // A protected template: its notice in red, no password asked.
  select("locked.qbx");
  const QImage locked = preview();
  int red = 0;
  for (int y = 0; y < locked.height(); ++y)
    for (int x = 0; x < locked.width(); ++x) red += (locked.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
  EXPECT_GT(red, 30);
  EXPECT_TRUE(dialogs.inputs().empty());
  // A broken one says so and the picture stays; a folder draws nothing.
  select("broken.qbx");
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith(u("文件打开失败！\n"))) << messageTexts()[0].toStdString();
  EXPECT_TRUE(messageTexts()[0].endsWith(u("broken.qbx"))) << messageTexts()[0].toStdString();
  EXPECT_EQ(preview(), locked);
  select("_画基本图形");
  EXPECT_EQ(preview(), locked);
  EXPECT_EQ(doc(), edited);
  EXPECT_EQ(app::undoHistory().count(), steps);
}

// A program folder installed read-only: what the commands make goes into the
// user's library, which the tree lists with the shipped one.
TEST_F(TemplatePanelTest, ReadOnlyLibraryTakesNewThingsIntoTheUsersLibrary) {
  qb::apptest::ReadOnlyFolder shipped(
      library, [&](const fs::path& f) { writeTemplate("_画条码图形/ean.qbx", 60, 40, {}, f); });
  if (!shipped.usable()) GTEST_SKIP() << "no folder can be made read-only here";
  const fs::path user = qb::platform::userDataFolderPath() / "Template";
  openEditedLabel();
  showTemplatePage();
  select("ean.qbx");
  dialogs.answerInput(u("mine"));
  runMenuItem("保存标签为模板");
  const fs::path written = user / "_画条码图形" / "mine.qbx";
  ASSERT_TRUE(fs::exists(written));
  EXPECT_EQ(doc().currentFilePath, model(written));
  EXPECT_EQ(captions(), (QStringList{u("全部标签模板"), u("_画条码图形"), u("ean.qbx"), u("mine.qbx")}));
  EXPECT_EQ(selectedCaption(), u("mine.qbx"));
  select("_画条码图形");
  dialogs.answerInput(u("新"));
  runMenuItem("创建目录");
  EXPECT_TRUE(fs::is_directory(user / "_画条码图形" / "新"));
  EXPECT_TRUE(dialogs.messages().empty());
  // The shipped template stays.
  select("ean.qbx");
  dialogs.answerMessage(MessageAnswer::Ok);
  runMenuItem("删除");
  EXPECT_EQ(messageTexts().back(), u("删除模板文件失败，可能文件正在打开！"));
  EXPECT_NE(item("ean.qbx"), nullptr);
}

// Pending events run while the tree is filled: a refill asked for then is
// done once the running one ends, so the tree shows the disk as it is.
TEST_F(TemplatePanelTest, ARefillAskedForWhileFillingFollowsIt) {
  writeTemplate("a.qbx");
  writeTemplate("b.qbx");
  showTemplatePage();
  bool ran = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        ran = true;
        writeTemplate("c.qbx");
        app::fillTemplateTree(*window);
      },
      Qt::QueuedConnection);
  app::fillTemplateTree(*window);
  EXPECT_TRUE(ran);
  EXPECT_EQ(captions(), (QStringList{u("全部标签模板"), u("a.qbx"), u("b.qbx"), u("c.qbx")}));
}

TEST_F(TemplatePanelTest, PageChangeWhileATemplateOpensKeepsTheTree) {
  writeTemplate("a.qbx");
  showTemplatePage();
  fs::remove(library / "a.qbx");
  {
    const app::TemplateOpeningScope opening;
    showTemplatePage();
  }
  EXPECT_NE(item("a.qbx"), nullptr);
  showTemplatePage();
  EXPECT_EQ(item("a.qbx"), nullptr);
}

// The page at the smallest screen: every control inside the page, none over
// another, captions whole; and what it looks like with a preview shown.
TEST_F(TemplatePanelTest, PageFitsAt1024x768) {
  writeTemplate("_画基本图形/标签 60x40.qbx", 60, 40);
  writeTemplate("_画条码图形/条码 50x30.qbx", 50, 30);
  writeTemplate("_画条码图形/加密.qbx", 50, 30, "secret");
  writeTemplate("货架/货架标签.qbx", 70, 30);
  fs::create_directories(library / "_连接数据库");
  window->resize(1024, 768);
  QApplication::processEvents();
  showTemplatePage();
  select("标签 60x40.qbx");
  QWidget* container = qb::apptest::namedChild<QWidget>(*window, qb::app::main_window::容器选择夹2);
  QWidget* group = qb::apptest::namedChild<QGroupBox>(*window, qb::app::template_panel::模板预览分组框);
  QWidget* canvas = qb::apptest::namedChild<QWidget>(*window, qb::app::template_panel::模板画板1);
  std::vector<QWidget*> controls = {
      qb::apptest::namedChild<QPushButton>(*window, qb::app::template_panel::打开模板按钮),
      qb::apptest::namedChild<QPushButton>(*window, qb::app::template_panel::保存当前标签为模板按钮), tree,
      group};
  // What the page shows of its container.
  const QRect page = container->rect() & container->parentWidget()->rect();
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(page.contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << " / " << controls[j]->objectName().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(controls[i])) {
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    }
  }
  EXPECT_GT(tree->height(), 150);
  EXPECT_EQ(canvas->size(), QSize(197, 165));
  EXPECT_TRUE(group->rect().contains(canvas->geometry()));
  EXPECT_TRUE(canvas->isVisible());
  EXPECT_FALSE(qb::apptest::namedChild<QWidget>(*window, qb::app::template_panel::模板画板2)->isVisible());
  qb::apptest::screenshot(*window, "template_page_1024x768");
  window->resize(1600, 1000);
  QApplication::processEvents();
  select("货架标签.qbx");
  qb::apptest::screenshot(*window, "template_page_1600x1000");
}
