// The wiring of the designer's commands, on the program as it starts: every
// declared command is registered by the start-up unless it is listed as not
// built yet (and then it is not), and the start-up's own check says which
// one a room left out; no visible menu entry, pop-up item or toolbar button
// is without a command; the entries without effect stay hidden; a text
// where a command is expected does not compile, and an unregistered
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
#include <type_traits>

#include "app/frame/command_registry.h"
#include "app/frame/main_window_names.h"
#include "app/frame/room_commands.h"
#include "app/help/about_help.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "platform/programming_errors.h"
#include "platform/ui/named_controls.h"
#include "support/command_stand_ins.h"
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
    for (qb::platform::ControlName name :
         {qb::app::main_window::标准工具条组件, qb::app::main_window::对齐工具条组件})
      for (QAction* a : qb::platform::findControl<QToolBar>(*designer, name)->actions())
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

// Whether each entry point of the registry takes an `Arg` where it expects a
// command: only app::Command does, a text or a number does not compile.
template <typename Arg>
concept RegistryTakes = requires(app::CommandRegistry& r, const app::CommandRegistry& c, Arg a) {
  c.run(a);
  c.runIfRegistered(a);
  c.has(a);
  c.available(a);
  c.actsNow(a);
  r.exchange(a, app::CommandRegistry::Handler());
};
template <typename Arg>
concept RoomTakes = requires(const app::RoomCommands<app::Room::editing>& room, Arg a) {
  room.add(a, app::CommandRegistry::Handler());
};

static_assert(RegistryTakes<app::Command>);
static_assert(!RegistryTakes<const char*>);
static_assert(!RegistryTakes<QString>);
static_assert(!RegistryTakes<std::string>);
static_assert(!RegistryTakes<int>);
static_assert(!RoomTakes<const char*>);
static_assert(!RoomTakes<QString>);
static_assert(!RoomTakes<int>);
static_assert(std::is_constructible_v<app::MenuEntry, const char*, app::Command>);
static_assert(!std::is_constructible_v<app::MenuEntry, const char*, const char*>);
static_assert(!std::is_constructible_v<app::MenuEntry, const char*, QString>);
static_assert(!std::is_constructible_v<app::MenuEntry, const char*, int>);

}  // namespace

TEST_F(CommandWiringTest, StartUpRegistersEveryDeclaredCommandExceptThoseNotBuilt) {
  std::cout << "command                          registered  room\n";
  for (const app::CommandDeclaration& d : app::declaredCommands()) {
    const bool registered = app::commands().has(d.command);
    const bool notBuilt = app::isCommandNotBuilt(d.command);
    std::cout << std::left << std::setw(33) << d.name << std::setw(12)
              << (registered ? "yes"
                  : notBuilt ? "not built"
                             : "NO")
              << "app/" << app::roomFolder(d.room) << "\n";
    if (notBuilt)
      EXPECT_FALSE(registered) << d.name << " is registered now: remove its line from commands_not_built.cpp";
    else
      EXPECT_TRUE(registered) << d.name << " (room app/" << app::roomFolder(d.room)
                              << ") is not registered by the start-up";
  }
  // The start-up's own check finds nothing either.
  {
    CollectedErrors errors;
    EXPECT_TRUE(app::commands().checkEveryCommandRegistered().empty());
    EXPECT_TRUE(errors.messages.empty());
  }
  std::set<app::Command> notBuilt;
  for (const app::CommandNotBuilt& n : app::commandsNotBuilt())
    EXPECT_TRUE(notBuilt.insert(n.command).second) << app::commandName(n.command) << " is listed twice";
}

TEST_F(CommandWiringTest, EveryEntryThatCanBeChosenRunsADeclaredCommand) {
  int entries = 0;
  for (QAction* a : commandActions()) {
    // A disabled entry runs nothing (登录... without a stored password).
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator() || a->menu()) continue;
    ++entries;
    EXPECT_TRUE(app::entryCommand(a))
        << a->objectName().toStdString() << " in " << a->parent()->objectName().toStdString()
        << " is shown but runs nothing";
  }
  EXPECT_GT(entries, 80);
  // The tables themselves: nothing but submenu parents goes without a command.
  for (auto tables : {app::mainMenus(), app::popupMenus()})
    for (const app::MenuDefinition& menu : tables)
      for (size_t i = 0; i < menu.entries.size(); ++i) {
        const app::MenuEntry& e = menu.entries[i];
        if (e.kind != app::MenuEntry::Kind::OpensSubmenu) continue;
        const bool opensSubmenu = i + 1 < menu.entries.size() && menu.entries[i + 1].submenu &&
                                  u(menu.entries[i + 1].submenu) == u(e.caption);
        EXPECT_TRUE(opensSubmenu) << e.caption << " has no command";
      }
}

// Each standard toolbar button runs the command of its code, and each align
// button its own arrangement (the area pick aside).
TEST_F(CommandWiringTest, ToolbarButtonsRunTheCommandsOfTheirCodes) {
  using C = app::Command;
  const std::pair<qb::platform::ControlName, app::Command> standard[] = {
      {qb::app::main_window::工具条_新建, C::newLabelCommand},
      {qb::app::main_window::工具条_打开, C::openLabelCommand},
      {qb::app::main_window::工具条_保存, C::saveLabelCommand},
      {qb::app::main_window::工具条_剪切, C::runCutCommand},
      {qb::app::main_window::工具条_复制, C::runCopyCommand},
      {qb::app::main_window::工具条_粘贴, C::runPasteCommand},
      {qb::app::main_window::工具条_再制, C::runDuplicateCommand},
      {qb::app::main_window::工具条_撤消, C::runUndoCommand},
      {qb::app::main_window::工具条_重做, C::runRedoCommand},
      {qb::app::main_window::工具条_放大, C::zoomIn},
      {qb::app::main_window::工具条_缩小, C::zoomOut},
      {qb::app::main_window::工具条_页面适合窗口, C::zoomToFitCommand},
      {qb::app::main_window::工具条_实际大小, C::zoomActualSizeCommand},
      {qb::app::main_window::工具条_打印设置, C::onPrintSettingsMenu},
      {qb::app::main_window::工具条_打印预览, C::onPrintPreviewMenu},
      {qb::app::main_window::工具条_打印, C::runPrintButton},
      {qb::app::main_window::工具条_条码批量编制, C::openBatchCompileWindow},
      {qb::app::main_window::工具条_系统设置, C::openSettingsWindow},
      {qb::app::main_window::工具条_帮助教程, C::openHelp},
      {qb::app::main_window::工具条_在线升级, C::checkNewVersion},
      {qb::app::main_window::工具条_拼版再制, C::openImpositionWindow},
  };
  for (const auto& [button, command] : standard) {
    QAction* a = qb::platform::findControl<QToolBar>(*designer, qb::app::main_window::标准工具条组件)
                     ->findChild<QAction*>(button.text());
    ASSERT_NE(a, nullptr) << button;
    EXPECT_EQ(app::entryCommand(a), command) << button;
  }
  std::set<int> alignCodes;
  for (QAction* a :
       qb::platform::findControl<QToolBar>(*designer, qb::app::main_window::对齐工具条组件)->actions()) {
    if (qobject_cast<QWidgetAction*>(a) || a->isSeparator()) continue;
    const std::optional<app::Command> command = app::entryCommand(a);
    if (a->objectName() == qb::app::main_window::工具条_区域居中对齐.text()) {
      EXPECT_EQ(command, C::areaCentreMode);
      continue;
    }
    EXPECT_EQ(command, C::runAlignToolbarCommand) << a->objectName().toStdString();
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

TEST_F(CommandWiringTest, AnUnregisteredCommandIsAnErrorThatNamesIt) {
  app::CommandRegistry& r = app::commands();
  {
    // A declared command whose owner went away.
    CollectedErrors errors;
    qb::apptest::CommandStandIns ownerGone(app::Command::openAboutWindow);
    EXPECT_FALSE(r.run(app::Command::openAboutWindow));
    EXPECT_FALSE(r.runIfRegistered(app::Command::openAboutWindow));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("\"openAboutWindow\" is run but nothing registered it"),
              std::string::npos)
        << errors.messages[0];
    // The start-up's check names it with the room that should have registered it.
    EXPECT_EQ(r.checkEveryCommandRegistered(), std::vector<app::Command>{app::Command::openAboutWindow});
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[1].find("\"openAboutWindow\" is declared"), std::string::npos)
        << errors.messages[1];
    EXPECT_NE(errors.messages[1].find("(app/help)"), std::string::npos) << errors.messages[1];
  }
  EXPECT_TRUE(r.has(app::Command::openAboutWindow));
  if (!app::commandsNotBuilt().empty()) {
    // A command whose window is not built yet only logs (any of them: the
    // list shrinks as the windows come).
    CollectedErrors errors;
    EXPECT_FALSE(r.run(app::commandsNotBuilt().front().command));
    EXPECT_TRUE(errors.messages.empty());
  }
}

// The check runs once the designer is whole: a command that no room
// registered by then is a programming error of the start-up itself. The
// new-label window of the start stands in for a room that forgot one.
TEST(CommandStartUpCheck, AStartWithACommandNoRoomRegisteredIsAnErrorThatNamesIt) {
  CollectedErrors errors;
  qb::apptest::CommandStandIns forgotten;
  qb::apptest::ProgramStart start;
  start.newLabel = [&forgotten](QWidget&) { forgotten.replace(app::Command::checkNewVersion); };
  std::unique_ptr<qb::apptest::StartedProgram> program = qb::apptest::startedProgram(start);
  ASSERT_TRUE(program->running());
  ASSERT_EQ(errors.messages.size(), 1u);
  EXPECT_NE(errors.messages[0].find("\"checkNewVersion\" is declared"), std::string::npos)
      << errors.messages[0];
  EXPECT_NE(errors.messages[0].find("(app/help)"), std::string::npos) << errors.messages[0];
}
