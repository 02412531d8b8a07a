// Labels printed with `quilbar -Print <file>` on the label printers of other
// kinds a user meets, queues of the test run's private cupsd
// (scripts/test-services/cups/other-label-printers.sh): driverless 203-dpi label
// printers (CUPS's IPP Everywhere printer, added with `lpadmin -m
// everywhere`) taking PWG raster and Apple raster (URF), CUPS's DYMO driver,
// which takes its own label sizes only, and CUPS's ZPL driver at 300 x 600
// dpi and at 406 dpi, a class of two ZPL printers (a job goes to
// whichever is free) (a driverless printer CUPS has only met on the network
// prints in network_printers_test.cpp). What reaches each printer is read
// back dot by dot:
// every symbol decodes, its narrow bars and spaces are within a dot of
// their width (exactly their dots under the pixel driver), and the page is
// the label's size.
#include <gtest/gtest.h>

#include <QTransform>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "document/label_document.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ui/scripted_dialogs.h"
#include "print/run/print_mode.h"
#include "support/decode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/label_queue_program.h"
#include "support/print_mode_program.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::test::LabelQueue;

namespace {

// A queue of the table, and the resolution the windows offer for it (the
// pixel driver's design resolution): a 406-dpi printer is offered as 400.
struct KindQueue {
  const char* name;
  int designDpi;
  const char* paper;  // the driver's own paper of the label's size
  // The bits of a dot of the raster the printer gets (0: not a raster of
  // the program's): one for a driverless printer that takes black_1
  // beside its greys, eight in Apple raster, which has no one-bit dots.
  int rasterBits = 0;
};
// clang-format off
constexpr KindQueue kQueues[] = {{"IppPwg203", 203, "", 1},
                                 {"IppUrf203", 203, "", 8},
                                 {"Dymo300", 300, "w162h288"},
                                 {"Zpl300x600", 300, ""},
                                 {"Zpl406", 400, ""},
                                 {"ZplClass203", 203, ""}};
// clang-format on

struct KindLabel {
  float mils;
  bool pixelDriver;
};
constexpr KindLabel kLabels[] = {{10, false}, {10, true}, {13, false}, {13, true}};

// The pair label of 57.15 x 101.6 mm: the DYMO driver's w162h288, not its
// default paper.
constexpr double kLabelWidthMm = 57.15, kLabelHeightMm = 101.6;

int dotsOf(double mm, int dpi) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); }

// The printed dots laid on the label as the checks read it, one pixel a
// dot across: what a driver prints starts at its imageable area's corner,
// and a printer of more dots down than across is read a row in so many.
QImage onTheLabel(const QImage& printed, const LabelQueue& queue, const std::string& paper) {
  const auto [left, top] = paper.empty() ? std::pair{0, 0} : qb::test::imageableOrigin(queue, paper);
  const int step = queue.down() / queue.dpi;
  QImage label(printed.width() + left, (printed.height() + top) / step, QImage::Format_Grayscale8);
  label.fill(255);
  for (int y = 0; y < printed.height(); y += step) {
    const int row = (y + top) / step;
    if (row >= label.height()) break;
    std::memcpy(label.scanLine(row) + left, printed.constScanLine(y), static_cast<size_t>(printed.width()));
  }
  return label;
}

// What is wrong with the size of the printed page; empty when it is the
// label's (a DYMO's page length, the others' page; rows of one-bit dots
// are whole bytes).
std::string wrongPage(const qb::test::PrintedDots& dots, const LabelQueue& queue) {
  const int width = dotsOf(kLabelWidthMm, queue.dpi), height = dotsOf(kLabelHeightMm, queue.down());
  std::ostringstream wrong;
  if (dots.language == qb::test::LabelLanguage::Dymo) {
    if (std::abs(dots.pageLength - height) > 1) wrong << "a page " << dots.pageLength << " dots long";
    return wrong.str();
  }
  const QImage& page = dots.labels.front();
  if (std::abs(page.height() - height) > 1 || page.width() < width - 1 || page.width() > width + 8)
    wrong << "a page of " << page.width() << " x " << page.height() << " dots for " << width << " x "
          << height;
  return wrong.str();
}

std::string describe(const KindQueue& queue, const KindLabel& label) {
  std::ostringstream out;
  out << queue.name << ", " << label.mils << " mil, "
      << (label.pixelDriver ? "pixel driver" : "standard driver");
  return out.str();
}

// A queue of the table, or one of the run's plain label printers
// (QB_TEST_LABEL_PRINTERS: CUPS's own drivers as they come); empty when
// the run has none of that name.
LabelQueue anyLabelQueue(const std::string& name) {
  for (const LabelQueue& queue : qb::test::labelQueues())
    if (queue.name == name) return queue;
  return qb::test::otherLabelQueue(name);
}

std::vector<std::string> kindQueueNames() {
  std::vector<std::string> names;
  for (const KindQueue& kind : kQueues) names.emplace_back(kind.name);
  return names;
}

class LabelPrinterKindsTest : public qb::apptest::LabelQueueProgramTest {
 protected:
  LabelPrinterKindsTest() : LabelQueueProgramTest(QB_QUILBAR_PROGRAM, kindQueueNames()) {}
  // Every label of the table on one queue, one after the other (its device
  // holds the last job only).
  void printTable(const KindQueue& kind, std::vector<std::string>& failures) {
    printTable(kind, qb::test::otherLabelQueue(kind.name), *printingTo(kind.name), failures);
  }
  void printTable(const KindQueue& kind, const LabelQueue& queue,
                  const qb::apptest::PrintModeProgram& program, std::vector<std::string>& failures) {
    for (const KindLabel& label : kLabels) {
      const std::string what = describe(kind, label);
      const document::LabelDocument doc =
          ptest::symbolPairLabel({label.mils, label.pixelDriver, label.pixelDriver ? kind.designDpi : 0,
                                  static_cast<float>(kLabelWidthMm), static_cast<float>(kLabelHeightMm)});
      const qb::apptest::ProgramRun run = program.printMode(saved(doc, what + ".qbx"));
      if (run.exitCode != qb::print::kPrintedExit || !run.standardError.isEmpty()) {
        failures.push_back(what + ": exit code " + std::to_string(run.exitCode) + ", said " +
                           run.standardError.toStdString());
        continue;
      }
      const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
      if (dots.labels.size() != 1) {
        failures.push_back(what + ": " + std::to_string(dots.labels.size()) + " labels printed " +
                           dots.error);
        continue;
      }
      if (const std::string wrong = wrongPage(dots, queue); !wrong.empty())
        failures.push_back(what + ": " + wrong);
      if (kind.rasterBits != 0 && dots.bitsPerPixel != kind.rasterBits)
        failures.push_back(what + ": a raster of " + std::to_string(dots.bitsPerPixel) + " bits a dot");
      const QImage printed = onTheLabel(dots.labels.front(), queue, kind.paper);
      for (const ptest::SymbolCheck& check :
           ptest::checkSymbols(printed, doc, queue.dpi, ptest::pairSymbols())) {
        if (!check.decoded) failures.push_back(what + ", " + check.name + ": read " + check.text);
        if (!check.widths.empty()) failures.push_back(what + ", " + check.name + ": " + check.widths);
      }
    }
  }
};

// Every label of the table on every kind of label printer, the printers
// side by side.
TEST_F(LabelPrinterKindsTest, EverySymbolPrintsItsDotsOnEveryKindOfLabelPrinter) {
  std::vector<std::vector<std::string>> failures(std::size(kQueues));
  std::vector<std::thread> printers;
  for (size_t q = 0; q < std::size(kQueues); ++q)
    printers.emplace_back([&, q] { printTable(kQueues[q], failures[q]); });
  for (std::thread& printer : printers) printer.join();
  for (const std::vector<std::string>& queueFailures : failures)
    for (const std::string& failure : queueFailures) ADD_FAILURE() << failure;
}

// A label of a paper the driverless printer lists goes out under the name
// CUPS gives that paper of the queue's PPD (the name CUPS's own filters
// write for the printer), a label of another size under its dimensions'
// custom name.
TEST_F(LabelPrinterKindsTest, ThePwgRasterNamesThePaperAsTheQueuesPpdDoes) {
  struct Row {
    int line;
    float width, height;  // the label, mm
    const char* name;
  };
  const Row rows[] = {{__LINE__, 100, 50, "om_100x50mm_100x50mm"},
                      {__LINE__, 101.6f, 152.4f, "oe_4x6in_4x6in"},
                      {__LINE__, 50.8f, 25.4f, "oe_2x1in_2x1in"},
                      {__LINE__, 57.15f, 101.6f, "custom_57.1x101.6mm_57.1x101.6mm"}};
  const LabelQueue queue = qb::test::otherLabelQueue("IppPwg203");
  const auto program = printingTo(queue.name);
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    // The pair's symbols fit the larger labels only: the paper is the point.
    document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, row.width, row.height});
    doc.objectList.clear();
    const qb::apptest::ProgramRun run = program->printMode(saved(doc, "paper-name.qbx"));
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
    const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
    ASSERT_EQ(dots.labels.size(), 1u) << dots.error;
    EXPECT_EQ(dots.pageSizeName, row.name);
  }
}

// A label across the roll (横向) on a printer of 300 dots across its head
// and 600 down the feed: the label is turned onto the paper, each of its
// axes drawn at the printer's dots along the paper's axis it lies on, and
// the pixel driver's dots are the head's, so that every module is whole
// dots either way.
TEST_F(LabelPrinterKindsTest, ALandscapeLabelOnAPrinterOfTwoResolutionsKeepsItsDots) {
  const LabelQueue queue = qb::test::otherLabelQueue("Zpl300x600");
  document::LabelDocument doc = ptest::symbolPairLabel({10, true, 300, 110, 70});
  doc.labelSettings.orientation = 1;
  const qb::apptest::ProgramRun run = printingTo(queue.name)->printMode(saved(doc, "landscape.qbx"));
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
  ASSERT_EQ(dots.labels.size(), 1u) << dots.error;
  // 70 mm across the head at 300 dpi (whole bytes), 110 mm down at 600.
  EXPECT_NEAR(dots.labels.front().width(), dotsOf(70, 300), 8);
  EXPECT_NEAR(dots.labels.front().height(), dotsOf(110, 600), 1);
  // Turned upright, the label's width lies at 600 dpi: every other column.
  const QImage upright = dots.labels.front().transformed(QTransform().rotate(90));
  QImage label(upright.width() / 2, upright.height(), QImage::Format_Grayscale8);
  for (int y = 0; y < label.height(); ++y)
    for (int x = 0; x < label.width(); ++x) label.scanLine(y)[x] = upright.constScanLine(y)[2 * x];
  for (const ptest::SymbolCheck& check : ptest::checkSymbols(label, doc, 300, ptest::pairSymbols())) {
    EXPECT_TRUE(check.decoded) << check.name << ": " << check.text;
    EXPECT_EQ(check.widths, "") << check.name;
  }
}

// A page that no paper of the printer holds goes nowhere without a word:
// `-Print` answers the question No, as a cautious user would, prints
// nothing and says why. A sheet of labels (the new-label window's A4) on a
// driverless label printer with a 4-inch head and on CUPS's ZPL driver,
// which lists A4 beside a head of 8 inches, a label wider than the DYMO's
// widest, and one of a size its driver does not list.
TEST_F(LabelPrinterKindsTest, APageNoPaperOfThePrinterHoldsIsNotSentAndPrintSaysWhy) {
  struct Row {
    int line;
    const char* queue;
    bool sheet;  // an ordinary printer's A4 sheet of 90 x 55 mm labels, else a label of its size
    float width, height;
    const char* question;
    const char* reason;
  };
  const Row rows[] = {
      {__LINE__, "IppPwg203", true, 90, 70,
       "打印页面（210.00 × 297.00 mm）大于打印机“IppPwg203”最大的纸张（103.80 × 990.60 "
       "mm），超出纸张的部分打印不出来。请问是否继续打印？",
       "Quilbar: 没有打印：打印页面（210.00 × 297.00 mm）大于打印机“IppPwg203”最大的纸张（103.80 × 990.60 "
       "mm）"},
      // CUPS's ZPL driver lists A4, and its head takes 8 inches.
      {__LINE__, "Zpl203", true, 90, 70,
       "打印页面（210.00 × 297.00 mm）大于打印机“Zpl203”最大的纸张（203.20 × 1270.00 "
       "mm），超出纸张的部分打印不出来。请问是否继续打印？",
       "Quilbar: 没有打印：打印页面（210.00 × 297.00 mm）大于打印机“Zpl203”最大的纸张（203.20 × 1270.00 "
       "mm）"},
      {__LINE__, "Dymo300", false, 100, 50,
       "打印页面（100.00 × 50.00 mm）大于打印机“Dymo300”最大的纸张（57.20 × 190.50 "
       "mm），超出纸张的部分打印不出"
       "来。请问是否继续打印？",
       "Quilbar: 没有打印：打印页面（100.00 × 50.00 mm）大于打印机“Dymo300”最大的纸张（57.20 × 190.50 mm）"},
      {__LINE__, "Dymo300", false, 50, 30,
       "打印机“Dymo300”的驱动没有与打印页面（50.00 × 30.00 mm）相同的纸张，页面会打印在驱动的默认纸张（28.60 "
       "× "
       "88.90 mm）上。请问是否继续打印？",
       "Quilbar: 没有打印：打印机“Dymo300”的驱动没有与打印页面（50.00 × 30.00 "
       "mm）相同的纸张，页面会打印在驱动的默认纸"
       "张（28.60 × 88.90 mm）上"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const LabelQueue queue = anyLabelQueue(row.queue);
    if (queue.name.empty()) {
      ADD_FAILURE() << "no queue " << row.queue << " in the run's print server";
      continue;
    }
    document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, row.width, row.height});
    if (row.sheet) {
      doc.labelSettings.printerKind = 0;
      doc.labelSettings.paperWidth = 210;
      doc.labelSettings.paperHeight = 297;
      doc.labelSettings.autoFit = 1;
    }
    const qb::apptest::ProgramRun run = printingTo(queue.name)->printMode(saved(doc, "refused.qbx"));
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
    const std::string said = run.standardError.toStdString();
    EXPECT_NE(said.find(row.question), std::string::npos) << said;
    EXPECT_NE(said.find(row.reason), std::string::npos) << said;
    // The run's plain label printers print other tests' jobs meanwhile.
    if (!qb::test::otherLabelQueue(row.queue).name.empty()) {
      EXPECT_TRUE(qb::test::deviceUntouched(queue));
    }
  }
}

// A class whose printers print the page at other dots (one at 203, one at
// 300 dpi): the raster is written once, for whichever printer is free, and
// would print at another size on the other, so nothing is sent and
// `-Print` says why.
TEST_F(LabelPrinterKindsTest, AClassOfPrintersOfOtherDotsIsNotSentAndPrintSaysWhy) {
  const LabelQueue queue = qb::test::otherLabelQueue("ZplMixed");
  if (queue.name.empty()) GTEST_SKIP() << "no class ZplMixed: the private cupsd did not make it";
  const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, 57.15f, 101.6f});
  const qb::apptest::ProgramRun run = printingTo(queue.name)->printMode(saved(doc, "mixed.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
  EXPECT_NE(run.standardError.toStdString().find(
                "打印机组“ZplMixed”中的打印机打印页面的点不同（ZplMixedPrinter1：203 dpi，457 × 812 "
                "个点；ZplMixedPrinter2：300 dpi，675 × 1200 个点），请打印到其中的一台打印机"),
            std::string::npos)
      << run.standardError.toStdString();
  EXPECT_TRUE(qb::test::deviceUntouched(queue));
}

// The designer's own 打印 with a driverless label printer as the default
// printer: the new-label window's defaults (普通打印机, an A4 sheet of 90 x
// 55 mm labels) are asked about before anything is sent, and answered No
// nothing is; a label made for the label printer (标签打印机, 100 x 50 mm)
// prints without a question, on a page of its own size.
class LabelPrinterKindsWindowTest : public LabelPrinterKindsTest {
 protected:
  std::unique_ptr<qb::apptest::StartedProgram> started(std::function<void(QWidget&)> newLabel = {},
                                                       const char* printer = "IppPwg203",
                                                       std::vector<std::string> args = {}) {
    ::setenv("LPDEST", printer, 1);
    qb::apptest::ProgramStart start;
    start.printServer = true;
    start.newLabel = std::move(newLabel);
    start.args = std::move(args);
    return qb::apptest::startedProgram(start);
  }
  void TearDown() override { ::unsetenv("LPDEST"); }
};

TEST_F(LabelPrinterKindsWindowTest, TheDesignerAsksBeforeASheetGoesToALabelPrinter) {
  const LabelQueue queue = qb::test::otherLabelQueue("IppPwg203");
  {
    const auto program = started();
    ASSERT_TRUE(program->running());
    program->dialogs().answerMessage(qb::platform::MessageAnswer::No);
    EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
    EXPECT_EQ(
        program->dialogs().messageTexts(),
        std::vector<QString>{QString::fromUtf8(
            "打印页面（210.00 × 297.00 mm）大于打印机“IppPwg203”最大的纸张（103.80 × 990.60 mm），超出纸张"
            "的部分打印不出来。请问是否继续打印？")});
    EXPECT_TRUE(qb::test::deviceUntouched(queue));
  }
  const auto program = started([](QWidget& newLabel) {
    qb::apptest::clickNamed(newLabel, qb::newlabel::new_label_window::标签打印机单选框);
    qb::apptest::typeKeysInto(newLabel, qb::newlabel::new_label_window::标签宽度框, QString("100"));
    qb::apptest::typeKeysInto(newLabel, qb::newlabel::new_label_window::标签高度框, QString("50"));
  });
  ASSERT_TRUE(program->running());
  qb::apptest::printFromMenu(*program);
  EXPECT_TRUE(program->dialogs().messages().empty()) << qb::apptest::messagesOf(program->dialogs());
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
  ASSERT_EQ(dots.labels.size(), 1u) << dots.error;
  EXPECT_EQ(dots.language, qb::test::LabelLanguage::PwgRaster);
  EXPECT_EQ(dots.labels.front().width(), dotsOf(100, 203));
  EXPECT_EQ(dots.labels.front().height(), dotsOf(50, 203));
}

// Answered Yes, the question's words hold: the sheet goes on the largest
// paper the driverless printer takes, its 4-inch head's width and the
// sheet's length (a paper it takes: an A4 page it would refuse, and CUPS
// cancel the job), and the part of the sheet beyond the head is cut; the
// labels within it print their codes.
TEST_F(LabelPrinterKindsWindowTest, ASheetLetThroughPrintsOnTheLargestPaperCut) {
  const LabelQueue queue = qb::test::otherLabelQueue("IppPwg203");
  document::LabelDocument doc = ptest::symbolPairLabel({13, false, 0, 90, 70});
  doc.labelSettings.printerKind = 0;
  doc.labelSettings.paperWidth = 210;
  doc.labelSettings.paperHeight = 297;
  doc.labelSettings.autoFit = 1;
  const auto program = started({}, "IppPwg203", {saved(doc, "sheet.qbx")});
  ASSERT_TRUE(program->running());
  program->dialogs().answerMessage(qb::platform::MessageAnswer::Yes);
  qb::apptest::printFromMenu(*program);
  EXPECT_EQ(
      program->dialogs().messageTexts(),
      std::vector<QString>{QString::fromUtf8(
          "打印页面（210.00 × 297.00 mm）大于打印机“IppPwg203”最大的纸张（103.80 × 990.60 mm），超出纸张"
          "的部分打印不出来。请问是否继续打印？")});
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
  ASSERT_EQ(dots.labels.size(), 1u) << dots.error;
  EXPECT_EQ(dots.pageSizeName, "custom_103.8x297mm_103.8x297mm");
  EXPECT_NEAR(dots.labels.front().width(), dotsOf(103.8, 203), 1);
  EXPECT_NEAR(dots.labels.front().height(), dotsOf(297, 203), 1);
  for (const char* format : {"EAN13", "Code128"}) {
    const qb::test::Decoded read = qb::test::decodeImage(dots.labels.front(), {.format = format});
    EXPECT_TRUE(read.ok) << format << ": " << read.error;
  }
}

// CUPS's own ZPL driver lists A4 among its papers, beside a head of 8
// inches: the new-label window's A4 sheet is asked about as on any label
// printer, and answered No nothing is sent.
TEST_F(LabelPrinterKindsWindowTest, TheDesignerAsksBeforeASheetGoesToCupssZplDriver) {
  const LabelQueue queue = anyLabelQueue("Zpl203");
  if (queue.name.empty()) GTEST_SKIP() << "no queue Zpl203 in the run's print server";
  const auto program = started({}, "Zpl203");
  ASSERT_TRUE(program->running());
  program->dialogs().answerMessage(qb::platform::MessageAnswer::No);
  EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
  EXPECT_EQ(program->dialogs().messageTexts(),
            std::vector<QString>{QString::fromUtf8(
                "打印页面（210.00 × 297.00 mm）大于打印机“Zpl203”最大的纸张（203.20 × 1270.00 "
                "mm），超出纸张的部分打印不出来。请问是否继续打印？")});
}

}  // namespace
