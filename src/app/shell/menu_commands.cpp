#include "app/shell/menu_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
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
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/services.h"
#include "app/help/about_help.h"
#include "app/help/version_check.h"
#include "app/label/file_commands.h"
#include "app/label/recent_files.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "app/panel/variable_data_commands.h"
#include "app/print_windows/images_window.h"
#include "app/print_windows/print_service.h"
#include "app/print_windows/print_window_commands.h"
#include "app/print_windows/printer_entries.h"
#include "app/settings/editor_settings.h"
#include "app/settings/login.h"
#include "app/settings/settings_window.h"
#include "app/shell/draw_tool_strip.h"
#include "app/shell/geometry_boxes.h"
#include "app/shell/main_window.h"
#include "app/shell/object_list_combo.h"
#include "app/shell/paste_button_look.h"
#include "app/shell/toolbar_icons.h"
#include "app/shell/ui_language.h"
#include "app/templates/template_commands.h"
#include "app/text_windows/text_commands.h"
#include "document/label_document.h"
#include "editor/properties/object_property_editor.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const char* const kCommandProperty = "qbCommand";

// A command of a menu entry or a toolbar button; the zoom readouts follow
// whatever zoom the command left.
void runEntryCommand(const QString& name, int argument) {
  commands().run(name, argument);
  if (MainWindow* w = mainWindow()) w->followZoomChange();
}
const char* const kArgumentProperty = "qbArgument";

QAction* commandAction(const QString& caption, const char* command, int argument, QObject* parent) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(caption);
  if (command) {
    action->setProperty(kCommandProperty, u(command));
    action->setProperty(kArgumentProperty, argument);
    QString name = u(command);
    QObject::connect(action, &QAction::triggered, action,
                     [name, argument] { runEntryCommand(name, argument); });
  }
  return action;
}

// Whether the command of a menu entry or a toolbar button, with the
// entry's argument, would act at this moment.
bool entryActsNow(const QAction* action) {
  return commands().actsNow(action->property(kCommandProperty).toString(),
                            action->property(kArgumentProperty).toInt());
}

// Each time a menu opens, its entries show whether their commands can act
// now (a cut with nothing cuttable is grey), not what they could at start-up.
void refreshOnShow(QMenu* menu) {
  const auto follow = [menu](bool shown) {
    for (QAction* action : menu->actions()) {
      const QVariant command = action->property(kCommandProperty);
      if (!command.isValid()) continue;
      action->setEnabled(shown ? entryActsNow(action) : commands().available(command.toString()));
    }
  };
  QObject::connect(menu, &QMenu::aboutToShow, menu, [follow] { follow(true); });
  // Closed, the entries' shortcuts work again whatever was selected then.
  QObject::connect(menu, &QMenu::aboutToHide, menu, [follow] { follow(false); });
}

void fillMenu(QMenu* menu, std::span<const MenuEntry> entries) {
  refreshOnShow(menu);
  std::map<QString, QMenu*> submenus;
  for (const MenuEntry& entry : entries) {
    QMenu* target = menu;
    if (entry.submenu) target = submenus.at(u(entry.submenu));
    if (entry.command && QString(entry.command) == kSeparator) {
      target->addSeparator();
      continue;
    }
    bool opensSubmenu = !entry.command && &entry + 1 != entries.data() + entries.size() &&
                        (&entry + 1)->submenu && u((&entry + 1)->submenu) == u(entry.caption);
    if (opensSubmenu) {
      QMenu* sub = target->addMenu(u(entry.caption));
      refreshOnShow(sub);
      sub->setObjectName(u(entry.caption));
      sub->menuAction()->setObjectName(u(entry.caption));
      submenus[u(entry.caption)] = sub;
      continue;
    }
    if (isNoEffectEntry(entry)) {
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
  const bool anyEffect = std::any_of(entries.begin(), entries.end(), [](const MenuEntry& entry) {
    return !isNoEffectEntry(entry) && !(entry.command && QString(entry.command) == kSeparator);
  });
  if (!anyEffect) menu->menuAction()->setVisible(false);
}

const std::map<int, const char*>& toolbarCommands() {
  static const std::map<int, const char*> table = {
      {toolbar_code::kNewLabel, cmd::newLabelCommand},
      {toolbar_code::kOpenLabel, cmd::openLabelCommand},
      {toolbar_code::kSaveLabel, cmd::saveLabelCommand},
      {toolbar_code::kCut, cmd::runCutCommand},
      {toolbar_code::kCopy, cmd::runCopyCommand},
      {toolbar_code::kPaste, cmd::runPasteCommand},
      {toolbar_code::kDuplicate, cmd::runDuplicateCommand},
      {toolbar_code::kUndo, cmd::runUndoCommand},
      {toolbar_code::kRedo, cmd::runRedoCommand},
      {toolbar_code::kZoomIn, cmd::zoomIn},
      {toolbar_code::kZoomOut, cmd::zoomOut},
      {toolbar_code::kZoomToFit, cmd::zoomToFitCommand},
      {toolbar_code::kActualSize, cmd::zoomActualSizeCommand},
      {toolbar_code::kPrintSettings, cmd::onPrintSettingsMenu},
      {toolbar_code::kPrintPreview, cmd::onPrintPreviewMenu},
      {toolbar_code::kPrint, cmd::runPrintButton},
      {toolbar_code::kBatchCompile, cmd::openBatchCompileWindow},
      {toolbar_code::kSettings, cmd::openSettingsWindow},
      {toolbar_code::kHelp, cmd::openHelp},
      {toolbar_code::kCheckNewVersion, cmd::checkNewVersion},
  };
  return table;
}

void addToolbarButtons(QToolBar* toolbar, std::span<const ToolbarButton> buttons, bool align) {
  for (const ToolbarButton& button : buttons) {
    const char* command = nullptr;
    if (align) {
      command = button.code == align_code::kAreaCentre ? cmd::areaCentreMode : cmd::runAlignToolbarCommand;
    } else if (button.code == toolbar_code::kImposition) {
      command = cmd::openImpositionWindow;
    } else {
      command = toolbarCommands().at(button.code);
    }
    QAction* action = commandAction(u(button.caption), command, button.code, toolbar);
    platform::named(action, button.name);
    action->setToolTip(u(button.caption));
    action->setIcon(toolbarIcon(button.name, u(button.caption)));
    if (!align && button.code != toolbar_code::kImposition) {
      // Every standard button runs through runToolbarCommand for its common ending.
      action->disconnect();
      int code = button.code;
      QObject::connect(action, &QAction::triggered, action, [code] { runToolbarCommand(code); });
    }
    toolbar->addAction(action);
  }
}

}  // namespace

bool isNoEffectEntry(const MenuEntry& entry) { return entry.command && QString(entry.command) == kNoEffect; }

void buildMenus(QMenuBar* bar, QWidget* owner) {
  for (const MenuDefinition& definition : mainMenus()) {
    QMenu* menu = bar->addMenu(u(definition.caption));
    menu->setObjectName(u(definition.caption));
    menu->menuAction()->setObjectName(u(definition.caption));
    fillMenu(menu, definition.entries);
    hideMenuWithoutEffect(menu, definition.entries);
  }
  for (const MenuShortcut& shortcut : menuShortcuts())
    for (QAction* action : bar->findChildren<QAction*>(u(shortcut.caption)))
      action->setShortcut(QKeySequence(QString::fromLatin1(shortcut.keys), QKeySequence::PortableText));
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
    QVariant command = action->property(kCommandProperty);
    if (!command.isValid()) continue;
    // A toolbar button is always in view: it shows at once what its command
    // would do now; a menu entry asks when its menu opens.
    const bool onToolbar = qobject_cast<QToolBar*>(action->parent()) != nullptr;
    action->setEnabled(onToolbar ? entryActsNow(action) : commands().available(command.toString()));
  }
}

void refreshToolbarStates(QWidget* owner) {
  for (QToolBar* toolbar : owner->findChildren<QToolBar*>())
    for (QAction* action : toolbar->actions())
      if (action->property(kCommandProperty).isValid()) action->setEnabled(entryActsNow(action));
}

void runToolbarCommand(int code) {
  if (code == toolbar_code::kPrint) {
    printButtonCommand();
    return;
  }
  auto it = toolbarCommands().find(code);
  if (it == toolbarCommands().end()) return;
  runEntryCommand(u(it->second), 0);
  focusCanvasUnlessEditing();
}

void registerFrameCommands() {
  CommandRegistry& r = commands();
  const FrameWindowSource frame = mainWindowSource();
  auto on = [&r](const char* name, std::function<void()> f) {
    r.registerCommand(u(name), [f](int) { f(); });
  };
  installUndoHistory();
  fillHistoryHooks(editorHooks());
  registerFileCommands(frame);
  registerObjectCommands();
  registerArrangeCommands();
  registerBarcodeCommands(frame);
  registerClipboardCommands();
  registerDrawToolCommands();
  registerGeometryCommands();
  registerObjectListCommands();
  registerCode2DCommands();
  registerDataSourceCommands();
  registerBatchCommands(frame);
  registerPasteButtonLooks();
  registerDataSourceWindowCommands(frame);
  registerPrintWindowCommands(frame);
  registerVariableDataCommands(frame);
  registerExportCommands(frame);
  registerTextCommands();
  registerTemplateCommands();
  on(cmd::runUndoCommand, runUndoCommand);
  on(cmd::runRedoCommand, runRedoCommand);
  // An unchanged label has no step to take back or to take again.
  r.setActsNow(u(cmd::runUndoCommand), [] { return undoHistory().canUndo(); });
  r.setActsNow(u(cmd::runRedoCommand), [] { return undoHistory().canRedo(); });
  on(cmd::takeSnapshot, takeFrameSnapshot);
  on(cmd::openSettingsWindow, [] { openSettingsWindow(mainWindow()); });
  on(cmd::openHelp, [] { openHelp(); });
  on(cmd::openAboutWindow, [] { openAboutWindow(); });
  on(cmd::checkNewVersion, [] { checkNewVersion(); });
  on(cmd::loginCommand, [] { loginCommand(mainWindow()); });
  on(cmd::openPasswordWindow, [] { openPasswordWindow(mainWindow()); });
  on(cmd::openLayerAliasWindow, [] { openLayerAliasWindow(mainWindow()); });
  on(cmd::openPrintToImageWindow, [] { openPrintToImageWindow(mainWindow()); });
  on(cmd::exitCommand, [] { exitCommand(); });
  on(cmd::choosePrinterCommand, [] { choosePrinterCommand(platform::gdi::installedPrinters()); });
  on(cmd::feedLabelCommand, [] { feedLabelCommand(platform::gdi::installedPrinters()); });
  r.registerCommand(cmd::switchUiLanguage, [](int language) { switchUiLanguage(language); });
  on(cmd::runCalculator, [] { runCalculator(); });
  on(cmd::zoomIn, [] {
    if (MainWindow* w = mainWindow()) w->zoomIn();
  });
  on(cmd::zoomOut, [] {
    if (MainWindow* w = mainWindow()) w->zoomOut();
  });
  on(cmd::toggleDrawToolbar, [] {
    if (MainWindow* w = mainWindow()) w->toggleDrawToolbar();
  });
  on(cmd::toggleAlignToolbar, [] {
    if (MainWindow* w = mainWindow()) w->toggleAlignToolbar();
  });
  on(cmd::togglePropertyPanel, [] {
    if (MainWindow* w = mainWindow()) w->togglePropertyPanel();
  });
  on(cmd::toggleStatusBar, [] {
    if (MainWindow* w = mainWindow()) w->toggleStatusBar();
  });
}

}  // namespace qb::app
