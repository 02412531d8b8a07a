/*
 * Turns the tables of menus, pop-ups and toolbar buttons into Qt actions and connects them to the
 * command registry. An action that runs a command carries the command's index and its argument as
 * properties; the code that greys and enables entries reads those back, while the click itself
 * runs what was captured when the action was made. Menu entries are judged when their menu opens,
 * toolbar buttons whenever the states are refreshed. registerRoomCommands supplies the commands
 * behind the entries, and until a command is registered its entry is refreshed as disabled.
 */
#include "app/shell/menu_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <algorithm>
#include <map>

#include "app/batch/batch_commands.h"
#include "app/common/small_dialogs.h"
#include "app/data_sources/data_source_commands.h"
#include "app/data_sources/data_source_windows.h"
#include "app/editing/arrange_commands.h"
#include "app/editing/barcode_commands.h"
#include "app/editing/clipboard_commands.h"
#include "app/editing/code_2d_commands.h"
#include "app/editing/editor_commands.h"
#include "app/editing/object_commands.h"
#include "app/export/export_commands.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/help/help_commands.h"
#include "app/label/file_commands.h"
#include "app/panel/variable_data_commands.h"
#include "app/print_windows/print_service.h"
#include "app/print_windows/print_window_commands.h"
#include "app/settings/settings_commands.h"
#include "app/shell/main_window.h"
#include "app/shell/toolbar_icons.h"
#include "app/shell/ui_language.h"
#include "app/templates/template_commands.h"
#include "app/text_windows/text_commands.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The command of an entry's action, by its place in the command table, and
// the entry's argument.
const char* const kCommandProperty = "qbCommand";
// Both properties are dynamic ones on the QAction, so an action made elsewhere has neither and is
// passed over by the refreshes.
const char* const kArgumentProperty = "qbArgument";

// A command of a menu entry or a toolbar button; the zoom readouts follow
// whatever zoom the command left.
void runEntryCommand(Command command, int argument) {
  // The command runs first, since the zoom readouts are to show its result. Without a main window
  // only the readouts are skipped.
  commands().run(command, argument);
  if (MainWindow* w = mainWindow()) w->followZoomChange();
}

// The caption doubles as the object name, by which buildMenus finds the actions that get
// shortcuts. The parent matters too: refreshCommandStates tells a toolbar button from a menu entry
// by it.
QAction* commandAction(const QString& caption, Command command, int argument, QObject* parent) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(caption);
  action->setProperty(kCommandProperty, static_cast<int>(commandIndex(command)));
  action->setProperty(kArgumentProperty, argument);
  QObject::connect(action, &QAction::triggered, action,
                   [command, argument] { runEntryCommand(command, argument); });
  return action;
}

// Whether the command of a menu entry or a toolbar button, with the
// entry's argument, would act at this moment.
bool entryActsNow(const QAction* action, Command command) {
  // An action without the argument property is asked about with argument 0, which is what toInt
  // gives for a missing value.
  return commands().actsNow(command, action->property(kArgumentProperty).toInt());
}

// Each time a menu opens, its entries show whether their commands can act
// now (a cut with nothing cuttable is grey), not what they could at start-up.
void refreshOnShow(QMenu* menu) {
  // Covers only the menu's own actions, which is why fillMenu calls refreshOnShow for each submenu
  // as well. Separators and submenu parents have no command and keep their state. The lambda is
  // copied into both connections, and these end with the menu.
  const auto follow = [menu](bool shown) {
    for (QAction* action : menu->actions()) {
      const std::optional<Command> command = entryCommand(action);
      if (!command) continue;
      action->setEnabled(shown ? entryActsNow(action, *command) : commands().available(*command));
    }
  };
  QObject::connect(menu, &QMenu::aboutToShow, menu, [follow] { follow(true); });
  // Closed, the entries' shortcuts work again whatever was selected then.
  QObject::connect(menu, &QMenu::aboutToHide, menu, [follow] { follow(false); });
}

// Entries are taken in table order, and an entry with a parent caption goes into the submenu made
// earlier under that caption. at() throws if there is none, so the opening entry has to stand
// before its children. The MenuEntry constructors set a parent only for command entries, so a
// separator lands in the top menu.
void fillMenu(QMenu* menu, std::span<const MenuEntry> entries) {
  refreshOnShow(menu);
  std::map<QString, QMenu*> submenus;
  for (const MenuEntry& entry : entries) {
    QMenu* target = menu;
    if (entry.submenu) target = submenus.at(u(entry.submenu));
    if (entry.kind == MenuEntry::Kind::Separator) {
      target->addSeparator();
      continue;
    }
    // An entry opens a submenu only if the very next one names it as parent. The end of the span
    // is tested before the neighbour is read, so the last entry never looks past the table.
    bool opensSubmenu = entry.kind == MenuEntry::Kind::OpensSubmenu &&
                        &entry + 1 != entries.data() + entries.size() && (&entry + 1)->submenu &&
                        u((&entry + 1)->submenu) == u(entry.caption);
    if (opensSubmenu) {
      QMenu* sub = target->addMenu(u(entry.caption));
      refreshOnShow(sub);
      sub->setObjectName(u(entry.caption));
      sub->menuAction()->setObjectName(u(entry.caption));
      submenus[u(entry.caption)] = sub;
      continue;
    }
    if (isNoEffectEntry(entry)) {
      // The action is still created and named, so it can be found by its caption, but it has no
      // command and stays invisible.
      QAction* inert = target->addAction(u(entry.caption));
      inert->setObjectName(u(entry.caption));
      inert->setVisible(false);
      continue;
    }
    target->addAction(commandAction(u(entry.caption), entry.command, entry.argument, target));
  }
}

// A menu whose entries all have no effect is not offered at all.
void hideMenuWithoutEffect(QMenu* menu, std::span<const MenuEntry> entries) {
  // Opening entries count as an effect, separators do not. For an empty table any_of returns
  // false, so an empty menu is hidden too.
  const bool anyEffect = std::any_of(entries.begin(), entries.end(), [](const MenuEntry& entry) {
    return entry.kind != MenuEntry::Kind::NoEffect && entry.kind != MenuEntry::Kind::Separator;
  });
  if (!anyEffect) menu->menuAction()->setVisible(false);
}

// Built on the first call and shared by the buttons and runToolbarCommand. A new standard button
// needs a row here: addToolbarButtons looks its code up with at(), which throws for an unknown
// one. The imposition button is handled apart and has no row.
const std::map<int, Command>& toolbarCommands() {
  static const std::map<int, Command> table = {
      {toolbar_code::kNewLabel, Command::newLabelCommand},
      {toolbar_code::kOpenLabel, Command::openLabelCommand},
      {toolbar_code::kSaveLabel, Command::saveLabelCommand},
      {toolbar_code::kCut, Command::runCutCommand},
      {toolbar_code::kCopy, Command::runCopyCommand},
      {toolbar_code::kPaste, Command::runPasteCommand},
      {toolbar_code::kDuplicate, Command::runDuplicateCommand},
      {toolbar_code::kUndo, Command::runUndoCommand},
      {toolbar_code::kRedo, Command::runRedoCommand},
      {toolbar_code::kZoomIn, Command::zoomIn},
      {toolbar_code::kZoomOut, Command::zoomOut},
      {toolbar_code::kZoomToFit, Command::zoomToFitCommand},
      {toolbar_code::kActualSize, Command::zoomActualSizeCommand},
      {toolbar_code::kPrintSettings, Command::onPrintSettingsMenu},
      {toolbar_code::kPrintPreview, Command::onPrintPreviewMenu},
      {toolbar_code::kPrint, Command::runPrintButton},
      {toolbar_code::kBatchCompile, Command::openBatchCompileWindow},
      {toolbar_code::kSettings, Command::openSettingsWindow},
      {toolbar_code::kHelp, Command::openHelp},
      {toolbar_code::kCheckNewVersion, Command::checkNewVersion},
  };
  return table;
}

// The button's code is stored as the action's argument. An align button passes it on to its
// command, which is how one command serves many buttons; a standard button's click is rewired
// below and uses the code to choose the command.
void addToolbarButtons(QToolBar* toolbar, std::span<const ToolbarButton> buttons, bool align) {
  for (const ToolbarButton& button : buttons) {
    Command command;
    if (align) {
      command =
          button.code == align_code::kAreaCentre ? Command::areaCentreMode : Command::runAlignToolbarCommand;
    } else if (button.code == toolbar_code::kImposition) {
      command = Command::openImpositionWindow;
    } else {
      command = toolbarCommands().at(button.code);
    }
    QAction* action = commandAction(u(button.caption), command, button.code, toolbar);
    platform::named(action, button.name);
    action->setToolTip(u(button.caption));
    action->setIcon(toolbarIcon(button.name, u(button.caption)));
    // Without the disconnect the connection from commandAction would remain and one click would
    // run the command twice. It is done before addAction, so nothing the toolbar attaches to the
    // action is lost.
    if (!align && button.code != toolbar_code::kImposition) {
      // Every standard button runs through runToolbarCommand for its common ending.
      action->disconnect();
      int code = button.code;
      QObject::connect(action, &QAction::triggered, action, [code] { runToolbarCommand(code); });
    }
    toolbar->addAction(action);
  }
}

void registerShellCommands() {
  const RoomCommands<Room::shell> room;
  room.add(Command::switchUiLanguage, switchUiLanguage);
  // The stored function keeps only the member pointer and asks for the main window at each run, so
  // registration needs no window and a run without one does nothing. The reference to room is used
  // only while this function is running.
  const auto onWindow = [&room](RoomCommand<Room::shell> command, void (MainWindow::*change)()) {
    room.add(command, [change] {
      if (MainWindow* w = mainWindow()) (w->*change)();
    });
  };
  onWindow(Command::zoomIn, &MainWindow::zoomIn);
  onWindow(Command::zoomOut, &MainWindow::zoomOut);
  onWindow(Command::toggleDrawToolbar, &MainWindow::toggleDrawToolbar);
  onWindow(Command::toggleAlignToolbar, &MainWindow::toggleAlignToolbar);
  onWindow(Command::togglePropertyPanel, &MainWindow::togglePropertyPanel);
  onWindow(Command::toggleStatusBar, &MainWindow::toggleStatusBar);
}

}  // namespace

bool isNoEffectEntry(const MenuEntry& entry) { return entry.kind == MenuEntry::Kind::NoEffect; }

// An invalid QVariant removes the dynamic property, so entryCommand then returns nothing. Only the
// property changes: the connection made in commandAction still runs the command it captured.
void setEntryCommand(QAction& action, std::optional<Command> command) {
  action.setProperty(kCommandProperty, command ? QVariant(int(commandIndex(*command))) : QVariant());
}

std::optional<Command> entryCommand(const QAction* action) {
  bool ok = false;
  const int index = action->property(kCommandProperty).toInt(&ok);
  // A missing property fails the conversion, and an index outside the table is refused before it
  // is used. The stored number is a place in declaredCommands(), so it has meaning only within one
  // build of the table.
  if (!ok || index < 0 || std::size_t(index) >= kCommandCount) return std::nullopt;
  return declaredCommands()[std::size_t(index)].command;
}

void buildMenus(QMenuBar* bar, QWidget* owner) {
  for (const MenuDefinition& definition : mainMenus()) {
    QMenu* menu = bar->addMenu(u(definition.caption));
    menu->setObjectName(u(definition.caption));
    menu->menuAction()->setObjectName(u(definition.caption));
    fillMenu(menu, definition.entries);
    hideMenuWithoutEffect(menu, definition.entries);
  }
  // Searches below the menu bar, submenus included. Every action with the caption gets the keys,
  // so a caption used twice there would share one shortcut. The pop-ups belong to owner, not to
  // the bar, and are not reached.
  for (const MenuShortcut& shortcut : menuShortcuts())
    for (QAction* action : bar->findChildren<QAction*>(u(shortcut.caption)))
      action->setShortcuts(
          QKeySequence::listFromString(QString::fromLatin1(shortcut.keys), QKeySequence::PortableText));
  // F10 opens the menu bar's first menu, as it does on GNOME, KDE and Windows.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), owner);
  menuKey->setContext(Qt::WindowShortcut);
  QObject::connect(menuKey, &QShortcut::activated, bar, [bar] {
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
  // The suffix keeps a pop-up's object name apart from a main menu with the same caption, so a
  // search by name finds the right one.
  for (const MenuDefinition& definition : popupMenus()) {
    auto* menu = new QMenu(u(definition.caption), owner);
    menu->setObjectName(u(definition.caption) + u("_弹出"));
    fillMenu(menu, definition.entries);
  }
}

void buildStandardToolbar(QToolBar* toolbar) { addToolbarButtons(toolbar, standardToolbarButtons(), false); }

void buildAlignToolbar(QToolBar* toolbar) { addToolbarButtons(toolbar, alignToolbarButtons(), true); }

void refreshCommandStates(QWidget* owner) {
  for (QAction* action : owner->findChildren<QAction*>()) {
    const std::optional<Command> command = entryCommand(action);
    if (!command) continue;
    // A toolbar button is always in view: it shows at once what its command
    // would do now; a menu entry asks when its menu opens.
    const bool onToolbar = qobject_cast<QToolBar*>(action->parent()) != nullptr;
    // For example, with a registered cut command that cannot act, the toolbar button goes grey
    // while the menu entry stays enabled, and with it the entry's shortcut.
    action->setEnabled(onToolbar ? entryActsNow(action, *command) : commands().available(*command));
  }
}

// The narrower refresh: it touches toolbar actions only and leaves menu entries to refreshOnShow.
void refreshToolbarStates(QWidget* owner) {
  for (QToolBar* toolbar : owner->findChildren<QToolBar*>())
    for (QAction* action : toolbar->actions())
      if (const std::optional<Command> command = entryCommand(action))
        action->setEnabled(entryActsNow(action, *command));
}

// Printing goes straight to printButtonCommand and returns, so neither the zoom readouts nor the
// focus step follow it; its row in the table still decides whether the button is enabled. An
// unknown code is ignored. Other commands run with argument 0, not with the button's code.
void runToolbarCommand(int code) {
  if (code == toolbar_code::kPrint) {
    printButtonCommand(programDesigner());
    return;
  }
  auto it = toolbarCommands().find(code);
  if (it == toolbarCommands().end()) return;
  runEntryCommand(it->second, 0);
  focusCanvasUnlessEditing();
}

// A new room needs its call here, or its commands stay unregistered and their entries disabled.
// The undo history is installed before the first commands are registered, and the window source is
// fetched once for all the rooms that take it.
void registerRoomCommands(Designer& designer) {
  const FrameWindowSource frame = mainWindowSource();
  installUndoHistory(designer);
  registerHistoryCommands(designer);
  registerFileCommands(designer, frame);
  registerObjectCommands(designer);
  registerArrangeCommands(designer);
  registerEditorCommands(designer);
  registerBarcodeCommands(designer, frame);
  registerClipboardCommands(designer);
  registerCode2DCommands(designer);
  registerLayerAliasCommand(designer, frame);
  registerDataSourceCommands(designer);
  registerBatchCommands(frame);
  registerDataSourceWindowCommands(designer, frame);
  registerPrintWindowCommands(designer, frame);
  registerVariableDataCommands(designer, frame);
  registerExportCommands(designer, frame);
  registerTextCommands(designer);
  registerTemplateCommands(designer);
  registerSettingsCommands(frame);
  registerHelpCommands();
  registerShellCommands();
}

}  // namespace qb::app
