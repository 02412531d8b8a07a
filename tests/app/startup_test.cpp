/*
 * Follows the designer's start from command line to visible window. The first test checks how
 * arguments are classified; the StartupTest cases then pass arguments to mainWindowCreated, whose
 * result is an exit code after a print run and empty when the program is to go on with its window.
 * Opening hook and print service are global to the designer, so the fixture swaps in a recording
 * hook and restores both afterwards. The last two tests cover the lock against a second copy and a
 * complete start on a fresh program folder.
 */
#include "app/shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/frame/command_names.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/services.h"
#include "app/label/file_commands.h"
#include "app/print_windows/print_service.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/ui/scripted_dialogs.h"
#include "print/run/print_mode.h"
#include "support/app_fixture.h"
#include "support/sample_labels.h"
#include "support/source_window_script.h"
#include "support/started_program.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Stands in for the designer's print service and prints nothing: it notes the path and request and
// counts the calls, so a test can show that print mode went past it with runs still at 0.
class FakePrinter : public app::PrintService {
 public:
  bool runPrintOrPreview(qb::render::DesignContext& design, const app::PrintRequest& request) override {
    printedPath = design.document().currentFilePath;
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
  // Each row carries its own source line, so a failure in the shared loop names the row that
  // caused it.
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
  // The dot in the folder name must not be taken for the extension's.
  EXPECT_EQ(app::fileExtensionLower("/a.b/C.QbX"), "qbx");
  EXPECT_EQ(app::fileExtensionLower("none"), "");
}

class StartupTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    saved = app::startupHooks();
    // Records each path and reports success unless the path contains "bad". It leaves the document
    // untouched, so the open flag and path checked later come from the start-up code.
    app::startupHooks().openLabel = [this](std::string& path, qb::document::LabelDocument&) {
      opened.push_back(path);
      return path.find("bad") == std::string::npos;
    };
  }
  void TearDown() override {
    app::startupHooks() = saved;
    // The tests install a printer that lives on their own stack, so the designer must not keep its
    // address once they end.
    app::installPrintService(app::programDesigner(), nullptr);
    FrameTest::TearDown();
  }
  app::StartupHooks saved;
  std::vector<std::string> opened;
};

// Print mode opens and prints through the print library's entry: neither
// the designer's opening hook nor its print service is its road.
TEST_F(StartupTest, PrintModeOfALabelThatDoesNotOpenPrintsNothing) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  FakePrinter printer;
  app::installPrintService(app::programDesigner(), &printer);
  app::MainWindow window;
  // The recording hook would accept this path, as it has no "bad" in it. An empty opened list
  // therefore shows that print mode didn't go through the hook.
  auto code = app::mainWindowCreated(window, {"-Print", "/labels/a.qbx"});
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, qb::print::kNotOpenedExit);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(printer.runs, 0);
  EXPECT_FALSE(dialogs.messages().empty());
  // The start-up flag has to be cleared on this early way out too, not just when the window is
  // shown.
  EXPECT_FALSE(app::frameState().startingUp);
}

TEST_F(StartupTest, PrintModePrintsWithoutShowing) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Sends the built-in PDF printer's output to the temporary folder, where the test can count the
  // files. It must be set before the start.
  ASSERT_TRUE(qb::platform::settingsFile().writeString("Print", "PdfFolder", folder.path().toStdString()));
  app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
  const std::string label = folder.filePath("a.qbx").toStdString();
  qb::document::LabelDocument doc = qb::print::test::sampleSheetLabel(3);
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  FakePrinter printer;
  app::installPrintService(app::programDesigner(), &printer);
  app::MainWindow window;
  // Compared as an optional: an empty result, meaning the program would go on running, fails here
  // too.
  EXPECT_EQ(app::mainWindowCreated(window, {"-Print", label}), qb::print::kPrintedExit);
  EXPECT_EQ(printer.runs, 0);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);
  // A file that does not open prints nothing, and scripts can tell.
  app::MainWindow second;
  // This file was not created, so opening fails on disk; the hook's "bad" rule plays no part in
  // print mode. The PDF count has to stay at 1.
  EXPECT_EQ(app::mainWindowCreated(second, {"-Print", folder.filePath("bad.qbx").toStdString()}),
            qb::print::kNotOpenedExit);
  EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);
  app::setFramePrinter({});
}

TEST_F(StartupTest, LabelArgumentOpensAndShows) {
  app::MainWindow window;
  EXPECT_FALSE(app::mainWindowCreated(window, {"/labels/A.QBX"}).has_value());
  EXPECT_TRUE(window.isVisible());
  // The path arrives with its case kept, although the extension is matched without regard to it.
  EXPECT_EQ(opened, std::vector<std::string>{"/labels/A.QBX"});
  EXPECT_EQ(qb::app::labelDocument().documentOpen, 1);
  EXPECT_EQ(qb::app::labelDocument().currentFilePath, "/labels/A.QBX");
  EXPECT_TRUE(window.windowTitle().endsWith(u(" - /labels/A.QBX")));
  window.hide();
}

TEST_F(StartupTest, OtherArgumentsOpenNothingAndStartAsWithoutArguments) {
  // A plain start asks for a new label: its window opens, and is cancelled here.
  int newLabels = 0;
  // Registered before the start, because the new-label window is modal and mainWindowCreated would
  // otherwise wait on it with nobody to cancel.
  qb::apptest::whenModalOpens(u("新建标签"), [&newLabels](QWidget& newLabel) {
    ++newLabels;
    qb::apptest::clickButton(newLabel, qb::editor::combined_data_window::取消);
  });
  app::MainWindow window;
  EXPECT_FALSE(app::mainWindowCreated(window, {"notes.txt"}).has_value());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(newLabels, 1);
  EXPECT_EQ(qb::app::labelDocument().documentOpen, 0);
  window.hide();
}

TEST(SingleInstance, SecondCopyIsRefused) {
  // The process number in the name keeps test runs at the same time from locking each other out.
  auto folder = std::filesystem::temp_directory_path() / ("quilbar-frame-lock-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  qb::platform::SingleInstanceLock first(folder);
  // Both locks belong to one process, so the refusal has to work between two objects and not just
  // between two programs.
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
  const qb::document::LabelDocument& doc = qb::app::labelDocument();
  EXPECT_EQ(doc.documentOpen, 1);
  EXPECT_EQ(doc.documentModified, 0);
  EXPECT_TRUE(doc.objectList.empty());
  EXPECT_GT(doc.labelPage.width, 0);
  EXPECT_GT(doc.labelPage.height, 0);
  EXPECT_FALSE(app::undoHistory().canUndo());
  EXPECT_TRUE(program->dialogs().messageTexts().empty());
  qb::apptest::screenshot(window, "fresh_start");
}
