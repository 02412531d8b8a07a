#include "app/shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <vector>

#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/label/file_commands.h"
#include "app/label/shut_down.h"
#include "app/settings/editor_settings.h"
#include "app/shell/menu_commands.h"
#include "app/templates/template_panel_names.h"
#include "document/label_document.h"
#include "editor/panel/panel_widgets.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"
#include "support/command_stand_ins.h"

namespace app = qb::app;
namespace mw = qb::app::main_window;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class MainWindowTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
  }
  // Lays the window out for a client area of the given size.
  void layOut(int width, int height) {
    window->client()->resize(width, height);
    app::layoutMainWindowControls(*window);
  }
  QRect rect(qb::platform::ControlName name) { return window->control(name)->geometry(); }
  std::unique_ptr<app::MainWindow> window;
};

}  // namespace

TEST_F(MainWindowTest, ControlsAndMenusCarryTheirNames) {
  for (qb::platform::ControlName name : std::initializer_list<qb::platform::ControlName>{
           qb::app::main_window::主画板组件, qb::app::main_window::临时画板组件1,
           qb::app::main_window::临时画板组件2, qb::app::main_window::图片临时画板组件,
           qb::app::main_window::段落临时画板组件, qb::app::main_window::横尺子画板,
           qb::app::main_window::纵尺子画板, qb::app::main_window::临时尺子画板1,
           qb::app::main_window::临时尺子画板2, qb::app::main_window::标准工具条组件,
           qb::app::main_window::对齐工具条组件, qb::app::main_window::画图工具条组件,
           qb::app::main_window::总选择夹, qb::app::main_window::状态条组件,
           qb::app::main_window::缩放组合框})
    EXPECT_NE(window->control(name), nullptr) << name;
  QStringList menus;
  for (QAction* a : window->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus.size(), 8);
  EXPECT_EQ(menus.first(), u(" 标签(&F) "));
  EXPECT_NE(window->menuAction(qb::app::main_window::工具条_拼版再制.text()), nullptr);
}

// A window made on demand (print mode's) has no menus until one is asked
// for; what was said of the login entry before holds in the menus made
// after it, in a window made whole too.
TEST_F(MainWindowTest, MenusMadeLaterKeepTheLoginEntrysState) {
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    app::MainWindow onDemand(nullptr, app::MainWindow::Contents::OnDemand);
    EXPECT_TRUE(onDemand.findChildren<QMenu*>().isEmpty());
    onDemand.setLoginEntryEnabled(enabled);
    EXPECT_TRUE(onDemand.findChildren<QMenu*>().isEmpty());
    QAction* login = onDemand.menuAction(u("登录..."));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->isEnabled(), enabled);
    EXPECT_EQ(login->property("qbCommand").isValid(), enabled);
    EXPECT_EQ(onDemand.menus().actions().size(), window->menuBar()->actions().size());
    window->setLoginEntryEnabled(enabled);
    EXPECT_EQ(window->menuAction(u("登录..."))->isEnabled(), enabled);
  }
  app::setMainWindow(window.get());
}

TEST_F(MainWindowTest, CommandsWithoutOwnerAreDisabled) {
  // Every entry's command is registered by now: one is taken away to see
  // its entry greyed out, then given back.
  const QString entry = u("条码批量编制");
  const app::Command command = app::Command::openBatchCompileWindow;
  qb::apptest::CommandStandIns standIns(command);
  ASSERT_FALSE(app::commands().has(command));
  EXPECT_FALSE(window->menuAction(entry)->isEnabled());
  EXPECT_FALSE(window->menuAction(qb::app::main_window::工具条_新建.text())->isEnabled());
  EXPECT_TRUE(window->menuAction(u("系统设置..."))->isEnabled());
  EXPECT_TRUE(window->menuAction(u("放大"))->isEnabled());
  int runs = 0;
  {
    qb::apptest::CommandStandIns counting(command, [&runs](int) { ++runs; });
    EXPECT_TRUE(window->menuAction(entry)->isEnabled());
    window->menuAction(entry)->trigger();
    EXPECT_EQ(runs, 1);
  }
  EXPECT_FALSE(window->menuAction(entry)->isEnabled());
}

TEST_F(MainWindowTest, LayoutAtTwoSizes) {
  for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
    layOut(size.width(), size.height());
    const int W = size.width(), H = size.height();
    QRect standard = rect(qb::app::main_window::标准工具条组件),
          align = rect(qb::app::main_window::对齐工具条组件), status = rect(qb::app::main_window::状态条组件);
    QRect panel = rect(qb::app::main_window::总选择夹), draw = rect(qb::app::main_window::画图工具条组件),
          canvas = rect(qb::app::main_window::主画板组件);
    // The font toolbar ends the align row, or has a row of its own below it.
    const QRect font = rect(qb::app::main_window::字体工具条组件);
    const int alignArea = std::max(align.bottom(), font.bottom()) + 1 - align.y();
    int middle = H - standard.height() - alignArea - status.height();
    EXPECT_EQ(standard, QRect(0, 0, W, standard.height()));
    EXPECT_EQ(align, QRect(0, standard.bottom() + 1, W, align.height()));
    EXPECT_LE(font.right(), W - 1);
    EXPECT_EQ(font.y(), W < 1280 ? align.bottom() + 1 : align.y());
    EXPECT_EQ(rect(qb::app::main_window::容器框1),
              QRect(0, align.y() + alignArea + 1, W - panel.width() - 1, middle + 2));
    EXPECT_EQ(panel,
              QRect(W - panel.width() - 1, standard.height() + alignArea - 1, panel.width(), middle + 2));
    EXPECT_EQ(status, QRect(0, H - status.height(), W, status.height()));
    EXPECT_EQ(draw, QRect(2, align.y() + alignArea + 18, draw.width(), panel.height() - 20));
    EXPECT_EQ(canvas.x(), draw.x() + draw.width() + 23 + 1);
    EXPECT_EQ(canvas.y(), rect(qb::app::main_window::容器框1).y() + 24);
    EXPECT_EQ(canvas.width(), W - panel.width() - draw.width() - 23 - 17 - 4);
    EXPECT_EQ(canvas.height(), middle - 17 - 23);
    EXPECT_EQ(rect(qb::app::main_window::横尺子画板), QRect(canvas.x(), canvas.y() - 23, canvas.width(), 23));
    EXPECT_EQ(rect(qb::app::main_window::纵尺子画板),
              QRect(canvas.x() - 23, canvas.y(), 23, canvas.height()));
    EXPECT_EQ(rect(qb::app::main_window::纵向滚动条1),
              QRect(canvas.x() + canvas.width(), rect(qb::app::main_window::容器框1).y() + 1, 17,
                    canvas.height() + 23));
    EXPECT_EQ(rect(qb::app::main_window::横向滚动条1),
              QRect(canvas.x() - 23, canvas.y() + canvas.height(), canvas.width() + 23, 17));
    const int tallest =
        qb::editor::tallestPageHeight(window->control<QTabWidget>(qb::app::main_window::选择夹2));
    bool tall = panel.height() - 64 >= tallest;
    EXPECT_EQ(window->control(qb::app::main_window::页面滚动条)->isHidden(), tall);
    EXPECT_EQ(rect(qb::app::main_window::选择夹2).height(), tall ? panel.height() - 64 : tallest);
  }
}

// The position read-outs never cover the font toolbar that ends the align
// row: they follow it there, or go up to the first row.
TEST(PositionReadoutPlace, BesideTheAlignRowOrOnTheFirstRow) {
  const struct {
    int screen, window, alignEnd;
    QPoint place;
  } cases[] = {
      {1024, 1024, 900, {781, 6}},     // narrow screen
      {1920, 1200, 900, {781, 6}},     // narrow window
      {1920, 1600, 900, {1013, 36}},   // the row ends before 1013
      {1920, 1600, 1336, {1344, 36}},  // after the font toolbar
      {1920, 1400, 1336, {781, 6}},    // no room after it
      {1920, 1600, 1600, {781, 6}},    // the row's overflow button at its end
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::positionReadoutPlace(c.screen, c.window, c.alignEnd, 180), c.place)
        << c.screen << " " << c.window << " " << c.alignEnd;
}

// What a page of the side panel shows is the part of its container inside
// the page: a control reaching below it is cut off for the user.
TEST_F(MainWindowTest, SidePagesShowTheirControlsWhole) {
  const struct {
    qb::platform::ControlName container;
    std::vector<qb::platform::ControlName> controls;
  } pages[] = {
      {mw::容器选择夹1, {mw::新建数据源按钮, mw::编辑数据源按钮, mw::删除数据源按钮, mw::数据源树型框}},
      {mw::容器选择夹2, {qb::app::template_panel::模板树型框, qb::app::template_panel::模板预览分组框}},
      {mw::容器选择夹3,
       {mw::图片库目录组合框, mw::缩略图列表框, mw::打开图形文件按钮, mw::保存当前选中图形按钮}},
  };
  for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
    // The tab pages take their size from the panel through its own layout.
    window->show();
    window->resize(size);
    QApplication::processEvents();
    for (const auto& page : pages) {
      QWidget* container = window->control(page.container);
      // A tab page takes its size when it is shown.
      auto* panel = qobject_cast<QTabWidget*>(window->control(qb::app::main_window::总选择夹));
      panel->setCurrentWidget(container->parentWidget());
      QApplication::processEvents();
      const QRect shown = container->rect() & container->parentWidget()->rect().translated(-container->pos());
      for (qb::platform::ControlName name : page.controls)
        EXPECT_TRUE(shown.contains(rect(name))) << name << " at " << size.width() << " x " << size.height();
      qb::apptest::screenshot(*window, std::string("side_page_") + std::string(page.container.utf8()) + "_" +
                                           std::to_string(size.width()));
    }
  }
}

TEST_F(MainWindowTest, HidingThePanelKeepsAStripAndRestoresTheWidth) {
  layOut(1024, 768);
  int width = rect(qb::app::main_window::总选择夹).width();
  window->togglePropertyPanel();
  EXPECT_EQ(rect(qb::app::main_window::总选择夹).width(),
            rect(qb::app::main_window::属性栏显隐按钮).width() + 1);
  EXPECT_FALSE(window->menuAction(u("属性栏"))->isChecked());
  window->togglePropertyPanel();
  EXPECT_EQ(rect(qb::app::main_window::总选择夹).width(), width);
  EXPECT_TRUE(window->menuAction(u("属性栏"))->isChecked());
  window->toggleStatusBar();
  // The font toolbar's row below the align row at this width.
  EXPECT_EQ(rect(qb::app::main_window::主画板组件).height(),
            768 - rect(qb::app::main_window::标准工具条组件).height() -
                2 * rect(qb::app::main_window::对齐工具条组件).height() - 40);
}

TEST_F(MainWindowTest, ZoomSteps) {
  EXPECT_FLOAT_EQ(*app::zoomOutStep(0.35f), 0.1f);
  EXPECT_FALSE(app::zoomOutStep(0.3f).has_value());
  for (int i = 0; i < 40; ++i) window->zoomIn();
  EXPECT_FLOAT_EQ(window->zoomFactor(), 11.0f);
  EXPECT_EQ(qb::platform::findControl<QLabel>(*window, qb::app::main_window::状缩放框)->text(), u("1100%"));
}

TEST_F(MainWindowTest, LockingHidesTheEditingEntries) {
  window->lockDesigner();
  EXPECT_FALSE(window->canvasEnabled());
  EXPECT_FALSE(window->menuAction(u("保存(&S)"))->isVisible());
  EXPECT_FALSE(window->findChild<QMenu*>(u(" 编辑(&E) "))->menuAction()->isVisible());
  window->unlockDesigner();
  EXPECT_TRUE(window->canvasEnabled());
  EXPECT_TRUE(window->menuAction(u("保存(&S)"))->isVisible());
}

TEST_F(MainWindowTest, CloseRefusals) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  app::frameState().startingUp = true;
  EXPECT_FALSE(window->close());
  app::frameState().startingUp = false;
  auto& document = qb::app::labelDocument();
  document.documentOpen = 1;
  document.documentModified = 1;
  dialogs.answerMessage(MessageAnswer::Cancel);
  EXPECT_FALSE(app::canCloseMainWindow(*window));
  EXPECT_FALSE(app::frameState().mainWindowClosing);
  // Yes on a label without a path, then the save dialog is cancelled.
  dialogs.answerMessage(MessageAnswer::Yes);
  dialogs.cancelFile();
  EXPECT_FALSE(app::canCloseMainWindow(*window));
  dialogs.answerMessage(MessageAnswer::No);
  EXPECT_TRUE(app::canCloseMainWindow(*window));
  ASSERT_EQ(dialogs.messages().size(), 3u);
  EXPECT_EQ(dialogs.messages()[0].text, u("当前标签已经被修改，请问是否保存？"));
}

TEST_F(MainWindowTest, SaveAsKeepsTheOldPathWhenTheSaveFails) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  auto& document = qb::app::labelDocument();
  document.documentOpen = 1;
  document.currentFilePath = "/old/label.qbx";
  dialogs.answerFile("/no/such/folder/new.qbx");
  EXPECT_FALSE(app::saveAsCommand(document, window.get()));
  EXPECT_EQ(document.currentFilePath, "/old/label.qbx");
  EXPECT_EQ(dialogs.messageTexts().back(), u("文件保存失败！\n/no/such/folder/new.qbx\n文件夹不存在"));
}

TEST(RecoveryFile, NeverTheLabelItself) {
  EXPECT_EQ(app::recoveryFilePath("/labels/a.QBX"), "/labels/a.recovery.qbx");
  EXPECT_EQ(app::recoveryFilePath("/labels/a"), "/labels/a.recovery.qbx");
}
