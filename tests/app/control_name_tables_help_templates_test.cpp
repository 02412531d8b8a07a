// The tables of control names of the help windows and the template page
// against what the started program builds, each reached from where the user
// reaches it: 帮助教程 and 关于 Quilbar from the menu, the template page on
// the main window's panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <set>
#include <string>

#include "app/frame/main_window_names.h"
#include "app/help/about_window_names.h"
#include "app/help/help_window.h"
#include "app/help/help_window_names.h"
#include "app/templates/template_panel_names.h"
#include "support/control_name_checks.h"
#include "support/program_windows.h"
#include "support/started_program.h"

namespace {

namespace app = qb::app;

class HelpAndTemplateControlNamesTest : public qb::apptest::StartedProgramTest {};

// Every declared name is a control of `window`, and every named control of
// it is declared.
void expectTableMatches(const QWidget& window, qb::test::ControlNames names) {
  const std::set<std::string> built = qb::test::namedControls(window);
  qb::test::expectEveryNameBuilt(built, names);
  qb::test::expectEveryControlDeclared(built, {names});
}

TEST_F(HelpAndTemplateControlNamesTest, TheHelpWindowsOfTheMenuHoldEachDeclaredControlAndNoUndeclaredOne) {
  QAction* about = window().menuAction(QStringLiteral("关于 Quilbar"));
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(qb::apptest::answerModalWindow(
      "关于 Quilbar", [about] { about->trigger(); },
      [](QDialog& w) {
        expectTableMatches(w, app::about_window::kControlNames);
        w.reject();
      }));

  QAction* help = window().menuAction(QStringLiteral("帮助教程"));
  ASSERT_NE(help, nullptr);
  help->trigger();
  app::HelpWindow& shown = app::helpWindow();
  EXPECT_TRUE(shown.isVisible());
  expectTableMatches(shown, app::help_window::kControlNames);
  shown.close();
}

TEST_F(HelpAndTemplateControlNamesTest, TheTemplatePageHoldsEachDeclaredControlAndNoUndeclaredOne) {
  QWidget* page = window().control(qb::app::main_window::容器选择夹2);
  ASSERT_NE(page, nullptr);
  const std::set<std::string> built = qb::test::namedControls(*page);
  qb::test::expectEveryNameBuilt(built, app::template_panel::kControlNames);
  // The page's button that hides the panel belongs to the main window.
  constexpr qb::platform::ControlName kMainWindowControls[] = {app::main_window::属性栏显隐按钮2};
  qb::test::expectEveryControlDeclared(built, {app::template_panel::kControlNames, kMainWindowControls});
}

}  // namespace
