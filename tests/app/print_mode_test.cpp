// `quilbar -Print <file>` through the main window's creation: the label
// opened the way the designer opens it, its driver applied, printed to the
// built-in PDF printer, the exit code telling scripts what happened and the
// messages shown through the program's dialogs.
#include "print/run/print_mode.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/print_windows/print_service.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "app/shell/startup.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "platform/process.h"
#include "platform/text.h"
#include "print/output/printer_access.h"
#include "support/app_fixture.h"
#include "support/data_labels.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"
#include "support/source_tree.h"

namespace app = qb::app;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::platform::MessageAnswer;
using qb::platform::MessageIcon;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const std::string kExample = std::string(QB_SOURCE_DIR) + "/examples/sample-labels.qbx";

class PrintModeTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    preparePrinting();
  }
  // A fresh frame for the next run, printing where this test looks.
  void restart() {
    qb::apptest::resetFrame();
    preparePrinting();
  }
  void preparePrinting() {
    app::installPrinting(app::programDesigner(), app::mainWindowSource());
    app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
    ASSERT_TRUE(
        qb::platform::settingsFile().writeString("Print", "PdfFolder", pdfFolder.path().toStdString()));
  }
  void TearDown() override {
    app::setFramePrinter({});
    app::installPrintService(app::programDesigner(), nullptr);
    FrameTest::TearDown();
  }
  // The exit code of `quilbar -Print path`; the designer is never shown.
  // The window starts as the program makes it for print mode, with its
  // menus alone; whether the run made its other controls, and whether the
  // canvas was then enabled, are kept.
  int printMode(const std::string& path) {
    app::MainWindow window(nullptr, app::MainWindow::Contents::OnDemand);
    const std::optional<int> code = app::mainWindowCreated(window, {"-Print", path});
    EXPECT_FALSE(window.isVisible());
    controlsMade = window.control(qb::app::main_window::选择夹2) != nullptr;
    menusMade = !window.findChildren<QMenu*>().isEmpty();
    canvasEnabled = controlsMade && window.control(qb::app::main_window::主画板组件)->isEnabled();
    app::setMainWindow(nullptr);
    return code.value_or(-1);
  }
  std::string saved(document::LabelDocument doc, const char* name) {
    const std::string path = labels.filePath(name).toStdString();
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path;
  }
  QStringList pdfs() const { return QDir(pdfFolder.path()).entryList({"*.pdf"}, QDir::Files); }
  bool shown(const char* text, MessageIcon icon) const {
    for (const auto& m : dialogs.messages())
      if (m.text == u(text) && m.icon == icon) return true;
    return false;
  }
  QString allShown() const {
    const std::vector<QString> texts = dialogs.messageTexts();
    return QStringList(texts.begin(), texts.end()).join(" | ");
  }

  bool controlsMade = false;
  bool menusMade = false;
  bool canvasEnabled = false;
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  QTemporaryDir labels;
  QTemporaryDir pdfFolder;
};

}  // namespace

// With QB_WRITE_EXAMPLES set, writes the shipped sample again.
TEST_F(PrintModeTest, ShippedSamplePrints) {
  if (std::getenv("QB_WRITE_EXAMPLES") != nullptr) {
    document::LabelDocument doc = ptest::shippedSampleLabel();
    ASSERT_TRUE(qb::file::saveLabelFile(kExample, doc));
  }
  ASSERT_EQ(printMode(kExample), qb::print::kPrintedExit) << allShown().toStdString();
  ASSERT_EQ(pdfs().size(), 1);
  const ptest::PdfInfo info = ptest::pdfInfo(pdfFolder.filePath(pdfs()[0]).toStdString());
  if (!info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(info.pages, 2);  // 24 labels, 18 to an A4 sheet
  EXPECT_NEAR(info.width, 595.3, 1.0);
  EXPECT_TRUE(dialogs.messages().empty()) << allShown().toStdString();
}

TEST_F(PrintModeTest, ExitCodesTellWhatHappened) {
  EXPECT_EQ(printMode(labels.filePath("missing.qbx").toStdString()), qb::print::kNotOpenedExit);
  const std::string missing = "文件打开失败！\n" + labels.filePath("missing.qbx").toStdString();
  EXPECT_TRUE(shown(missing.c_str(), MessageIcon::Stop)) << allShown().toStdString();

  document::LabelDocument doc = ptest::sampleSheetLabel(3);
  doc.labelPage.width = 400;  // fits no sheet
  EXPECT_EQ(printMode(saved(doc, "wide.qbx")), qb::print::kNothingPrintedExit);
  EXPECT_TRUE(shown("纸张页面尺寸小于标签尺寸！", MessageIcon::Stop)) << allShown().toStdString();
  EXPECT_TRUE(pdfs().empty());
}

TEST_F(PrintModeTest, ProtectedLabelAsksItsPasswordFirst) {
  document::LabelDocument doc = ptest::sampleSheetLabel(2);
  doc.designHeader.password = "pw";
  const std::string path = saved(doc, "locked.qbx");
  dialogs.cancelInput();
  EXPECT_EQ(printMode(path), qb::print::kNotOpenedExit);
  ASSERT_EQ(dialogs.inputs().size(), 1u);
  EXPECT_EQ(dialogs.inputs()[0].mode, qb::platform::InputMode::Password);
  EXPECT_TRUE(pdfs().empty());

  restart();
  dialogs.answerInput("pw");
  EXPECT_EQ(printMode(path), qb::print::kPrintedExit) << allShown().toStdString();
  EXPECT_EQ(pdfs().size(), 1);
}

// The built-in printer prints at 300 dpi: a label made for 203 dpi asks
// before it prints there.
TEST_F(PrintModeTest, OtherPrinterResolutionIsAskedAbout) {
  document::LabelDocument doc = ptest::sampleSheetLabel(2);
  doc.labelSettings.pixelDriver = 1;
  doc.labelSettings.designDpi = 203;
  const std::string path = saved(doc, "dots.qbx");
  const char* question = "您选择打印机的分辨率与设计的分辨率不相符，请问是否继续打印？！";
  const struct {
    int line;
    MessageAnswer answer;
    int exit;
    int files;
  } rows[] = {
      {__LINE__, MessageAnswer::No, qb::print::kNothingPrintedExit, 0},
      {__LINE__, MessageAnswer::Yes, qb::print::kPrintedExit, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    restart();
    dialogs.answerMessage(row.answer);
    EXPECT_EQ(printMode(path), row.exit);
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().text, u(question));
    EXPECT_EQ(dialogs.messages().back().icon, MessageIcon::Question);
    EXPECT_EQ(dialogs.messages().back().buttons, qb::platform::MessageButtons::YesNo);
    EXPECT_EQ(pdfs().size(), row.files);
  }
}

TEST_F(PrintModeTest, FailingDataSourcePrintsNothing) {
  QTemporaryDir data;
  const std::string csv = data.filePath("rows.csv").toStdString();
  {
    std::ofstream out(csv);
    for (int n = 1; n <= 3; ++n) out << n << ",QB-" << 1000 + n << "\n";
  }
  // The SQLite file of the second source does not exist.
  document::LabelDocument doc = ptest::csvAndSqliteLabel(csv, data.filePath("items.db").toStdString(), 3);
  EXPECT_EQ(printMode(saved(doc, "data.qbx")), qb::print::kNothingPrintedExit);
  EXPECT_TRUE(allShown().contains(u("连接Sqlite数据库失败！"))) << "[" << allShown().toStdString() << "]";
  EXPECT_TRUE(pdfs().empty());

  restart();
  ptest::writeItemsDatabase(data.filePath("items.db").toStdString(), 3);
  EXPECT_EQ(printMode(saved(doc, "data.qbx")), qb::print::kPrintedExit) << allShown().toStdString();
}

// The designer's own print run, from a label opened by its file: a
// statement stopped by its deadline (at the record count) or by its ceiling
// (while the run reads its rows) cancels the job with the source's message
// in one stop box, and nothing is printed.
TEST_F(PrintModeTest, TheDesignersPrintIsCancelledByAStatementsLimits) {
  QTemporaryDir data;
  const std::string db = data.filePath("items.db").toStdString();
  ptest::writeItemsDatabase(db, 3);
  const struct {
    const char* key;
    const char* value;
    const char* statement;
    const char* message;
  } cases[] = {
      {"QueryTimeout", "1",
       "with recursive c(x) as (select 1 union all select x + 1 from c) select x, x from c", "查询超过 1 秒"},
      {"QueryResultLimit", "1",
       "with recursive c(x) as (select 1 union all select x + 1 from c where x < 500000) select x, x from c",
       "查询结果超过 1 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    restart();
    const std::size_t before = dialogs.messages().size();
    ASSERT_TRUE(qb::platform::settingsFile().writeString("Database", c.key, c.value));
    document::LabelDocument doc = ptest::csvAndSqliteLabel("", db, 3);
    doc.objectList.erase(doc.objectList.begin() + 2);  // the CSV source; its Code 128 then names no source
    doc.objectList.erase(doc.objectList.begin() + 3);
    doc.objectList[2].object.dataSource().sqlite.range = std::string("sql|") + c.statement;
    app::MainWindow window;
    ASSERT_FALSE(app::mainWindowCreated(window, {saved(doc, "limits.qbx")}).has_value());
    app::commands().run(app::Command::runPrintButton);
    int told = 0;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i)
      if (const auto& m = dialogs.messages()[i]; m.text.contains(u(c.message))) {
        ++told;
        EXPECT_EQ(m.icon, MessageIcon::Stop);
        EXPECT_TRUE(m.text.contains(u("数据源2"))) << m.text.toStdString();
      }
    EXPECT_EQ(told, 1) << allShown().toStdString();
    EXPECT_TRUE(pdfs().empty());
    window.hide();
    app::setMainWindow(nullptr);
    ASSERT_TRUE(qb::platform::settingsFile().writeString("Database", c.key, ""));
  }
}

// A CSV whose row 500 opens a quote it never closes: the designer's print
// and -Print alike refuse the job with one stop box naming the line, and
// print nothing (not the 499 labels before the quote).
TEST_F(PrintModeTest, AQuoteLeftOpenInACsvIsRefusedOnBothRoads) {
  QTemporaryDir data;
  const std::string csv = data.filePath("rows.csv").toStdString();
  {
    std::ofstream out(csv, std::ios::binary);
    for (int n = 1; n <= 2000; ++n)
      out << (n == 500 ? "R500,\"stray start,500" : "R" + std::to_string(n) + ",x") << "\r\n";
  }
  document::LabelDocument doc = ptest::labelWithSource(
      document::DataSourceKind::TextFile,
      [&](document::DataSourceDef& def) {
        def.textFile.path = csv;
        def.textFile.separator = ",";
        def.textFile.separatorCode = 3;
      },
      1);
  const QString why = u("文本文件“rows.csv”第 500 行的引号到文件末尾也没有结束，文件没有读入");
  const auto toldOnce = [&](std::size_t from) {
    int told = 0;
    for (std::size_t i = from; i < dialogs.messages().size(); ++i)
      if (const auto& m = dialogs.messages()[i]; m.text.contains(why)) {
        ++told;
        EXPECT_EQ(m.icon, MessageIcon::Stop);
      }
    return told;
  };
  EXPECT_EQ(printMode(saved(doc, "quote.qbx")), qb::print::kNothingPrintedExit);
  EXPECT_EQ(toldOnce(0), 1) << allShown().toStdString();
  EXPECT_TRUE(pdfs().empty());

  restart();
  const std::size_t before = dialogs.messages().size();
  app::MainWindow window;
  ASSERT_FALSE(app::mainWindowCreated(window, {saved(doc, "quote.qbx")}).has_value());
  app::commands().run(app::Command::runPrintButton);
  EXPECT_EQ(toldOnce(before), 1) << allShown().toStdString();
  EXPECT_TRUE(pdfs().empty());
  window.hide();
  app::setMainWindow(nullptr);
}

TEST_F(PrintModeTest, MissingPictureIsToldOnceAndTheLabelsPrint) {
  document::LabelDocument doc = ptest::sampleSheetLabel(3);
  document::LayerEntry picture;
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.points = {document::DocPoint{500, 500}, document::DocPoint{1500, 1500}};
  picture.object.picture().sourceKind = static_cast<std::int32_t>(document::PictureSourceKind::LinkedFile);
  picture.object.picture().path = qb::platform::fromNativePath(labels.filePath("gone.png").toStdString());
  doc.objectList.push_back(picture);
  EXPECT_EQ(printMode(saved(doc, "picture.qbx")), qb::print::kPrintedExit);
  const QString expected =
      u("读取“") + labels.filePath("gone.png") + u("”图片失败！\r\n请检查图片连接文件是否存在！");
  const auto texts = dialogs.messageTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 1) << allShown().toStdString();
  EXPECT_EQ(pdfs().size(), 1);
}

// Without a display nobody could type a value in: the label prints with
// the value empty instead of waiting for ever.
TEST_F(PrintModeTest, InputAtPrintWaitsForNobodyWithoutADisplay) {
  document::LabelDocument doc = ptest::sampleSheetLabel(2);
  document::LayerEntry typed = ptest::textObject("", 300, 2900, 3500, 3600);
  typed.object.text().contentMode = static_cast<std::int32_t>(document::TextContentMode::InputAtPrint);
  doc.objectList.push_back(typed);
  EXPECT_EQ(printMode(saved(doc, "typed.qbx")), qb::print::kPrintedExit) << allShown().toStdString();
  EXPECT_EQ(pdfs().size(), 1);
}

// A print needs none of the designer's controls, not even its menus; a
// stored operator login locks them as in any start, so they are made for
// it (the locked menu entries hidden), and the label still prints.
TEST_F(PrintModeTest, ControlsAreMadeOnlyWhenTheRunNeedsThem) {
  const std::string path = saved(ptest::sampleSheetLabel(2), "plain.qbx");
  ASSERT_EQ(printMode(path), qb::print::kPrintedExit) << allShown().toStdString();
  EXPECT_FALSE(controlsMade);
  EXPECT_FALSE(menusMade);

  // A login store that does not open locks the designer.
  std::ofstream(qb::platform::programFolderPath() / "systemqbx.fno") << "not a database";
  ASSERT_EQ(printMode(path), qb::print::kPrintedExit) << allShown().toStdString();
  EXPECT_TRUE(controlsMade);
  EXPECT_TRUE(menusMade);
  EXPECT_FALSE(canvasEnabled);
}

TEST(SecondInstance, PrintModeSaysSoWithItsExitCode) {
  qb::apptest::resetFrame();
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  QTemporaryDir folder;
  qb::platform::SingleInstanceLock running(folder.path().toStdString());
  qb::platform::SingleInstanceLock second(folder.path().toStdString());
  ASSERT_TRUE(running.tryAcquire());
  EXPECT_EQ(app::refuseSecondInstance(second, app::StartAction::Print), qb::print::kAlreadyRunningExit);
  EXPECT_EQ(app::refuseSecondInstance(second, app::StartAction::Plain), 0);
  ASSERT_EQ(dialogs.messages().size(), 2u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("Quilbar 已经启动，请不要重复运行！"));
  EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Exclamation);
  running.release();
  qb::platform::SingleInstanceLock free(folder.path().toStdString());
  EXPECT_FALSE(app::refuseSecondInstance(free, app::StartAction::Print).has_value());
}
