// Each window's table of control names against the window the program
// builds: every declared name is a control there, and the window is built
// from no name the table lacks, so that the table and the window cannot
// drift apart.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <set>
#include <span>
#include <string>

#include "app/frame/main_window_names.h"
#include "app/settings/password_window_names.h"
#include "app/settings/settings_window_names.h"
#include "editor/combined/interface_variables_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_names.h"
#include "export/picture_name_tool_window_names.h"
#include "newlabel/label_properties_window_names.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/control_name_checks.h"
#include "support/control_name_table_check.h"
#include "support/program_windows.h"
#include "support/started_program.h"

namespace {

class ControlNameTablesTest : public qb::apptest::StartedProgramTest {};

// The names are copied into a set of UTF-8 strings so that the reverse check can look a control up
// by its text; a name listed twice counts once.
std::set<std::string> declared(qb::test::ControlNames names) {
  std::set<std::string> texts;
  for (qb::platform::ControlName name : names) texts.emplace(name.utf8());
  return texts;
}

using qb::apptest::expectTableMatches;

}  // namespace

TEST_F(ControlNameTablesTest, EveryPropertyPanelNameIsAControlOfThePanelAndEveryPageControlIsDeclared) {
  // The panel's pages live inside this tab widget. It is dereferenced in the loop below, so a
  // missing one has to end the test here.
  QWidget* pages = window().control(qb::app::main_window::选择夹2);
  ASSERT_NE(pages, nullptr);
  for (qb::platform::ControlName name : qb::editor::panel::kControlNames)
    EXPECT_NE(qb::platform::findControl<QWidget>(*pages, name), nullptr) << name.utf8();

  // The reverse direction walks the page tables rather than the live widgets. Entries with an
  // empty name are skipped, since the name table has nothing to hold for them.
  const std::set<std::string> table = declared(qb::editor::panel::kControlNames);
  for (const qb::editor::PageTable& page : qb::editor::propertyPages())
    for (const qb::editor::ControlEntry& control : page.controls)
      if (!control.name.empty()) {
        EXPECT_TRUE(table.count(std::string(control.name.utf8()))) << page.caption << ": " << control.name;
      }
}

// A plain TEST without the fixture, because the handler has to be in ProgramStart before the
// program starts.
TEST(ControlNameTables, TheNewLabelWindowThatStartUpOpensHasEveryDeclaredControlAndNoUndeclaredOne) {
  // The checks sit in a callback, which would pass silently if it never ran; this flag turns that
  // case into a failure.
  bool checked = false;
  qb::apptest::ProgramStart start;
  start.newLabel = [&](QWidget& window) {
    checked = true;
    expectTableMatches(window, qb::newlabel::new_label_window::kControlNames);
  };
  const auto program = qb::apptest::startedProgram(start);
  EXPECT_TRUE(checked) << "start-up opened no 新建标签";
}

// The windows of the menus, opened from their entries.
TEST_F(ControlNameTablesTest, EachMenuWindowHasEveryDeclaredControlAndNoUndeclaredOne) {
  // The menu text and the window title are kept apart because they can differ: the entry 系统设置...
  // opens a window titled 系统设置.
  const struct {
    const char* entry;
    const char* title;
    qb::test::ControlNames names;
  } rows[] = {
      {"标签属性", "标签属性", qb::newlabel::label_properties_window::kControlNames},
      {"系统设置...", "系统设置", qb::app::settings_window::kControlNames},
      {"登录密码设置", "登录密码设置", qb::app::password_window::kControlNames},
      {"图片文件名整理工具", "图片文件名整理工具", qb::exporting::picture_name_tool_window::kControlNames},
      {"设置接口变量", "设置接口变量", qb::editor::interface_variables_window::kControlNames},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.title);
    QAction* entry = window().menuAction(QString::fromUtf8(r.entry));
    // A missing entry ends the whole test, so the rows after it are not tried.
    ASSERT_NE(entry, nullptr);
    // The trigger is handed over as a function, since the window it opens is modal and is checked
    // while open. Rejecting it at the end of the handler lets the trigger return and the next row
    // start.
    EXPECT_TRUE(qb::apptest::answerModalWindow(
        r.title, [&] { entry->trigger(); },
        [&](QDialog& w) {
          expectTableMatches(w, r.names);
          w.reject();
        }));
  }
}
