#include "support/started_program.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/settings/editor_settings.h"
#include "app/shell/startup.h"
#include "document/label_document.h"
#include "editor/tools/tool_defaults.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"
#include "support/source_tree.h"

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Long enough for a loaded machine; start-up itself takes well under a second.
constexpr int kStartDeadlineMs = 60000;

// The build lays the program folder out by copying resources/ beside the
// executable; a fresh installation holds that and nothing else.
void layOutProgramFolder(const std::filesystem::path& folder) {
  std::filesystem::copy(std::filesystem::path(QB_SOURCE_DIR) / "resources", folder,
                        std::filesystem::copy_options::recursive);
}

std::filesystem::path emptyFolder(const std::filesystem::path& path) {
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

// What a new process holds before its start-up runs. A test program starts
// the designer more than once, so what an earlier run left in the
// process-wide records is taken back to a new process's values.
void freshProcessState() {
  app::setMainWindow(nullptr);
  qb::app::labelDocument() = document::LabelDocument{};
  app::undoHistory().resetHistory();
  app::editorSettings() = app::EditorSettings{};
  app::frameState() = app::FrameState{};
  editor::toolDefaults() = editor::ToolDefaults{};
}

}  // namespace

StartedProgram::StartedProgram(ProgramStart start) {
  ensureApplication();
  folder_ = freshProgramFolder();
  layOutProgramFolder(folder_);
  // A home and a run-time folder of their own: the single-instance lock is
  // not shared with a designer or another test running on this machine.
  home_ = emptyFolder(folder_.string() + "-user");
  ::setenv("HOME", home_.c_str(), 1);
  const std::filesystem::path run = emptyFolder(folder_.string() + "-run");
  ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  // No print server unless asked for: the printers of the machine, or of
  // another test, are out of reach, and the built-in PDF printer is the
  // default one.
  if (const char* server = std::getenv("CUPS_SERVER")) savedCupsServer_ = server;
  if (!start.printServer) ::setenv("CUPS_SERVER", (run / "no-print-server").c_str(), 1);
  freshProcessState();

  // The new-label window opens inside start-up as a modal window: it is
  // answered from the event loop, as a user answers it.
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowTitle() != u("新建标签")) return;
    answer.stop();
    newLabelShown_ = true;
    if (start.newLabel) start.newLabel(*modal);
    if (!modal->isVisible()) return;
    auto* ok = platform::findControl<QPushButton>(*modal, newlabel::new_label_window::确认);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  answer.start();

  run_ = std::make_unique<app::DesignerRun>(start.args, &dialogs_);
  if (std::optional<int> ended = run_->begin()) {
    ADD_FAILURE() << "the designer ended during start-up with exit code " << *ended;
    return;
  }
  waitForMainWindow();
}

void StartedProgram::waitForMainWindow() {
  const QDeadlineTimer deadline(kStartDeadlineMs);
  while (!(run_->window() && !app::frameState().startingUp) && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_NE(run_->window(), nullptr) << "the main window did not come up";
  ASSERT_FALSE(app::frameState().startingUp) << "start-up did not end";
  // The window the user works in has the keyboard: its boxes get and lose
  // the focus as they do on a desktop.
  run_->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(run_->window()));
  QApplication::processEvents();
}

StartedProgram::~StartedProgram() {
  run_.reset();
  app::setMainWindow(nullptr);
  if (savedCupsServer_)
    ::setenv("CUPS_SERVER", savedCupsServer_->c_str(), 1);
  else
    ::unsetenv("CUPS_SERVER");
}

app::MainWindow& StartedProgram::window() const { return *run_->window(); }
bool StartedProgram::running() const { return run_ && run_->window(); }

std::unique_ptr<StartedProgram> startedProgram(ProgramStart start) {
  return std::make_unique<StartedProgram>(std::move(start));
}

void StartedProgramTest::SetUp() {
  program = startedProgram(start());
  ASSERT_TRUE(program->running());
}

void StartedProgramTest::TearDown() { program.reset(); }

}  // namespace qb::apptest
