#include "app/shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/frame/command_names.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/services.h"
#include "app/label/file_commands.h"
#include "app/print_windows/print_service.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/process.h"
#include "print/print_mode.h"
#include "support/app_fixture.h"
#include "support/source_window_script.h"
#include "support/started_program.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class FakePrinter : public app::PrintService {
 public:
  bool runPrintOrPreview(qb::document::LabelDocument& document, const app::PrintRequest& request) override {
    printedPath = document.currentFilePath;
    lastRequest = request;
    ++runs;
    return true;
  }
  std::string printedPath;
  app::PrintRequest lastRequest;
  int runs = 0;
};

}  // namespace

TEST(CommandLine, Table) {
  using A = app::StartAction;
  const struct {
    std::vector<std::string> args;
    A action;
    int line;
  } rows[] = {
      {{"-Print", "a.qbx"}, A::Print, __LINE__},
      {{"-print", "a.qbx"}, A::Plain, __LINE__},
      {{"-Other", "a.qbx"}, A::Plain, __LINE__},
      {{"a.qbx"}, A::OpenLabel, __LINE__},
      {{"/x/My Labels/A.QBX"}, A::OpenLabel, __LINE__},
      {{"list.xdb"}, A::Batch, __LINE__},
      {{"notes.txt"}, A::Plain, __LINE__},
      {{"nodot"}, A::Plain, __LINE__},
      {{}, A::Plain, __LINE__},
      {{"-Print"}, A::Plain, __LINE__},
  };
  for (const auto& row : rows)
    EXPECT_EQ(app::classifyCommandLine(row.args), row.action) << "line " << row.line;
  EXPECT_EQ(app::fileExtensionLower("/a.b/C.QbX"), "qbx");
  EXPECT_EQ(app::fileExtensionLower("none"), "");
}

class StartupTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    saved = app::startupHooks();
    app::startupHooks().openLabel = [this](std::string& path) {
      opened.push_back(path);
      return path.find("bad") == std::string::npos;
    };
  }
  void TearDown() override {
    app::startupHooks() = saved;
    app::installPrintService(nullptr);
    FrameTest::TearDown();
  }
  app::StartupHooks saved;
  std::vector<std::string> opened;
};

TEST_F(StartupTest, PrintModeWithoutPrintEngineFails) {
  app::MainWindow window;
  auto code = app::mainWindowCreated(window, {"-Print", "/labels/a.qbx"});
  ASSERT_TRUE(code.has_value());
  EXPECT_NE(*code, 0);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(opened, std::vector<std::string>{"/labels/a.qbx"});
  EXPECT_FALSE(app::frameState().startingUp);
}

TEST_F(StartupTest, PrintModePrintsWithoutShowing) {
  FakePrinter printer;
  app::installPrintService(&printer);
  app::MainWindow window;
  EXPECT_EQ(app::mainWindowCreated(window, {"-Print", "/labels/a.qbx"}), 0);
  EXPECT_EQ(printer.runs, 1);
  EXPECT_EQ(printer.printedPath, "/labels/a.qbx");
  EXPECT_FALSE(printer.lastRequest.askPageRange);
  EXPECT_FALSE(window.isVisible());
  // A file that does not open prints nothing, and scripts can tell.
  app::MainWindow second;
  EXPECT_EQ(app::mainWindowCreated(second, {"-Print", "/labels/bad.qbx"}), qb::print::kNotOpenedExit);
  EXPECT_EQ(printer.runs, 1);
}

TEST_F(StartupTest, LabelArgumentOpensAndShows) {
  app::MainWindow window;
  EXPECT_FALSE(app::mainWindowCreated(window, {"/labels/A.QBX"}).has_value());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(opened, std::vector<std::string>{"/labels/A.QBX"});
  EXPECT_EQ(qb::document::labelDocument().documentOpen, 1);
  EXPECT_EQ(qb::document::labelDocument().currentFilePath, "/labels/A.QBX");
  EXPECT_TRUE(window.windowTitle().endsWith(u(" - /labels/A.QBX")));
  window.hide();
}

TEST_F(StartupTest, OtherArgumentsOpenNothingAndStartAsWithoutArguments) {
  // A plain start asks for a new label: its window opens, and is cancelled here.
  int newLabels = 0;
  qb::apptest::whenModalOpens(u("新建标签"), [&newLabels](QWidget& newLabel) {
    ++newLabels;
    qb::apptest::clickButton(newLabel, qb::editor::combined_data_window::取消);
  });
  app::MainWindow window;
  EXPECT_FALSE(app::mainWindowCreated(window, {"notes.txt"}).has_value());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(newLabels, 1);
  EXPECT_EQ(qb::document::labelDocument().documentOpen, 0);
  window.hide();
}

TEST(SingleInstance, SecondCopyIsRefused) {
  auto folder = std::filesystem::temp_directory_path() / ("quilbar-frame-lock-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  qb::platform::SingleInstanceLock first(folder);
  qb::platform::SingleInstanceLock second(folder);
  ASSERT_TRUE(first.tryAcquire());
  EXPECT_FALSE(second.tryAcquire());
  first.release();
  EXPECT_TRUE(second.tryAcquire());
}

// The executable's own start-up on a fresh program folder: the start window,
// the main window shown at 1024 x 768 or more, the new-label window, and
// after its 确定 an open, unmodified label with no step to undo.
TEST(DesignerStart, FreshStartShowsTheNewLabelWindowAndOpensItsLabel) {
  auto program = qb::apptest::startedProgram();
  ASSERT_TRUE(program->running());
  EXPECT_TRUE(program->newLabelWindowShown());
  app::MainWindow& window = program->window();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(app::mainWindow(), &window);
  EXPECT_TRUE(window.canvasEnabled());
  const qb::document::LabelDocument& doc = qb::document::labelDocument();
  EXPECT_EQ(doc.documentOpen, 1);
  EXPECT_EQ(doc.documentModified, 0);
  EXPECT_TRUE(doc.objectList.empty());
  EXPECT_GT(doc.labelPage.width, 0);
  EXPECT_GT(doc.labelPage.height, 0);
  EXPECT_FALSE(app::undoHistory().canUndo());
  EXPECT_TRUE(program->dialogs().messageTexts().empty());
  qb::apptest::screenshot(window, "fresh_start");
}
