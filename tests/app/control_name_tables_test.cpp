// Each window's table of control names against the window the program
// builds: every declared name is a control there, and the window is built
// from no name the table lacks, so that the table and the window cannot
// drift apart.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <set>
#include <string>

#include "editor/panel/page_tables.h"
#include "editor/panel/panel_names.h"
#include "newlabel/new_label_window_names.h"
#include "support/started_program.h"

namespace {

class ControlNameTablesTest : public qb::apptest::StartedProgramTest {};

std::set<std::string> declared(std::span<const char* const> names) { return {names.begin(), names.end()}; }

// Names the toolkit gives the parts of its own widgets, and the step
// buttons a spin box names after its box.
bool toolkitPart(const QString& name) {
  static const QRegularExpression parts(
      QStringLiteral("^(qt_.*|ScrollLeftButton|ScrollRightButton|.*_[上下])$"));
  return parts.match(name).hasMatch();
}

}  // namespace

TEST_F(ControlNameTablesTest, EveryPropertyPanelNameIsAControlOfThePanelAndEveryPageControlIsDeclared) {
  QWidget* pages = window().control(QStringLiteral("选择夹2"));
  ASSERT_NE(pages, nullptr);
  for (const char* name : qb::editor::panel::kControlNames)
    EXPECT_NE(pages->findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;

  const std::set<std::string> table = declared(qb::editor::panel::kControlNames);
  for (const qb::editor::PageTable& page : qb::editor::propertyPages())
    for (const qb::editor::ControlEntry& control : page.controls)
      if (!control.name.empty())
        EXPECT_TRUE(table.count(control.name)) << page.caption << ": " << control.name;
}

TEST(ControlNameTables, TheNewLabelWindowThatStartUpOpensHasEveryDeclaredControlAndNoUndeclaredOne) {
  namespace names = qb::newlabel::new_label_window;
  const std::set<std::string> table = declared(names::kControlNames);
  bool checked = false;
  qb::apptest::ProgramStart start;
  start.newLabel = [&](QWidget& window) {
    checked = true;
    for (const char* name : names::kControlNames)
      EXPECT_NE(window.findChild<QWidget*>(QString::fromUtf8(name)), nullptr)
          << "declared, not built: " << name;
    for (const QObject* child : window.findChildren<QObject*>()) {
      const QString name = child->objectName();
      if (!name.isEmpty() && !toolkitPart(name))
        EXPECT_TRUE(table.count(name.toStdString())) << "built, not declared: " << name.toStdString();
    }
  };
  const auto program = qb::apptest::startedProgram(start);
  EXPECT_TRUE(checked) << "start-up opened no 新建标签";
}
