// Help asked for from a modal window (its 帮助 button) stands on that
// window, where Qt lets the user reach it, instead of behind it on the main
// window, which the modal window blocks; it stays open when the modal
// window closes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWindow>

#include "app/frame/command_registry.h"
#include "app/help/help_window.h"
#include "support/started_designer.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class HelpOverModalTest : public qb::apptest::StartedDesignerTest {
 protected:
  void TearDown() override {
    app::closeHelpWindow();
    StartedDesignerTest::TearDown();
  }
};

TEST_F(HelpOverModalTest, HelpOfEveryModalWindowStandsOnIt) {
  const struct {
    app::Command command;
    const char* title;
  } windows[] = {
      {app::Command::openLabelPropertiesWindow, "标签属性"},
      {app::Command::onPrintSettingsMenu, "打印设置"},
      {app::Command::openPrintToImageWindow, "打印标签图片设置"},
      {app::Command::openSettingsWindow, "系统设置"},
      {app::Command::openPasswordWindow, "登录密码设置"},
      {app::Command::newLabelCommand, "新建标签"},
      {app::Command::openInterfaceVariablesWindow, "设置接口变量"},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(app::commandName(w.command));
    app::closeHelpWindow();
    QString opened;
    bool helpOnModal = false, helpShown = false;
    qb::apptest::whenModalWindowOpens([&](QWidget* modal) {
      opened = modal->windowTitle();
      if (QAbstractButton* help = qb::apptest::buttonCaptioned(modal, u("帮助"))) {
        help->click();
        QApplication::processEvents();
        app::HelpWindow& shown = app::helpWindow();
        helpShown = shown.isVisible();
        helpOnModal = shown.windowHandle() && modal->windowHandle() &&
                      shown.windowHandle()->transientParent() == modal->windowHandle();
      }
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    ASSERT_TRUE(app::commands().run(w.command));
    EXPECT_TRUE(opened.startsWith(u(w.title))) << opened.toStdString();
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(helpOnModal);
    // The modal window closed; help stays open, on the main window again.
    QApplication::processEvents();
    EXPECT_TRUE(app::helpWindow().isVisible());
    EXPECT_EQ(app::helpWindow().parentWidget(), &window());
  }
}

}  // namespace
