#include "app/menu_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <map>

#include "app/about_help.h"
#include "app/arrange_commands.h"
#include "app/barcode_commands.h"
#include "app/clipboard_commands.h"
#include "app/code_2d_commands.h"
#include "app/command_registry.h"
#include "app/data_sources/data_source_commands.h"
#include "app/data_sources/data_source_windows.h"
#include "app/draw_tool_strip.h"
#include "app/editor_commands.h"
#include "app/editor_settings.h"
#include "app/file_commands.h"
#include "app/frame.h"
#include "app/geometry_boxes.h"
#include "app/images_window.h"
#include "app/label_history.h"
#include "app/login.h"
#include "app/main_window.h"
#include "app/object_commands.h"
#include "app/object_list_combo.h"
#include "app/paste_button_look.h"
#include "app/print_window_commands.h"
#include "app/printer_entries.h"
#include "app/recent_files.h"
#include "app/services.h"
#include "app/settings_window.h"
#include "app/shut_down.h"
#include "app/small_dialogs.h"
#include "app/templates/template_commands.h"
#include "app/text_commands.h"
#include "app/toolbar_icons.h"
#include "app/translation.h"
#include "app/ui_language.h"
#include "app/variable_data_commands.h"
#include "app/version_check.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/text.h"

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

void fillMenu(QMenu* menu, std::span<const MenuEntry> entries) {
  std::map<QString, QMenu*> submenus;
  for (const MenuEntry& entry : entries) {
    QMenu* target = menu;
    if (entry.submenu) target = submenus.at(u(entry.submenu));
    if (entry.command && QString(entry.command) == "-") {
      target->addSeparator();
      continue;
    }
    bool opensSubmenu = !entry.command && &entry + 1 != entries.data() + entries.size() &&
                        (&entry + 1)->submenu && u((&entry + 1)->submenu) == u(entry.caption);
    if (opensSubmenu) {
      QMenu* sub = target->addMenu(u(entry.caption));
      sub->setObjectName(u(entry.caption));
      sub->menuAction()->setObjectName(u(entry.caption));
      submenus[u(entry.caption)] = sub;
      continue;
    }
    target->addAction(commandAction(u(entry.caption), entry.command, entry.argument, target));
  }
}

const std::map<int, const char*>& toolbarCommands() {
  static const std::map<int, const char*> table = {
      {1, "newLabelCommand"},
      {2, "openLabelCommand"},
      {3, "saveLabelCommand"},
      {5, "runCutCommand"},
      {6, "runCopyCommand"},
      {7, "runPasteCommand"},
      {8, "runDuplicateCommand"},
      {10, "runUndoCommand"},
      {11, "runRedoCommand"},
      {14, "zoomIn"},
      {15, "zoomOut"},
      {16, "zoomToFitCommand"},
      {17, "zoomActualSizeCommand"},
      {22, "onPrintSettingsMenu"},
      {23, "onPrintPreviewMenu"},
      {24, "runPrintButton"},
      {26, "openBatchCompileWindow"},
      {28, "openSettingsWindow"},
      {30, "openHelp"},
      {33, "checkNewVersion"},
  };
  return table;
}

void focusCanvasUnlessEditing() {
  // The in-place text editor keeps the focus when it is placed again.
  if (commands().has("repositionTextEditor")) {
    commands().run("repositionTextEditor");
    if (MainWindow* w = mainWindow(); w && w->inPlaceEditorVisible()) return;
  }
  if (MainWindow* w = mainWindow()) w->focusCanvas();
}

void addToolbarButtons(QToolBar* toolbar, std::span<const ToolbarButton> buttons, bool align) {
  for (const ToolbarButton& button : buttons) {
    const char* command = nullptr;
    if (align) {
      command = button.code ? "runAlignToolbarCommand" : "areaCentreMode";
    } else if (button.code == 0) {
      command = "openImpositionWindow";
    } else {
      command = toolbarCommands().at(button.code);
    }
    QAction* action = commandAction(u(button.caption), command, button.code, toolbar);
    action->setObjectName(u(button.name));
    action->setToolTip(u(button.caption));
    action->setIcon(toolbarIcon(u(button.name), u(button.caption)));
    if (!align && button.code != 0) {
      // Every standard button runs through runToolbarCommand for its common ending.
      action->disconnect();
      int code = button.code;
      QObject::connect(action, &QAction::triggered, action, [code] { runToolbarCommand(code); });
    }
    toolbar->addAction(action);
  }
}

bool printRefused() {
  MainWindow* w = mainWindow();
  return (w && w->inPlaceEditorVisible()) || labelDocument().documentOpen == 0 || !services().print;
}

}  // namespace

void buildMenus(QMenuBar* bar, QWidget* owner) {
  for (const MenuDefinition& definition : mainMenus()) {
    QMenu* menu = bar->addMenu(u(definition.caption));
    menu->setObjectName(u(definition.caption));
    menu->menuAction()->setObjectName(u(definition.caption));
    fillMenu(menu, definition.entries);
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
    if (command.isValid()) action->setEnabled(commands().available(command.toString()));
  }
}

void runToolbarCommand(int code) {
  if (code == 24) {
    if (printRefused()) return;
    services().print->runPrintOrPreview(labelDocument(), PrintRequest{});
  } else {
    auto it = toolbarCommands().find(code);
    if (it == toolbarCommands().end()) return;
    runEntryCommand(u(it->second), 0);
  }
  focusCanvasUnlessEditing();
}

void printCommand(bool askPageRange) {
  if (printRefused()) return;
  PrintRequest request;
  request.askPageRange = askPageRange;
  services().print->runPrintOrPreview(labelDocument(), request);
}

bool saveAsCommand() {
  MainWindow* w = mainWindow();
  platform::FileRequest request;
  request.save = true;
  request.title = translateText(u("另存为"));
  request.filter = translateText(u("标签文件 (*.qbx)"));
  request.defaultSuffix = u("qbx");
  std::optional<QString> chosen = platform::dialogs().chooseFile(request);
  bool saved = false;
  if (chosen) {
    std::string path = platform::fromQString(*chosen);
    document::LabelDocument& document = labelDocument();
    if (!file::saveLabelFile(path, document)) {
      reportSaveFailure(path);
      return false;
    }
    // The label takes the new path only once it is stored there.
    document.currentFilePath = path;
    markHistorySaved();
    if (w) w->showDocumentCaption();
    addRecentFile(path);
    saved = true;
  }
  if (w) w->focusCanvas();
  return saved;
}

void clearClipboardCommand() {
  const EditorHooks& hooks = editorHooks();
  EditorSettings& settings = editorSettings();
  // The clipboard empties itself only while the setting allows it.
  bool remembered = settings.clearClipboardOnNew;
  settings.clearClipboardOnNew = true;
  if (hooks.clearClipboard) hooks.clearClipboard();
  settings.clearClipboardOnNew = remembered;
  if (hooks.showUndoRedoDisabled) hooks.showUndoRedoDisabled();
  int modified = labelDocument().documentModified;
  if (hooks.restartHistory) hooks.restartHistory();
  labelDocument().documentModified = modified;
  showMessage("清空剪贴板完毕！", platform::MessageIcon::Information);
}

void installPrintService(PrintService* service) {
  services().print = service;
  if (service) {
    commands().registerCommand(u("printCommand"), [](int) { printCommand(true); });
    commands().registerCommand(u("runPrintButton"), [](int) { runToolbarCommand(24); });
  } else {
    commands().unregisterCommand(u("printCommand"));
    commands().unregisterCommand(u("runPrintButton"));
  }
}

void registerFrameCommands() {
  CommandRegistry& r = commands();
  auto on = [&r](const char* name, std::function<void()> f) {
    r.registerCommand(u(name), [f](int) { f(); });
  };
  installUndoHistory();
  fillHistoryHooks(editorHooks());
  registerFileCommands();
  registerObjectCommands();
  registerArrangeCommands();
  registerBarcodeCommands();
  registerClipboardCommands();
  registerDrawToolCommands();
  registerGeometryCommands();
  registerObjectListCommands();
  registerCode2DCommands();
  registerDataSourceCommands();
  registerPasteButtonLooks();
  registerDataSourceWindowCommands();
  registerPrintWindowCommands();
  registerVariableDataCommands();
  registerTextCommands();
  registerTemplateCommands();
  on("saveAsCommand", [] { saveAsCommand(); });
  on("runUndoCommand", runUndoCommand);
  on("runRedoCommand", runRedoCommand);
  on("takeSnapshot", takeFrameSnapshot);
  on("openSettingsWindow", [] { openSettingsWindow(); });
  on("openHelp", [] { openHelp(); });
  on("openAboutWindow", [] { openAboutWindow(); });
  on("checkNewVersion", [] { checkNewVersion(); });
  on("loginCommand", [] { loginCommand(); });
  on("openPasswordWindow", [] { openPasswordWindow(); });
  on("openLayerAliasWindow", [] { openLayerAliasWindow(); });
  on("openPrintToImageWindow", [] { openPrintToImageWindow(); });
  on("exitCommand", [] { exitCommand(); });
  on("choosePrinterCommand", [] { choosePrinterCommand(platform::gdi::installedPrinters()); });
  on("feedLabelCommand", [] { feedLabelCommand(platform::gdi::installedPrinters()); });
  r.registerCommand(u("switchUiLanguage"), [](int language) { switchUiLanguage(language); });
  if (calculatorAvailable()) on("runCalculator", [] { runCalculator(); });
  on("zoomIn", [] {
    if (MainWindow* w = mainWindow()) w->zoomIn();
  });
  on("zoomOut", [] {
    if (MainWindow* w = mainWindow()) w->zoomOut();
  });
  on("toggleDrawToolbar", [] {
    if (MainWindow* w = mainWindow()) w->toggleDrawToolbar();
  });
  on("toggleAlignToolbar", [] {
    if (MainWindow* w = mainWindow()) w->toggleAlignToolbar();
  });
  on("togglePropertyPanel", [] {
    if (MainWindow* w = mainWindow()) w->togglePropertyPanel();
  });
  on("toggleStatusBar", [] {
    if (MainWindow* w = mainWindow()) w->toggleStatusBar();
  });
}

}  // namespace qb::app
