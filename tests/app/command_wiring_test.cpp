// The wiring of the designer's commands, on the program as it starts: every
// declared command is registered by the start-up unless it is listed as not
// built yet (and then it is not), nothing registers an undeclared name, no
// visible menu entry, pop-up item or toolbar button is without a command,
// the entries without effect stay hidden, and a misspelt or unregistered
// command is a failure that names it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>
#include <iomanip>
#include <iostream>
#include <set>
#include <string>

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/help/about_help.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "platform/programming_errors.h"
#include "support/started_program.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The entries that have no effect in this program, and the menu they empty.
const char* const kNoEffectCaptions[] = {"到指定层上", "创建或修改数据库", "记录管理器", "设置数据库密码",
                                         "用户反馈表"};
const char* const kMenuWithoutEffect = " 数据库(&B) ";

class CommandWiringTest : public qb::apptest::StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    designer = &window();
  }

  // Every action of the main window's menus (submenus included), pop-up
  // menus and its two command toolbars that a user can reach; the controls
  // the toolbars hold (combos, the panel's style bars) are the panel's.
  std::vector<QAction*> commandActions() const {
    std::vector<QAction*> actions;
    for (QMenu* menu : designer->findChildren<QMenu*>())
      for (QAction* a : menu->actions()) actions.push_back(a);
    for (const char* name : {"标准工具条组件", "对齐工具条组件"})
      for (QAction* a : designer->findChild<QToolBar*>(u(name))->actions())
        if (!qobject_cast<QWidgetAction*>(a)) actions.push_back(a);
    return actions;
  }

  app::MainWindow* designer = nullptr;
};

// A scope that collects the programming errors instead of failing the test.
struct CollectedErrors {
  std::vector<std::string> messages;
  qb::platform::ProgrammingErrorScope scope{[this](const std::string& m) { messages.push_back(m); }};
};

}  // namespace

TEST_F(CommandWiringTest, StartUpRegistersEveryDeclaredCommandExceptThoseNotBuilt) {
  std::cout << "command                          registered  owner\n";
  for (const app::CommandDeclaration& d : app::declaredCommands()) {
    const QString name = u(d.name);
    const bool registered = app::commands().has(name);
    std::cout << std::left << std::setw(33) << d.name << std::setw(12)
              << (registered                     ? "yes"
                  : app::isCommandNotBuilt(name) ? "not built"
                                                 : "NO")
              << d.owner << "\n";
    if (app::isCommandNotBuilt(name))
      EXPECT_FALSE(registered) << d.name << " is registered now: remove its line from commands_not_built.cpp";
    else
      EXPECT_TRUE(registered) << d.name << " (owner " << d.owner << ") is not registered by the start-up";
  }
  for (const QString& name : app::commands().registeredNames())
    EXPECT_TRUE(app::isDeclaredCommand(name)) << name.toStdString();
  std::set<std::string> notBuilt;
  for (const app::CommandNotBuilt& n : app::commandsNotBuilt())
    EXPECT_TRUE(notBuilt.insert(n.name).second) << n.name << " is listed twice";
}

TEST_F(CommandWiringTest, EveryEntryThatCanBeChosenRunsADeclaredCommand) {
  int entries = 0;
  for (QAction* a : commandActions()) {
    // A disabled entry runs nothing (登录... without a stored password).
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator() || a->menu()) continue;
    ++entries;
    const QVariant command = a->property("qbCommand");
    EXPECT_TRUE(command.isValid()) << a->objectName().toStdString() << " in "
                                   << a->parent()->objectName().toStdString() << " is shown but runs nothing";
    if (command.isValid()) {
      EXPECT_TRUE(app::isDeclaredCommand(command.toString())) << command.toString().toStdString();
    }
  }
  EXPECT_GT(entries, 80);
  // The tables themselves: nothing but submenu parents goes without a command.
  for (auto tables : {app::mainMenus(), app::popupMenus()})
    for (const app::MenuDefinition& menu : tables)
      for (size_t i = 0; i < menu.entries.size(); ++i) {
        const app::MenuEntry& e = menu.entries[i];
        if (e.command) continue;
        const bool opensSubmenu = i + 1 < menu.entries.size() && menu.entries[i + 1].submenu &&
                                  u(menu.entries[i + 1].submenu) == u(e.caption);
        EXPECT_TRUE(opensSubmenu) << e.caption << " has no command";
      }
}

// Each standard toolbar button runs the command of its code, and each align
// button its own arrangement (the area pick aside).
TEST_F(CommandWiringTest, ToolbarButtonsRunTheCommandsOfTheirCodes) {
  const std::pair<const char*, const char*> standard[] = {
      {"工具条_新建", "newLabelCommand"},
      {"工具条_打开", "openLabelCommand"},
      {"工具条_保存", "saveLabelCommand"},
      {"工具条_剪切", "runCutCommand"},
      {"工具条_复制", "runCopyCommand"},
      {"工具条_粘贴", "runPasteCommand"},
      {"工具条_再制", "runDuplicateCommand"},
      {"工具条_撤消", "runUndoCommand"},
      {"工具条_重做", "runRedoCommand"},
      {"工具条_放大", "zoomIn"},
      {"工具条_缩小", "zoomOut"},
      {"工具条_页面适合窗口", "zoomToFitCommand"},
      {"工具条_实际大小", "zoomActualSizeCommand"},
      {"工具条_打印设置", "onPrintSettingsMenu"},
      {"工具条_打印预览", "onPrintPreviewMenu"},
      {"工具条_打印", "runPrintButton"},
      {"工具条_条码批量编制", "openBatchCompileWindow"},
      {"工具条_系统设置", "openSettingsWindow"},
      {"工具条_帮助教程", "openHelp"},
      {"工具条_在线升级", "checkNewVersion"},
      {"工具条_拼版再制", "openImpositionWindow"},
  };
  for (const auto& [button, command] : standard) {
    QAction* a = designer->findChild<QToolBar*>(u("标准工具条组件"))->findChild<QAction*>(u(button));
    ASSERT_NE(a, nullptr) << button;
    EXPECT_EQ(a->property("qbCommand").toString(), u(command)) << button;
  }
  std::set<int> alignCodes;
  for (QAction* a : designer->findChild<QToolBar*>(u("对齐工具条组件"))->actions()) {
    if (qobject_cast<QWidgetAction*>(a) || a->isSeparator()) continue;
    const QString command = a->property("qbCommand").toString();
    if (a->objectName() == u("工具条_区域居中对齐")) {
      EXPECT_EQ(command, u(app::cmd::areaCentreMode));
      continue;
    }
    EXPECT_EQ(command, u(app::cmd::runAlignToolbarCommand)) << a->objectName().toStdString();
    EXPECT_TRUE(alignCodes.insert(a->property("qbArgument").toInt()).second)
        << a->objectName().toStdString() << " repeats another button's code";
  }
  EXPECT_EQ(alignCodes.size(), 23u);
}

TEST_F(CommandWiringTest, EntriesWithoutEffectStayHiddenAlsoAfterAnOperatorLogin) {
  std::set<std::string> tableNoEffect;
  for (const app::MenuDefinition& menu : app::mainMenus())
    for (const app::MenuEntry& e : menu.entries)
      if (app::isNoEffectEntry(e)) tableNoEffect.insert(e.caption);
  EXPECT_EQ(tableNoEffect, std::set<std::string>(std::begin(kNoEffectCaptions), std::end(kNoEffectCaptions)));
  auto hiddenAsTheyShould = [this] {
    for (const char* caption : kNoEffectCaptions) {
      QAction* a = designer->menuAction(u(caption));
      ASSERT_NE(a, nullptr) << caption;
      EXPECT_FALSE(a->isVisible()) << caption;
    }
    QMenu* database = designer->findChild<QMenu*>(u(kMenuWithoutEffect));
    ASSERT_NE(database, nullptr);
    EXPECT_FALSE(database->menuAction()->isVisible());
    EXPECT_TRUE(designer->findChild<QMenu*>(u(" 工具(&T) "))->menuAction()->isVisible());
  };
  hiddenAsTheyShould();
  // An operator's lock and the login that lifts it show the locked entries again.
  designer->lockDesigner();
  designer->unlockDesigner();
  hiddenAsTheyShould();
  EXPECT_TRUE(designer->menuAction(u("系统设置..."))->isVisible());
}

TEST_F(CommandWiringTest, AMisspeltOrUnregisteredCommandIsAnErrorThatNamesIt) {
  app::CommandRegistry& r = app::commands();
  {
    CollectedErrors errors;
    EXPECT_FALSE(r.run(u("openLabelComand")));
    r.registerCommand(u("openLabelWindw"), [](int) {});
    r.unregisterCommand(u("openLabelWindw"));
    EXPECT_FALSE(r.has(u("saveLabelComand")));
    ASSERT_EQ(errors.messages.size(), 3u);
    EXPECT_NE(errors.messages[0].find("\"openLabelComand\" is run but not declared"), std::string::npos)
        << errors.messages[0];
    EXPECT_NE(errors.messages[1].find("\"openLabelWindw\" is registered but not declared"), std::string::npos)
        << errors.messages[1];
    EXPECT_NE(errors.messages[2].find("saveLabelComand"), std::string::npos) << errors.messages[2];
  }
  {
    // A declared command whose owner went away.
    CollectedErrors errors;
    r.unregisterCommand(u(app::cmd::openAboutWindow));
    EXPECT_FALSE(r.run(u(app::cmd::openAboutWindow)));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("\"openAboutWindow\" is run but nothing registered it"),
              std::string::npos)
        << errors.messages[0];
  }
  if (!app::commandsNotBuilt().empty()) {
    // A command whose window is not built yet only logs (any of them: the
    // list shrinks as the windows come).
    CollectedErrors errors;
    EXPECT_FALSE(r.run(u(app::commandsNotBuilt().front().name)));
    EXPECT_TRUE(errors.messages.empty());
  }
}
