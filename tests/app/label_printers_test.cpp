// Labels printed on label printers through CUPS, as a user prints them:
// `quilbar -Print <file>` with a label printer as the default printer, and
// the designer's own 打印 command. The printers are the queues of the test
// run's private cupsd (scripts/test-services/cups.sh) made from CUPS's own
// label-printer drivers (ZPL at 203, 300 and 600 dpi, EPL2 and CPCL at 203
// dpi); each writes what its driver sends the printer into a file, from
// which the printed dots are read back. Every symbol of a table of
// symbologies and module widths, with the pixel driver and without it,
// decodes with zxing-cpp, and its elements are measured in dots.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTransform>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/print_windows/print_settings_window_names.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/ui/named_controls.h"
#include "print/run/print_mode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/print_mode_program.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::test::LabelQueue;

namespace {

// One label of the table: the narrow module of its linear symbols, the
// module of its two codes in dots of the queue, and its driver.
struct TableLabel {
  float mils;
  int codeDots;
  bool pixelDriver;
};
constexpr TableLabel kTable[] = {{10, 2, false}, {10, 2, true}, {13, 3, false}, {13, 3, true},
                                 {15, 3, false}, {15, 3, true}, {20, 4, false}, {20, 4, true}};

// The label designed for `dpi`: with the pixel driver at that resolution;
// without it, codes of a fraction of a dot more than their whole dots.
document::LabelDocument tableLabel(const TableLabel& t, int dpi) {
  const double codeDots = t.pixelDriver ? t.codeDots : t.codeDots + 0.4;
  return ptest::symbolTableLabel(
      {t.mils, static_cast<float>(codeDots * 1000.0 / dpi), t.pixelDriver, t.pixelDriver ? dpi : 0});
}

std::string describe(const TableLabel& t, const LabelQueue& queue) {
  std::ostringstream out;
  out << queue.name << ", " << t.mils << " mil, " << (t.pixelDriver ? "pixel driver" : "standard driver");
  return out.str();
}

// The printed dots of the queue's last job checked against the label;
// every failure told with the case.
void expectPrintedTable(const LabelQueue& queue, const document::LabelDocument& doc, const std::string& what,
                        std::vector<std::string>& failures) {
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
  if (dots.labels.size() != 1) {
    failures.push_back(what + ": " + std::to_string(dots.labels.size()) + " labels printed " + dots.error);
    return;
  }
  for (const ptest::SymbolCheck& check : ptest::checkSymbolTable(dots.labels.front(), doc, queue.dpi)) {
    if (!check.decoded) failures.push_back(what + ", " + check.name + ": read " + check.text);
    if (!check.widths.empty()) failures.push_back(what + ", " + check.name + ": " + check.widths);
  }
}

class LabelPrintersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    queues = qb::test::labelQueues();
    server = std::getenv("CUPS_SERVER") ? std::getenv("CUPS_SERVER") : "";
    if (queues.empty() || server.empty())
      GTEST_SKIP() << "no label printers: the private cupsd of scripts/test-services/cups.sh did not start "
                      "(run the tests through ./test.sh)";
  }
  std::string saved(document::LabelDocument doc, const std::string& name) {
    const std::string path = (fs::path(labels.path().toStdString()) / name).string();
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path;
  }
  // A program folder of its own on the test run's print server, the user's
  // home `home`; LPDEST the queue's name, when one is given.
  std::unique_ptr<qb::apptest::PrintModeProgram> printing(const std::string& lpdest = {}) {
    auto program = std::make_unique<qb::apptest::PrintModeProgram>(QB_QUILBAR_PROGRAM);
    program->setEnvironment("CUPS_SERVER", server);
    program->setEnvironment("HOME", home.path().toStdString());
    if (!lpdest.empty()) program->setEnvironment("LPDEST", lpdest);
    return program;
  }
  std::unique_ptr<qb::apptest::PrintModeProgram> printingTo(const LabelQueue& queue) {
    return printing(queue.name);
  }
  // The user's own options (~/.cups/lpoptions as `lpoptions` keeps them).
  void userOptions(const std::string& lines) {
    const fs::path folder = fs::path(home.path().toStdString()) / ".cups";
    fs::create_directories(folder);
    std::ofstream(folder / "lpoptions") << lines;
  }
  // No job came to the queue's device.
  static bool untouched(const LabelQueue& queue) { return !fs::exists(queue.device); }

  std::vector<LabelQueue> queues;
  std::string server;
  QTemporaryDir labels;
  QTemporaryDir home;
};

// Every label of the table on every label printer, the printers side by
// side (each prints its labels one after the other: its file holds the
// last job only), with the program's pages as paths and as pictures
// ([Print] Pages): a label printer gets its own dots either way.
TEST_F(LabelPrintersTest, EverySymbolPrintsItsDotsOnEveryLabelPrinterWithPrint) {
  std::vector<std::vector<std::string>> failures(queues.size());
  // Made here: the labels are made with the program's one painter.
  std::vector<document::LabelDocument> docs;
  std::vector<std::string> paths;
  for (const LabelQueue& queue : queues)
    for (const TableLabel& t : kTable) {
      docs.push_back(tableLabel(t, queue.dpi));
      paths.push_back(saved(docs.back(), queue.name + "-" + std::to_string(paths.size()) + ".qbx"));
    }
  std::vector<std::thread> printers;
  for (size_t q = 0; q < queues.size(); ++q)
    printers.emplace_back([&, q] {
      const LabelQueue& queue = queues[q];
      const auto program = printingTo(queue);
      for (const char* pages : {"vector", "raster"}) {
        if (!program->setting("Print", "Pages", pages)) failures[q].push_back("[Print] Pages not written");
        for (size_t i = 0; i < std::size(kTable); ++i) {
          const std::string what = describe(kTable[i], queue) + ", Pages=" + pages;
          const size_t label = q * std::size(kTable) + i;
          const qb::apptest::ProgramRun run = program->printMode(paths[label]);
          if (run.exitCode != qb::print::kPrintedExit) {
            failures[q].push_back(what + ": exit code " + std::to_string(run.exitCode) + ", " +
                                  run.standardError.toStdString());
            continue;
          }
          if (!run.standardError.isEmpty())
            failures[q].push_back(what + ": said " + run.standardError.toStdString());
          expectPrintedTable(queue, docs[label], what, failures[q]);
        }
      }
    });
  for (std::thread& printer : printers) printer.join();
  for (const std::vector<std::string>& queueFailures : failures)
    for (const std::string& failure : queueFailures) ADD_FAILURE() << failure;
}

// Which printer `-Print` prints to: the user's default (`lpoptions -d`),
// LPDEST over it, and the built-in PDF printer by its name while CUPS has a
// default; the queue's resolution is the one the user keeps for it.
TEST_F(LabelPrintersTest, PrintGoesToTheUsersDefaultOrLpdestAndTheBuiltInPrinterByName) {
  const LabelQueue zpl203 = qb::test::labelQueue("Zpl", 203), zpl300 = qb::test::labelQueue("Zpl", 300),
                   zpl600 = qb::test::labelQueue("Zpl", 600);
  const document::LabelDocument standard = tableLabel({13, 3, false}, 203);
  const std::string label = saved(standard, "standard.qbx");
  std::vector<std::string> failures;

  userOptions("Default " + zpl600.name + "\n");
  qb::apptest::ProgramRun run = printing()->printMode(label);
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  expectPrintedTable(zpl600, standard, "the user's default", failures);

  run = printing(zpl203.name)->printMode(label);
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  expectPrintedTable(zpl203, standard, "LPDEST", failures);
  EXPECT_TRUE(untouched(zpl600));

  const auto builtIn = printing("Quilbar PDF");
  run = builtIn->printMode(label);
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.contains("Quilbar: 已打印到 ")) << run.standardError.toStdString();
  EXPECT_EQ(builtIn->pdfFiles().size(), 1);
  EXPECT_TRUE(untouched(zpl600));

  // The 300-dpi queue at the 600 dpi the user keeps for it: a label made
  // for 600 dpi prints without a question, every module its dots at 600.
  userOptions("Dest " + zpl300.name + " Resolution=600dpi\n");
  const document::LabelDocument at600 = tableLabel({10, 4, true}, 600);
  run = printing(zpl300.name)->printMode(saved(at600, "at600.qbx"));
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
  expectPrintedTable({zpl300.name, 600, zpl300.device}, at600, "the user's 600 dpi", failures);
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// A job of many labels, its pages drawn side by side by the job's page
// workers: every label reaches the printer whole, in its place, its
// modules its dots.
TEST_F(LabelPrintersTest, EveryLabelOfALongJobPrintsItsDots) {
  const LabelQueue zpl203 = qb::test::labelQueue("Zpl", 203);
  document::LabelDocument doc = tableLabel({10, 2, true}, 203);
  doc.labelSettings.labelQuantity = 12;
  const qb::apptest::ProgramRun run = printingTo(zpl203)->printMode(saved(doc, "twelve.qbx"));
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(zpl203));
  ASSERT_EQ(dots.labels.size(), 12u) << dots.error;
  for (size_t i = 0; i < dots.labels.size(); ++i)
    for (const ptest::SymbolCheck& check : ptest::checkSymbolTable(dots.labels[i], doc, zpl203.dpi)) {
      EXPECT_TRUE(check.decoded) << "label " << i + 1 << ", " << check.name << ": " << check.text;
      EXPECT_EQ(check.widths, "") << "label " << i + 1 << ", " << check.name;
    }
}

// A label across the roll (横向): the printer gets the label turned onto
// its paper as CUPS turns a landscape page, its top along the paper's left
// edge, every module still its dots.
TEST_F(LabelPrintersTest, ALandscapeLabelIsTurnedOntoThePaper) {
  const LabelQueue zpl203 = qb::test::labelQueue("Zpl", 203);
  document::LabelDocument doc = tableLabel({13, 3, true}, 203);
  doc.labelSettings.orientation = 1;
  const qb::apptest::ProgramRun run = printingTo(zpl203)->printMode(saved(doc, "landscape.qbx"));
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(zpl203));
  ASSERT_EQ(dots.labels.size(), 1u) << dots.error;
  // 150 x 100 mm across, the label's 100 x 150 mm turned a quarter.
  EXPECT_EQ(dots.labels.front().width(), 1199);
  EXPECT_EQ(dots.labels.front().height(), 799);
  const QImage upright = dots.labels.front().transformed(QTransform().rotate(90));
  for (const ptest::SymbolCheck& check : ptest::checkSymbolTable(upright, doc, zpl203.dpi)) {
    EXPECT_TRUE(check.decoded) << check.name << ": " << check.text;
    EXPECT_EQ(check.widths, "") << check.name;
  }
}

// A label made for the pixel driver at 300 dpi and a 203-dpi printer:
// `-Print` answers the resolution question No, as a cautious user would,
// prints nothing and says why on standard error.
TEST_F(LabelPrintersTest, PrintDeclinesAPrinterOfAnotherResolutionAndSaysWhy) {
  const LabelQueue zpl203 = qb::test::labelQueue("Zpl", 203);
  const qb::apptest::ProgramRun run =
      printingTo(zpl203)->printMode(saved(tableLabel({10, 3, true}, 300), "at300.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
  const std::string said = run.standardError.toStdString();
  EXPECT_NE(said.find("您选择打印机的分辨率与设计的分辨率不相符，请问是否继续打印？！"), std::string::npos)
      << said;
  EXPECT_NE(said.find("Quilbar: 没有打印：标签是为 300 dpi 的像素驱动设计的，打印机“" + zpl203.name +
                      "”的分辨率是 203 dpi"),
            std::string::npos)
      << said;
  EXPECT_TRUE(untouched(zpl203));
}

// The designer's own 打印 on a label opened from a file, printing to a
// label printer: every label of the table as designed for it, and a label
// made for another resolution, the question answered Yes (every module
// then whole dots of the printer) and No (nothing printed).
class LabelPrintersWindowTest : public LabelPrintersTest {
 protected:
  // The program started on `label`, printing to `queue`.
  std::unique_ptr<qb::apptest::StartedProgram> startOn(const std::string& label, const LabelQueue& queue) {
    ::setenv("LPDEST", queue.name.c_str(), 1);
    qb::apptest::ProgramStart start;
    start.args = {label};
    start.printServer = true;
    return qb::apptest::startedProgram(start);
  }
  void TearDown() override { ::unsetenv("LPDEST"); }
};

TEST_F(LabelPrintersWindowTest, PrintedFromTheWindowEveryModuleIsItsDots) {
  const LabelQueue zpl203 = qb::test::labelQueue("Zpl", 203);
  std::vector<std::string> failures;
  for (const TableLabel& t : kTable) {
    const document::LabelDocument doc = tableLabel(t, 203);
    const auto program = startOn(saved(doc, "window.qbx"), zpl203);
    ASSERT_TRUE(program->running());
    EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty()) << "nothing goes to the built-in printer";
    EXPECT_TRUE(program->dialogs().messages().empty()) << qb::apptest::messagesOf(program->dialogs());
    expectPrintedTable(zpl203, doc, describe(t, zpl203) + " from the window", failures);
  }
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

TEST_F(LabelPrintersWindowTest, TheResolutionQuestionComparesTheDesignWithTheQueue) {
  const LabelQueue zpl203 = qb::test::labelQueue("Zpl", 203);
  const document::LabelDocument at300 = tableLabel({10, 3, true}, 300);
  const std::string label = saved(at300, "at300.qbx");
  const QString question =
      QString::fromUtf8("您选择打印机的分辨率与设计的分辨率不相符，请问是否继续打印？！");
  {
    const auto program = startOn(label, zpl203);
    program->dialogs().answerMessage(qb::platform::MessageAnswer::No);
    qb::apptest::printFromMenu(*program);
    ASSERT_EQ(program->dialogs().messageTexts(), std::vector<QString>{question});
    EXPECT_TRUE(untouched(zpl203));
  }
  const auto program = startOn(label, zpl203);
  program->dialogs().answerMessage(qb::platform::MessageAnswer::Yes);
  qb::apptest::printFromMenu(*program);
  ASSERT_EQ(program->dialogs().messageTexts(), std::vector<QString>{question});
  // Printed with the printer's own dots: every module of 3 dots at 300 dpi
  // is 2 whole dots at 203.
  std::vector<std::string> failures;
  expectPrintedTable(zpl203, at300, "the question answered Yes", failures);
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// A new label's print settings on a label printer as the default printer:
// the pixel driver's resolution offered is the printer's own, and the
// driver page names the printer and its resolution.
TEST_F(LabelPrintersWindowTest, PrintSettingsOfferTheQueuesOwnResolution) {
  for (int dpi : {300, 203}) {
    const LabelQueue queue = qb::test::labelQueue("Zpl", dpi);
    ::setenv("LPDEST", queue.name.c_str(), 1);
    qb::apptest::ProgramStart start;
    start.printServer = true;
    const auto program = qb::apptest::startedProgram(start);
    ASSERT_TRUE(program->running());
    QString offered, named;
    EXPECT_TRUE(qb::apptest::answerModalWindow(
        "打印设置", [&] { qb::apptest::runMenu(program->window(), "打印设置(&U)"); },
        [&](QDialog& settings) {
          offered = qb::platform::findControl<QComboBox>(settings,
                                                         qb::app::print_settings_window::打印机分辨率组合框)
                        ->currentText();
          for (const QLabel* label : settings.findChildren<QLabel*>())
            if (label->text().startsWith(QString::fromUtf8("打印机："))) named = label->text();
          settings.reject();
        }));
    EXPECT_EQ(offered, QString("%1 DPI").arg(dpi));
    EXPECT_EQ(named,
              QString::fromUtf8("打印机：%1（%2 DPI）").arg(QString::fromStdString(queue.name)).arg(dpi));
  }
}

}  // namespace
