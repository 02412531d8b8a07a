// The main window's tables of control names against the window the started
// program builds: its own table (the frame's toolbars, panel pages, canvas
// area and status bar) and the table of the controls the editing reaches
// too (the size boxes, position read-outs, font toolbar, the panel's tab
// controls). What the property pages and the template page hold is checked
// against their own tables elsewhere; here the template page's names count
// as declared, the property pages are left apart.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <set>
#include <string>

#include "app/frame/frame_window.h"
#include "app/frame/main_window_names.h"
#include "app/templates/template_panel_names.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "support/control_name_checks.h"
#include "support/started_program.h"

namespace {

namespace app = qb::app;
namespace editing = qb::editor::main_window;

// The main window and the property panel are reached by declared names
// only: a literal, a text or a misspelt name does not compile.
template <typename Name>
concept ReachesAWindowControl = requires(const app::FrameWindow& window, Name name) {
  window.control(name);
};
template <typename Name>
concept ReachesAPanelControl = requires(const qb::editor::PanelControls& panel, Name name) {
  panel.text(name);
};
static_assert(ReachesAWindowControl<qb::platform::ControlName> &&
              ReachesAPanelControl<qb::platform::ControlName>);
static_assert(!ReachesAWindowControl<const char (&)[5]> && !ReachesAPanelControl<const char (&)[5]>);
static_assert(!ReachesAWindowControl<QString> && !ReachesAPanelControl<std::string>);

class MainWindowControlNamesTest : public qb::apptest::StartedProgramTest {};

TEST_F(MainWindowControlNamesTest, TheMainWindowHoldsEachDeclaredControlAndNoUndeclaredOne) {
  QWidget* client = window().client();
  QWidget* pages = window().control(editing::选择夹2);
  ASSERT_NE(client, nullptr);
  ASSERT_NE(pages, nullptr);
  // Every declared name is a control of the window (the picture path
  // among them, which the panel moves onto its picture page).
  std::set<std::string> everything = qb::test::namedControls(*client);
  everything.insert(client->objectName().toStdString());
  qb::test::expectEveryNameBuilt(everything, app::main_window::kControlNames);
  qb::test::expectEveryNameBuilt(everything, editing::kControlNames);

  // Every control of the window is declared: the client area and the
  // property pages' tab control are the window's own, what the pages hold
  // is the panel's.
  std::set<std::string> own = qb::test::namedControls(*client, pages);
  own.insert(client->objectName().toStdString());
  own.insert(pages->objectName().toStdString());
  qb::test::expectEveryControlDeclared(
      own, {app::main_window::kControlNames, editing::kControlNames, app::template_panel::kControlNames});
}

// A name in both tables would be declared twice, and the frame's constant
// would hide the editing's.
TEST(MainWindowControlNames, NoControlIsDeclaredInBothOfTheWindowsTables) {
  const std::set<qb::platform::ControlName> frame(std::begin(app::main_window::kControlNames),
                                                  std::end(app::main_window::kControlNames));
  for (qb::platform::ControlName name : editing::kControlNames) {
    EXPECT_FALSE(frame.count(name)) << "declared twice: " << name.utf8();
  }
}

}  // namespace
