#include "app/shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "app/batch/batch_commands.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/common/small_dialogs.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/label/driver_hooks.h"
#include "app/label/file_commands.h"
#include "app/label/new_label_commands.h"
#include "app/label/recent_files.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "app/print_windows/print_service.h"
#include "app/print_windows/print_window_commands.h"
#include "app/settings/editor_settings.h"
#include "app/settings/login.h"
#include "app/shell/fatal_errors.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "app/shell/picture_library_panel.h"
#include "app/shell/start_window.h"
#include "app/shell/ui_language.h"
#include "barcode/aztec/aztec_code.h"
#include "barcode/linear/pipeline.h"
#include "barcode_ui/code_2d/code_2d_switch.h"
#include "barcode_ui/linear/barcode_type_selection.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/properties/panel_start.h"
#include "file/undo_capacity.h"
#include "platform/gbk_chars.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "platform/printable_text.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/settings_table.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/echo_dialogs.h"
#include "print/output/printer_access.h"
#include "print/run/print_entry.h"
#include "print/run/print_mode.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

void initEditorState(MainWindow& window) {
  installFatalErrorHandler();
  document::LabelDocument& document = window.designer().document();
  document.objectList.clear();
  document.selection.clear();
  document.guideLines.clear();
  document.currentObject = 0;
  document.documentOpen = 0;
  readEditingSettings(editorSettings());
  if (auto* step = window.control<QLineEdit>(main_window::微调框))
    step->setText(nudgeStepText(editorSettings().nudgeStep));
  // The design resolution new labels and labels without one take, asked of
  // the default printer when first needed.
  print::refreshPrinterNominalDpi();
}

bool startLoginWanted() { return platform::settingFlag(platform::setting::kLoginAtStart); }

void startWithoutLabel() {
  if (startLoginWanted()) {
    loginCommand(mainWindow());
  } else if (platform::settingFlag(platform::setting::kNoWindowAtStart)) {
    newLabelFromDefaultsCommand(mainWindow());
  } else if (MainWindow* w = mainWindow(); !w || w->canvasEnabled()) {
    newLabelCommand(mainWindow());
  }
}

// The panel's lists on their starting entries, and the barcode and code
// pages shaped for the symbologies their type lists start on: a barcode or
// code drawn before anything was chosen is a working one.
void prepareStartPanel(MainWindow& window) {
  editor::CanvasEditor& editor = window.designer().editor();
  if (!editor.attached()) return;
  editor::preparePanelAtStart(editor);
  {
    platform::SuppressControlEvents quiet;
    barcode_ui::shapeLinearPage(editor, {});
  }
  barcode_ui::shapeCode2DPage(editor);
}

void interactivePreparation(MainWindow& window) {
  // The encoders' tables are made here rather than at the first symbol the
  // designer draws; print mode makes each when a symbol first needs it.
  barcode::buildLinearSymbolTables();
  barcode::buildAztecTables();
  loadViewSettings(window);
  loadRecentFiles(&window);
  // The keyboard filter comes with the design canvas, which the window builds
  // before it is first shown.
  window.resize(1024, 768);
  window.show();
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

}  // namespace

std::optional<int> answerInformationRequest(const std::vector<std::string>& args, std::ostream& out) {
  if (args.size() != 1) return std::nullopt;
  if (args[0] == "--version") {
    out << "Quilbar " << kVersionText << kBuildStamp << '\n';
    return 0;
  }
  if (args[0] != "--help" && args[0] != "-h") return std::nullopt;
  out << "Usage: quilbar [label.qbx | list.xdb]\n"
         "       quilbar -Print label.qbx\n"
         "       quilbar --help | --version\n"
         "\n"
         "Quilbar designs barcode labels and prints them (a desktop session is needed\n"
         "for the designer). A label file opens in the designer, a batch data file\n"
         "(.xdb) in the batch window; -Print prints a label without the designer,\n"
         "also without a display, and ends with exit code 0 when every page was\n"
         "printed, 1 when the label did not open, 2 when nothing was printed, 3\n"
         "when another copy of the program is running, and 5 when the job is still\n"
         "in the printer's queue (held until it is released, or not surely\n"
         "cancelled): it may yet print, so it is not to be sent again. Any other\n"
         "start without a display ends with exit code 4. The settings file\n"
         "Qsystem.ini lives in the program folder ($QUILBAR_HOME, else the\n"
         "executable's folder).\n";
  return 0;
}

StartAction classifyCommandLine(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "-Print") return StartAction::Print;
  if (args.size() == 1) {
    std::string ext = fileExtensionLower(args[0]);
    if (ext == "xdb") return StartAction::Batch;
    if (ext == "qbx") return StartAction::OpenLabel;
  }
  return StartAction::Plain;
}

void applyMainWindowLanguage(MainWindow& window) {
  if (uiLanguage() == 0) return;
  translateMainWindow(window);
}

void loadViewSettings(MainWindow& window) {
  // The property pages are switched by the panel itself, never by the user:
  // their tabs are not shown.
  if (auto* pages = window.control<QTabWidget>(main_window::选择夹2))
    if (auto* tabs = pages->findChild<QTabBar*>()) tabs->hide();
  window.setWindowTitle(translateText(u("Quilbar 通用条码标签设计系统")));
  if (auto* zoom = window.control<QComboBox>(main_window::缩放组合框)) zoom->setCurrentIndex(2);
  readViewSettings(editorSettings());
  window.designer().document().zoomFactor = editorSettings().zoomFactor;
  window.updateZoomStatus(editorSettings().zoomFactor);
  window.applyViewColours();
  if (services().setHistoryCapacity) services().setHistoryCapacity(file::configuredHistoryCapacity());
  // The printer labels go to: the desktop's default, else the built-in PDF
  // printer that is always there.
  const std::string printer = platform::gdi::defaultPrinterName();
  window.updatePrinterStatus(platform::toQString(printer));
  setShownPrinter(printer);
  prepareStartPanel(window);
}

bool openLabelFromCommandLine(MainWindow& window, std::string path) {
  if (!openLabelAndShow(window, std::move(path))) return false;
  if (startLoginWanted()) loginCommand(&window);
  return true;
}

int runPrintMode(document::LabelDocument& document, const std::string& fileArgument) {
  // Nobody answers a window of a script or a file manager's action, also in
  // a desktop session: the job asks for nothing and ends by itself.
  // The label and its header file are read as the designer reads them
  // (passwords asked, texts translated, the fonts installed); of the
  // printer driver's decisions only the questions and notices, with no
  // designer to show them in.
  int code = print::kNothingPrintedExit;
  // The job's design and run are its own: no designer shares its driver.
  render::DesignContext design(document);
  print::PrintRun run;
  installMissingPictureMessage(run);
  try {
    code = print::printLabelFile(fileArgument, run, design,
                                 {.print = framePrintOptions(messageDriverHooks()),
                                  .dataSourceDisplay = static_cast<int>(
                                      platform::settingNumber(platform::setting::kBoundFieldDisplay))});
  } catch (const std::bad_alloc&) {
    // Memory that ran out ends the job like any failure: what it was
    // writing was removed as its output unwound, and the reason is told.
    reportJobOutOfMemory();
  }
  beforeExit();
  return code;
}

int runPrintStart(int argc, char** argv, const std::string& fileArgument) {
  platform::gdi::useOffscreenWithoutDisplay();
  // In a desktop session the one window print mode shows is a protected
  // label's password box, so only there are widgets made; everything else
  // goes to standard error alone, where scripts read it, and each box is
  // answered as a cautious user would.
  const bool desktop = qgetenv("QT_QPA_PLATFORM") != "offscreen" && qgetenv("QT_QPA_PLATFORM") != "minimal";
  const std::unique_ptr<QGuiApplication> app =
      desktop ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QGuiApplication>(argc, argv);
  std::optional<FrameDialogs> passwordBoxes;
  if (platform::displayAvailable()) passwordBoxes.emplace();
  platform::EchoDialogs dialogs(passwordBoxes ? &*passwordBoxes : nullptr, std::cerr,
                                platform::EchoShows::PasswordsOnly);
  platform::installDialogs(&dialogs);
  setUpUiLanguage(storedUiLanguage());
  loadQtTranslations(uiLanguage());
  platform::SingleInstanceLock instance;
  int code = 0;
  if (std::optional<int> refused = refuseSecondInstance(instance, StartAction::Print)) {
    code = *refused;
  } else {
    // Nobody is there to answer: a fault removes what the job was writing
    // and ends the run without a question.
    frameState().unattendedJob = true;
    installFatalErrorHandler();
    // No designer is made: the job reads the label into a document of its own.
    document::LabelDocument document;
    code = runPrintMode(document, fileArgument);
  }
  platform::installDialogs(nullptr);
  return code;
}

std::optional<int> refuseSecondInstance(platform::SingleInstanceLock& instance, StartAction action) {
  if (instance.tryAcquire()) return std::nullopt;
  showMessage("Quilbar 已经启动，请不要重复运行！", platform::MessageIcon::Exclamation);
  return action == StartAction::Print ? print::kAlreadyRunningExit : 0;
}

std::optional<int> mainWindowCreated(MainWindow& window, const std::vector<std::string>& args) {
  setMainWindow(&window);
  applyMainWindowLanguage(window);
  frameState().startingUp = true;
  frameState().commandLineArgs = args;
  frameState().unattendedJob = classifyCommandLine(args) == StartAction::Print;
  initEditorState(window);
  applyStartupLogin(&window);
  std::optional<int> exitCode;
  switch (classifyCommandLine(args)) {
    case StartAction::Print:
      exitCode = runPrintMode(window.designer().document(), args[1]);
      break;
    case StartAction::Batch:
      interactivePreparation(window);
      newLabelFromDefaultsCommand(&window);
      frameState().batchFilePath = args[0];
      openBatchCompileCommand(&window);
      break;
    case StartAction::OpenLabel:
      interactivePreparation(window);
      openLabelFromCommandLine(window, args[0]);
      break;
    case StartAction::Plain:
      interactivePreparation(window);
      window.designCanvas().moveRulerCursorMarks(0, 0);
      startWithoutLabel();
      break;
  }
  if (!exitCode) fillPictureLibraryFolders(window);
  frameState().startingUp = false;
  return exitCode;
}

struct DesignerRun::Parts {
  std::vector<std::string> args;
  StartAction action = StartAction::Plain;
  FrameDialogs frameDialogs;
  platform::Dialogs* answering = nullptr;
  std::optional<platform::EchoDialogs> printModeDialogs;
  platform::SingleInstanceLock instance;
  // The designer the run's main window and commands work on: the program's.
  Designer& designer = programDesigner();
  QPointer<MainWindow> window;
  std::optional<int> exitCode;
  std::optional<StartWindow> start;
  // The printers as listed while the start window shows, for everything the
  // start asks of them (the status line, the first label's resolution).
  std::optional<platform::gdi::PrinterListScope> startPrinters;

  void createMainWindow() {
    // Print mode never shows the designer: its controls are made only if
    // the run asks for them.
    window = new MainWindow(
        nullptr, action == StartAction::Print ? MainWindow::Contents::OnDemand : MainWindow::Contents::Whole,
        designer);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (start) start->hide();
    exitCode = mainWindowCreated(*window, args);
    // Later askings (新建, 打印设置, 打印) see the printers as they are then.
    startPrinters.reset();
    if (exitCode)
      QCoreApplication::exit(*exitCode);
    else
      // The designer is whole and its first label made: every command of
      // the table has its room's handler now (print mode builds no
      // designer, and with it not the canvas's commands).
      commands().checkEveryCommandRegistered();
  }
};

DesignerRun::DesignerRun(std::vector<std::string> args, platform::Dialogs* answering)
    : parts_(std::make_unique<Parts>()) {
  parts_->action = classifyCommandLine(args);
  parts_->args = std::move(args);
  parts_->answering = answering ? answering : &parts_->frameDialogs;
}

DesignerRun::~DesignerRun() {
  delete parts_->window.data();
  parts_->start.reset();
  platform::installDialogs(nullptr);
}

MainWindow* DesignerRun::window() const { return parts_->window.data(); }
std::optional<int> DesignerRun::exitCode() const { return parts_->exitCode; }

std::optional<int> DesignerRun::begin() {
  Parts& p = *parts_;
  // Print mode's messages go to standard error, where scripts read them,
  // and each box is answered as a cautious user would: no window waits for
  // a click, with a display or without one.
  if (p.action == StartAction::Print) {
    // In a desktop session the one window print mode shows is a protected
    // label's password box; everything else goes to standard error alone.
    p.printModeDialogs.emplace(platform::displayAvailable() ? p.answering : nullptr, std::cerr,
                               platform::EchoShows::PasswordsOnly);
    platform::installDialogs(&*p.printModeDialogs);
  } else {
    platform::installDialogs(p.answering);
  }
  // The language the user last chose in 工具 → 语言设置.
  setUpUiLanguage(storedUiLanguage());
  loadQtTranslations(uiLanguage());
  if (std::optional<int> refused = refuseSecondInstance(p.instance, p.action)) {
    platform::installDialogs(nullptr);
    return refused;
  }
  registerRoomCommands(p.designer);
  installPrinting(p.designer, mainWindowSource());
  installNewLabelCommands(p.designer, mainWindowSource());
  // Print mode goes to the main window's creation at once; it ends inside.
  if (p.action == StartAction::Print) {
    p.createMainWindow();
    return p.exitCode;
  }
  // CUPS is asked while the start window shows, not on the window's
  // thread once the main window is being made.
  p.startPrinters.emplace();
  platform::gdi::listPrintersAhead();
  p.start.emplace([&p] { p.createMainWindow(); });
  p.start->show();
  p.start->begin();
  return p.exitCode;
}

std::string notUtf8NameMessage(std::string_view nativeName) {
  return "文件名“" + platform::shownNativeName(nativeName) + "”不是 UTF-8 编码，无法打开！";
}

int runDesigner(int argc, char** argv) {
  // The arguments are paths of this file system (UTF-8); the program holds
  // paths as model texts (GB18030, which holds every character), so that a
  // label named "标签/job.qbx" or "한국어라벨.qbx" opens.
  std::vector<std::string> args;
  std::optional<std::string> notUtf8;
  for (int i = 1; i < argc; ++i) {
    if (!notUtf8 && !platform::isValidUtf8(argv[i])) notUtf8 = argv[i];
    args.push_back(platform::fromNativePath(std::filesystem::path(argv[i])));
  }
  if (std::optional<int> answered = answerInformationRequest(args, std::cout)) return *answered;
  const StartAction action = classifyCommandLine(args);
  if (notUtf8 && action == StartAction::Print) {
    std::cerr << "Quilbar: " << notUtf8NameMessage(*notUtf8) << std::endl;
    return print::kNotOpenedExit;
  }
  // Print mode shows no window of its own: it runs on a machine without a
  // display as well, and starts neither the designer's application nor its
  // commands nor its main window.
  if (action == StartAction::Print) return runPrintStart(argc, argv, args[1]);
  // Any other start without a display is refused below with a message of
  // ours instead of Qt's abort for a missing display.
  platform::gdi::useOffscreenWithoutDisplay();
  QApplication app(argc, argv);
  // The captions' Chinese in the interface language's own font, before any
  // window exists.
  platform::gdi::useFallbackInTheInterface(platform::gdi::fallbackScript());
  // The designer's windows would open where nobody sees them and the
  // program would wait for ever.
  if (action != StartAction::Print && !platform::displayAvailable()) {
    std::cerr << kNoDisplayMessage << std::endl;
    return kNoDisplayExit;
  }
  // The designer says so and starts as without a file.
  if (notUtf8) {
    showMessage(notUtf8NameMessage(*notUtf8), platform::MessageIcon::Stop);
    args.clear();
  }
  DesignerRun run(std::move(args));
  if (std::optional<int> ended = run.begin()) return *ended;
  const int code = app.exec();
  return run.exitCode().value_or(code);
}

}  // namespace qb::app
