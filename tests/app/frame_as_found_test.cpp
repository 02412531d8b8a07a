// The frame as a user meets it in the first minutes: the language menu, the
// menu shortcuts, windows that fit a small screen, mnemonics that reach
// their boxes, both zoom readouts, the help window and the printer entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/common/small_dialogs.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/help/about_help.h"
#include "app/help/help_window.h"
#include "app/help/help_window_names.h"
#include "app/language/translation.h"
#include "app/print_windows/images_window.h"
#include "app/print_windows/images_window_names.h"
#include "app/print_windows/input_print_window.h"
#include "app/print_windows/input_print_window_names.h"
#include "app/print_windows/printer_entries.h"
#include "app/settings/login.h"
#include "app/settings/settings_window.h"
#include "app/settings/settings_window_names.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "app/shell/start_window.h"
#include "app/shell/ui_language.h"
#include "app/templates/template_panel_names.h"
#include "document/content_modes.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/main_window_names.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "print/images/document_images.h"
#include "support/app_fixture.h"
#include "support/command_stand_ins.h"
#include "support/source_tree.h"

namespace app = qb::app;
namespace fs = std::filesystem;

namespace {

// Source literals here are UTF-8, so captions pass through this before they are compared with Qt
// texts.
QString u(const char* s) { return QString::fromUtf8(s); }

// Gives the expected text for language 1 by asking the program's own translation, so the tests
// check that a window was translated and not how a phrase is worded. The UI language is
// program-wide: it is read first and put back before returning, so a call in the middle of a test
// leaves the language under test as it was.
QString traditional(const char* simplified) {
  const int language = app::uiLanguage();
  app::setUpUiLanguage(1);
  QString t = qb::platform::toQString(app::translateText(qb::platform::gbk(simplified)));
  app::setUpUiLanguage(language);
  return t;
}

// Gives each test a main window of its own, registered as the program's main window, so menu
// entries, commands and dialogs act on the same window the test inspects.
class FrameAsFound : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    // The base fixture comes first here and last in TearDown, so the window lives entirely inside
    // what the base prepares.
    FrameTest::SetUp();
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
  }
  void TearDown() override {
    // The help window, the UI language and Qt's translators are program-wide and outlive this
    // window. Without these resets, a test that ends in language 1 or 2 would hand that language
    // to the next one.
    app::closeHelpWindow();
    app::setUpUiLanguage(0);
    app::loadQtTranslations(0);
    window.reset();
    FrameTest::TearDown();
  }
  // Replaces a command by one that records its runs.
  void record(app::Command command) {
    // The command is captured by value because the recorder runs long after record() has returned.
    // The command's int argument plays no part in the tests.
    recorded.replace(command, [this, command](int) { ran.push_back(command); });
  }
  // Shortcuts reach only an active window. GTEST_SKIP leaves just this function, so a caller has
  // to check IsSkipped() before it goes on.
  void showActive() {
    window->resize(1024, 768);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
      GTEST_SKIP() << "the display made the main window not active (no window manager?)";
  }
  // Looks an entry up by its simplified Chinese caption, which keeps working while the entry shows
  // another language. The result can be null for an unknown caption.
  QAction* entry(const char* caption) { return window->menuAction(u(caption)); }

  std::unique_ptr<app::MainWindow> window;
  qb::apptest::CommandStandIns recorded;
  // Commands in the order they ran. A test clears the list before each key it sends.
  std::vector<app::Command> ran;
};

// ---- language ----

TEST_F(FrameAsFound, LanguageMenuSwitchesEveryOpenWindowAndIsStored) {
  // The settings window is opened before the switch, so the test covers windows that are already
  // on screen and not just those built afterwards.
  app::SettingsWindow settings(window.get());
  settings.show();
  // The check box is found by its object name, which stays the same when its caption is
  // translated.
  auto* backup = settings.findChild<QCheckBox*>(qb::app::settings_window::自动备份.text());
  ASSERT_NE(backup, nullptr);
  const QString backupCaption = backup->text();

  entry("繁体中文")->trigger();
  EXPECT_EQ(app::uiLanguage(), 1);
  // The empty default makes a missing key fail the comparison, so this proves that the choice was
  // really written.
  EXPECT_EQ(qb::platform::settingsFile().readString("Language", "UI", ""), "1");
  EXPECT_TRUE(entry("繁体中文")->isChecked());
  EXPECT_FALSE(entry("简体中文")->isChecked());
  EXPECT_EQ(settings.windowTitle(), traditional("系统设置"));
  EXPECT_EQ(backup->text(), traditional("保存标签时启用保存备份(*.bak)文件"));
  EXPECT_EQ(entry("打印到图片")->text(), traditional("打印到图片"));
  // The expected text comes from a different source phrase than the entry's own caption: in
  // language 1 the entry loses its "(&N)" and reads as the translation of "新建标签". The way back
  // must still restore the full "新建(&N)".
  EXPECT_EQ(entry("新建(&N)")->text(), traditional("新建标签"));
  // Entries the interface keeps as they are.
  EXPECT_EQ(entry("语言设置")->text(), u("语言设置"));

  entry("简体中文")->trigger();
  EXPECT_EQ(qb::platform::settingsFile().readString("Language", "UI", ""), "0");
  EXPECT_TRUE(entry("简体中文")->isChecked());
  EXPECT_EQ(settings.windowTitle(), u("系统设置"));
  EXPECT_EQ(backup->text(), backupCaption);
  EXPECT_EQ(entry("新建(&N)")->text(), u("新建(&N)"));
  EXPECT_EQ(entry("打印到图片")->text(), u("打印到图片"));

  // English has no texts of its own: the stored texts stay, and the choice is kept.
  entry("English")->trigger();
  // The language changes to 2 even though the window titles stay in simplified Chinese, so the
  // current language cannot be told from the texts on screen.
  EXPECT_EQ(app::uiLanguage(), 2);
  EXPECT_EQ(qb::platform::settingsFile().readString("Language", "UI", ""), "2");
  EXPECT_TRUE(entry("English")->isChecked());
  EXPECT_EQ(settings.windowTitle(), u("系统设置"));
  EXPECT_EQ(app::storedUiLanguage(), 2);
}

// The fifteen named sizes exist only in language 0. With the two numeric sizes the list holds 17
// items; languages 1 and 2 leave 2, and the return to 0 puts the names back at indexes 2 to 16 in
// their old order.
TEST_F(FrameAsFound, ComboListsComeBackInSimplifiedChinese) {
  // The size combo stands in for the property panel's.
  auto* sizes = new QComboBox(window->client());
  qb::platform::named(sizes, qb::editor::main_window::全局字号组合框);
  sizes->addItems({u("8"), u("72")});
  for (const char* name : {"初号", "小初", "一号", "小一", "二号", "小二", "三号", "小三", "四号", "小四",
                           "五号", "小五", "六号", "小六", "七号"})
    sizes->addItem(u(name));
  app::switchUiLanguage(1);
  EXPECT_EQ(sizes->count(), 2);
  // Going from one foreign language straight to another starts with the names already gone; they
  // must still come back afterwards.
  app::switchUiLanguage(2);
  EXPECT_EQ(sizes->count(), 2);
  app::switchUiLanguage(0);
  ASSERT_EQ(sizes->count(), 17);
  EXPECT_EQ(sizes->itemText(2), u("初号"));
  EXPECT_EQ(sizes->itemText(16), u("七号"));
}

// A switch back to language 0 may restore only what the translation itself replaced. The printer
// name is written while language 1 is active, so it has to survive the return.
TEST_F(FrameAsFound, TextsWrittenAfterATranslationAreNotTakenBack) {
  app::switchUiLanguage(1);
  auto* printer = window->control<QLabel>(qb::app::main_window::状打印机框);
  printer->setText(u("Office"));
  app::switchUiLanguage(0);
  EXPECT_EQ(printer->text(), u("Office"));
}

TEST_F(FrameAsFound, QtsOwnTextsFollowTheLanguage) {
  if (!app::loadQtTranslations(0))
    GTEST_SKIP() << "Qt's Chinese translations (qt6-translations-l10n) are not installed";
  // These are functions and not stored strings because QCoreApplication::translate answers from
  // the translators installed at the moment of the call.
  auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
  EXPECT_NE(cancel(), u("Cancel"));
  const QString simplifiedLookIn = lookIn();
  EXPECT_NE(simplifiedLookIn, u("Look in:"));
  ASSERT_TRUE(app::loadQtTranslations(1));
  EXPECT_NE(lookIn(), u("Look in:"));
  EXPECT_NE(cancel(), u("Cancel"));
  // Language 2 counts as loaded without any Chinese translator in place: Qt then returns its
  // English source texts unchanged.
  ASSERT_TRUE(app::loadQtTranslations(2));
  EXPECT_EQ(cancel(), u("Cancel"));
  EXPECT_EQ(lookIn(), u("Look in:"));
}

// ---- shortcuts ----

TEST_F(FrameAsFound, MenuShortcutsRunTheirCommandsFromTheMainWindow) {
  const struct {
    const char* keys;
    app::Command command;
  } rows[] = {
      {"Ctrl+N", app::Command::newLabelCommand},  {"Ctrl+O", app::Command::openLabelCommand},
      {"Ctrl+S", app::Command::saveLabelCommand}, {"Ctrl+Z", app::Command::runUndoCommand},
      {"Ctrl+Y", app::Command::runRedoCommand},   {"Ctrl+Shift+Z", app::Command::runRedoCommand},
      {"Ctrl+X", app::Command::runCutCommand},    {"Ctrl+C", app::Command::runCopyCommand},
      {"Ctrl+V", app::Command::runPasteCommand},  {"Ctrl+D", app::Command::runDuplicateCommand},
      {"Del", app::Command::runDeleteCommand},    {"Ctrl+A", app::Command::selectAllCommand},
      {"Ctrl+P", app::Command::printCommand},     {"F1", app::Command::openHelp},
      {"Ctrl+Q", app::Command::exitCommand},      {"Ctrl+Shift+S", app::Command::saveAsCommand},
  };
  // Every command is replaced before the first key is sent, so Ctrl+Q does not end the program and
  // Ctrl+O opens no dialog. Redo stands in two rows and simply gets the same recorder twice.
  for (const auto& row : rows) record(row.command);
  // Paste is offered only while the clipboard holds an object.
  qb::app::programDesigner().editor().clipboardObject.object.setKind(qb::document::ObjectType::Rectangle);
  // The clipboard object was set directly, so the commands have to be told to check their
  // availability again. A disabled action does not answer its shortcut, and Ctrl+V would record
  // nothing.
  app::commands().availabilityChanged();
  showActive();
  if (IsSkipped()) return;
  for (const auto& row : rows) {
    // With an empty list before each key, comparing against exactly one command catches a shortcut
    // that does nothing, one that runs twice and one that runs another command.
    ran.clear();
    QTest::keySequence(window.get(), QKeySequence(QString::fromLatin1(row.keys)));
    EXPECT_EQ(ran, std::vector<app::Command>{row.command}) << row.keys;
  }
  // The editor belongs to the program's designer and not to this window, so the rectangle is taken
  // off its clipboard again.
  qb::app::programDesigner().editor().clearClipboard(true);
  // The zoom keys go to the frame's own zoom.
  const float zoom = window->zoomFactor();
  QTest::keySequence(window.get(), QKeySequence(u("Ctrl++")));
  // One key press adds a quarter: from 1.0 the factor becomes 1.25.
  EXPECT_FLOAT_EQ(window->zoomFactor(), zoom + 0.25f);
  // F10 opens the first menu of the menu bar, as on the desktops.
  QTest::keyClick(window.get(), Qt::Key_F10);
  ASSERT_NE(window->menuBar()->activeAction(), nullptr);
  EXPECT_EQ(window->menuBar()->activeAction(), window->menuBar()->actions().first());
}

TEST_F(FrameAsFound, EveryShortcutBelongsToOneMainMenuEntry) {
  for (const app::MenuShortcut& shortcut : app::menuShortcuts()) {
    QAction* action = entry(shortcut.caption);
    // A caption that matches no menu entry ends the test here, since the next check reads through
    // the pointer.
    ASSERT_NE(action, nullptr) << shortcut.caption;
    // The keys text may name several sequences in Qt's semicolon-separated form. The whole list is
    // compared, order included, so an extra or missing alternative fails too.
    EXPECT_EQ(action->shortcuts(), QKeySequence::listFromString(QString::fromLatin1(shortcut.keys)))
        << shortcut.caption;
  }
}

// ---- zoom ----

TEST_F(FrameAsFound, BothZoomReadoutsFollowAZoomACommandMade) {
  recorded.replace(app::Command::zoomToFitCommand, [](int) { app::labelDocument().zoomFactor = 0.5f; });
  entry("页面适合窗口")->trigger();
  EXPECT_EQ(window->control<QComboBox>(qb::app::main_window::缩放组合框)->currentText(), u("50%"));
  EXPECT_EQ(window->control<QLabel>(qb::app::main_window::状缩放框)->text(), u("50%"));
  window->menuAction(qb::app::main_window::工具条_页面适合窗口.text())->trigger();
  EXPECT_EQ(window->control<QLabel>(qb::app::main_window::状缩放框)->text(), u("50%"));
  entry("放大")->trigger();
  // Only agreement between the two readouts is checked here, so the test does not depend on the
  // size of a zoom step.
  EXPECT_EQ(window->control<QComboBox>(qb::app::main_window::缩放组合框)->currentText(),
            window->control<QLabel>(qb::app::main_window::状缩放框)->text());
}

// ---- windows on a 1024 x 768 screen ----

// Room on a 1024 x 768 screen once a desktop panel and a title bar are taken.
constexpr int kScreenWidth = 1024;
// That leaves 708 pixels of height.
constexpr int kUsableHeight = 768 - 60;

// Checks the size a window opens with and the smallest height its layout accepts, then its labels.
// A QLabel passes its mnemonic's focus to its buddy, so a label with a mnemonic but no buddy would
// lead nowhere. The window is hidden again at the end; a caller that measures more has to show it
// once more.
void expectFitsAndMnemonicsReachTheirBoxes(QWidget& w, const char* what) {
  w.show();
  EXPECT_LE(w.width(), kScreenWidth) << what;
  EXPECT_LE(w.height(), kUsableHeight) << what;
  EXPECT_LE(w.minimumSizeHint().height(), kUsableHeight) << what;
  // Matches an ampersand followed by anything but a space or another ampersand: "&Name" counts as
  // a mnemonic, "R && D" does not.
  static const QRegularExpression mnemonic(u("&[^& ]"));
  for (QLabel* label : w.findChildren<QLabel*>()) {
    // In rich text an ampersand can begin an entity such as &nbsp;, so those labels are left out.
    // The test for '<' covers labels whose format is detected from their text.
    if (label->textFormat() == Qt::RichText || label->text().startsWith('<')) continue;
    if (mnemonic.match(label->text()).hasMatch()) {
      EXPECT_NE(label->buddy(), nullptr) << what << ": " << label->text().toStdString();
    }
  }
  w.hide();
}

TEST_F(FrameAsFound, EveryWindowFitsASmallScreen) {
  {
    app::SettingsWindow w;
    qb::apptest::screenshot(w, "settings_window");
    expectFitsAndMnemonicsReachTheirBoxes(w, "系统设置");
    // What no longer fits scrolls: the buttons stay in view.
    auto* ok = qb::platform::findControl<QWidget>(w, qb::app::settings_window::确认);
    w.show();
    // The button's bottom edge is mapped to window coordinates, because the button may sit inside
    // nested containers whose own coordinates say nothing about the window.
    EXPECT_LE(ok->mapTo(&w, QPoint(0, ok->height())).y(), w.height());
  }
  {
    // The source is declared before the window that uses it, so it is destroyed after it.
    qb::print::DocumentImages source(qb::app::programDesigner().printRun(),
                                     qb::app::programDesigner().design());
    app::ImagesWindow w(source);
    qb::apptest::screenshot(w, "print_to_images_window");
    expectFitsAndMnemonicsReachTheirBoxes(w, "打印到图片");
    // The general check is satisfied by any buddy; these two pin each label to its own edit box.
    EXPECT_EQ(qb::platform::findControl<QLabel>(w, qb::app::images_window::标签4)->buddy(),
              qb::platform::findControl<QWidget>(w, qb::app::images_window::名称编辑框));
    EXPECT_EQ(qb::platform::findControl<QLabel>(w, qb::app::images_window::目录标签)->buddy(),
              qb::platform::findControl<QWidget>(w, qb::app::images_window::目录编辑框));
  }
  {
    app::AboutWindow w;
    expectFitsAndMnemonicsReachTheirBoxes(w, "关于");
  }
  {
    app::HelpWindow w;
    expectFitsAndMnemonicsReachTheirBoxes(w, "帮助");
  }
  {
    app::PasswordWindow w;
    expectFitsAndMnemonicsReachTheirBoxes(w, "登录密码设置");
  }
  {
    app::InputBoxWindow w({u("请输入:"), u("Quilbar:"), u("x")});
    expectFitsAndMnemonicsReachTheirBoxes(w, "输入框");
  }
  {
    app::StartWindow w([] {});
    expectFitsAndMnemonicsReachTheirBoxes(w, "启动");
  }
  {
    // Forty objects typed in at print time: the prompts scroll, the buttons stay.
    qb::document::LabelDocument doc;
    for (int i = 0; i < 40; ++i) {
      qb::document::LayerEntry entry;
      entry.object.setKind(qb::document::ObjectType::Text);
      // This mode is what makes collectInputObjects pick the text up, so forty such objects lead
      // to the forty boxes expected below.
      entry.object.text().contentMode = static_cast<int>(qb::document::TextContentMode::InputAtPrint);
      entry.object.text().inputPrompt = {qb::platform::gbk("内容:"), 0, ""};
      doc.objectList.push_back(entry);
    }
    qb::print::InputPrintState state;
    app::InputPrintWindow w(doc, qb::print::collectInputObjects(doc), state);
    expectFitsAndMnemonicsReachTheirBoxes(w, "输入打印");
    ASSERT_EQ(w.inputBoxes().size(), 40u);
    w.show();
    QWidget* print = qb::platform::findControl<QWidget>(w, qb::app::input_print_window::打印按钮1);
    EXPECT_LE(print->geometry().bottom(), w.height());
    auto* scroll = w.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Focus on the last box has to bring it into view, which moves the scroll bar away from 0.
    // Events are processed first, so that scrolling done in reply to them has happened.
    w.inputBoxes().back()->setFocus();
    QApplication::processEvents();
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
  }
  EXPECT_LE(window->minimumSizeHint().width(), kScreenWidth);
  EXPECT_LE(window->minimumSizeHint().height(), 768);
}

TEST_F(FrameAsFound, TheMainWindowOnALargeScreen) {
  window->resize(1600, 1000);
  window->show();
  // The controls are placed by this function, and calling it directly makes the positions below
  // belong to the new size.
  app::layoutMainWindowControls(*window);
  QApplication::processEvents();
  qb::apptest::screenshot(*window, "main_window");
  EXPECT_EQ(window->control<QComboBox>(qb::app::main_window::缩放组合框)->currentText(),
            window->control<QLabel>(qb::app::main_window::状缩放框)->text());
  // The status bar and the panel end inside the client area.
  const QRect client = window->client()->rect();
  for (qb::platform::ControlName name : std::initializer_list<qb::platform::ControlName>{
           qb::app::main_window::状态条组件, qb::app::main_window::总选择夹,
           qb::app::main_window::主画板组件})
    EXPECT_TRUE(client.contains(window->control(name)->geometry())) << name;
}

TEST_F(FrameAsFound, PanelPagesKeepTheirControlsApart) {
  // These sizes are given to the client area itself, without a title bar or menu around it.
  const struct { int width, height; } sizes[] = {{1024, 700}, {1024, 768}, {1600, 1000}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.height);
    window->client()->resize(size.width, size.height);
    app::layoutMainWindowControls(*window);
    // The page scroll bar is shown only when the pages need it, and then
    // runs the whole height of their container.
    QWidget* scroll = window->control(qb::app::main_window::页面滚动条);
    QWidget* container = window->control(qb::app::main_window::容器选择夹);
    // The main window is never shown in this test, so isVisible() would be false for every
    // control. isHidden() tells whether the scroll bar itself was hidden.
    if (!scroll->isHidden()) {
      EXPECT_EQ(scroll->y(), 0);
      EXPECT_EQ(scroll->height(), container->height());
    }
    // The picture library's two buttons stand side by side below the list.
    QWidget* list = window->control(qb::app::main_window::缩略图列表框);
    QWidget* import = window->control(qb::app::main_window::打开图形文件按钮);
    QWidget* save = window->control(qb::app::main_window::保存当前选中图形按钮);
    EXPECT_EQ(save->y(), import->y());
    // QRect::bottom() is the last row inside the rectangle: a list at y 100 with height 50 has
    // bottom 149. A button at 150 touches it without overlapping, and the intersects check rules
    // out 149.
    EXPECT_GE(save->y(), list->geometry().bottom());
    EXPECT_FALSE(save->geometry().intersects(list->geometry()));
  }
  for (qb::platform::ControlName tree : std::initializer_list<qb::platform::ControlName>{
           qb::app::main_window::数据源树型框, qb::app::template_panel::模板树型框})
    EXPECT_TRUE(window->control<QTreeWidget>(tree)->isHeaderHidden()) << tree;
}

// ---- help ----

class HelpInTheProgram : public FrameAsFound {
 protected:
  void SetUp() override {
    FrameAsFound::SetUp();
    // The shipped help pages are copied into the program folder, where the help window looks for
    // them. The copy does not overwrite, so a page already there would make it throw.
    fs::copy(fs::path(QB_SOURCE_DIR) / "resources" / "help", qb::platform::programFolderPath() / "help",
             fs::copy_options::recursive);
  }
};

TEST_F(HelpInTheProgram, EveryTopicAHelpButtonNamesIsShipped) {
  for (const char* topic : app::helpTopics())
    EXPECT_TRUE(fs::is_regular_file(app::helpTopicPath(topic).toStdString())) << topic;
}

TEST_F(HelpInTheProgram, TopicsShowInTheProgramsOwnWindow) {
  app::openHelpTopic("/jqcz1/DPI.htm");
  // The reference stays good for the whole test: later topics, links and the F1 command all change
  // the page of this same window.
  app::HelpWindow& help = app::helpWindow();
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.browser()->source().toLocalFile().endsWith(u("/help/jqcz1/DPI.htm")));
  EXPECT_TRUE(help.browser()->toPlainText().contains(u("分辨率")));
  qb::apptest::screenshot(help, "help_window");
  // The contents page links to every topic; a link opens in the same window.
  help.findChild<QAbstractButton*>(qb::app::help_window::目录按钮.text())->click();
  EXPECT_TRUE(help.browser()->source().toLocalFile().endsWith(u("/help/index.htm")));
  // The signal is sent directly in place of a mouse click. The link is relative, as on the
  // contents page, and has to end up below the help folder.
  emit help.browser()->anchorClicked(QUrl(u("jqcz/6.htm")));
  EXPECT_TRUE(help.browser()->source().toLocalFile().endsWith(u("/help/jqcz/6.htm")));
  // The F1 key and the menu entry show the contents.
  app::openHelp();
  EXPECT_TRUE(help.browser()->source().toLocalFile().endsWith(u("/help/index.htm")));
}

TEST_F(HelpInTheProgram, AMissingTopicSaysSo) {
  app::HelpWindow& help = app::helpWindow();
  // A missing topic is reported twice: to the caller by the return value, and to the reader by a
  // page that names the path asked for.
  EXPECT_FALSE(help.showTopic("/nowhere/1.htm"));
  EXPECT_TRUE(help.browser()->toPlainText().contains(u("找不到帮助主题")));
  EXPECT_TRUE(help.browser()->toPlainText().contains(u("/nowhere/1.htm")));
}

// ---- printers ----

TEST_F(FrameAsFound, PrinterEntriesSpeakWhenOnlyThePdfPrinterIsThere) {
  // The scripted dialogs take the place of real message boxes while the scope lasts, so messages
  // are collected and nothing waits for a click.
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  qb::platform::gdi::PrinterInfo pdf;
  pdf.name = qb::platform::gdi::kBuiltInPdfPrinter;
  pdf.builtIn = true;
  qb::platform::gdi::PrinterInfo queue;
  queue.name = "labels";
  // The printer list is handed in by the test, so the outcome does not depend on the printers
  // installed on the machine.
  app::feedLabelCommand({pdf});
  app::choosePrinterCommand(app::programDesigner().design(), app::programDesigner().printRun(), {pdf},
                            app::mainWindowSource());
  ASSERT_EQ(dialogs.messageTexts().size(), 2u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("没有发现安装打印机，无法打印！"));
  EXPECT_TRUE(dialogs.messageTexts()[1].contains(u("Quilbar PDF")));
  app::feedLabelCommand({pdf, queue});
  app::choosePrinterCommand(app::programDesigner().design(), app::programDesigner().printRun(), {pdf, queue},
                            app::mainWindowSource());
  // The count is still 2: with a real queue beside the PDF printer neither command has anything to
  // complain about.
  EXPECT_EQ(dialogs.messageTexts().size(), 2u);
  EXPECT_TRUE(entry("标签走纸")->isEnabled());
  EXPECT_TRUE(entry("选择打印机(&R)...")->isEnabled());
}

}  // namespace
