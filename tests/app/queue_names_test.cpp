// Printers by the names they have. Every kind of queue name CUPS takes —
// ASCII with the characters an address reserves, Chinese, "%" and printf's
// format specifiers, quotation marks (CUPS refuses the ASCII ones in a
// name: the typographic ones and the backtick), a character GBK lacks, and
// a name of the 127 bytes CUPS allows at most — on CUPS's ZPL driver and on
// a driverless PWG printer (`lpadmin -m everywhere`), each queue in turn
// the designer's default printer: 新建标签 offers its resolution, a label
// opened from its file prints the printer's own raster at its dots (read
// back from the device and decoded), and the new-label window's A4 sheet,
// larger than the printer's paper, is asked about before anything is sent.
// Then a printer the designer showed, deleted or renamed on the print
// server before 打印: nothing goes to the PDF printer in its place.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/frame/main_window_names.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "newlabel/new_label_window_names.h"
#include "platform/paths.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "print/run/print_mode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/label_queue_program.h"
#include "support/print_mode_program.h"
#include "support/private_print_server.h"
#include "support/program_windows.h"
#include "support/scoped_variable.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::apptest::ScopedVariable;
using qb::test::LabelQueue;

namespace {

constexpr int kDpi = 203;
// The driverless printer the driverless queues of the table print to
// (scripts/test-services/cups/other-label-printers.sh).
constexpr char kNamesPrinter[] = "IppNames203";

// A name of exactly CUPS's longest, 127 bytes: `start`, then 长 (three
// bytes in UTF-8) as often as it takes, and ASCII for the rest.
std::string longestName(const std::string& start) {
  constexpr size_t kLongest = 127;
  std::string name = start;
  while (name.size() + 3 <= kLongest) name += "长";
  name.append(kLongest - name.size(), '9');
  return name;
}

struct NamedQueue {
  std::string name;
  bool driverless;
};

// The names, each on both kinds of printer. 한 is no character of GBK.
std::vector<NamedQueue> namedQueues() {
  return {{"Zpl.A+B&C=D;E~F!$", false}, {"Pwg.A+B&C=D;E~F!$", true},  {"标签打印机", false},
          {"仓库标签机", true},         {"Q%sW%n%1", false},          {"P%25%d%x%%%2", true},
          {"“标签”‘Zpl’`q`", false},    {"「标签」『Pwg』`q`", true}, {"라벨한Zpl", false},
          {longestName("Zpl"), false},  {longestName("Pwg한"), true}};
}

// The queue made on the test run's print server, with the device its jobs
// reach (a ZPL queue's file, the driverless printer's folder).
struct MadeQueue {
  NamedQueue named;
  LabelQueue queue;
};

// lpadmin on the test run's print server; whether it did what was asked.
bool lpadmin(const QStringList& arguments) {
  QProcess admin;
  admin.start("lpadmin", arguments);
  return admin.waitForFinished(30000) && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
}

// The device address of a queue of the test run's print server (lpstat -v).
std::string deviceUri(const std::string& queue) {
  QProcess lpstat;
  lpstat.start("lpstat", {"-v", QString::fromStdString(queue)});
  lpstat.waitForFinished(10000);
  const std::string said = lpstat.readAllStandardOutput().trimmed().toStdString();
  const size_t colon = said.find(": ");
  return colon == std::string::npos ? std::string() : said.substr(colon + 2);
}

// cupsd makes a driverless queue's PPD after lpadmin returned: whether the
// queue offers its options within a few seconds.
bool offersOptions(const std::string& queue) {
  for (int tries = 0; tries < 50; ++tries) {
    QProcess options;
    options.start("lpoptions", {"-p", QString::fromStdString(queue), "-l"});
    options.waitForFinished(10000);
    if (options.readAllStandardOutput().contains("PageSize")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

class QueueNamesTest : public qb::apptest::LabelQueueProgramTest {
 protected:
  QueueNamesTest() : LabelQueueProgramTest(QB_QUILBAR_PROGRAM, {kNamesPrinter}) {}

  // The queues are added once for the table, and deleted after it.
  static void SetUpTestSuite() {
    devices = new QTemporaryDir;
    fs::permissions(devices->path().toStdString(), fs::perms::all);
    made = new std::vector<MadeQueue>;
    const std::string printer = deviceUri(kNamesPrinter);
    if (printer.empty()) return;
    int n = 0;
    for (const NamedQueue& named : namedQueues()) {
      const QString name = QString::fromStdString(named.name);
      LabelQueue queue{named.name, kDpi, qb::test::otherLabelQueue(kNamesPrinter).device};
      bool added = false;
      if (named.driverless) {
        added = lpadmin({"-p", name, "-E", "-v", QString::fromStdString(printer), "-m", "everywhere"}) &&
                offersOptions(named.name);
      } else {
        queue.device = devices->path().toStdString() + "/" + std::to_string(++n) + ".dots";
        added = lpadmin({"-p", name, "-E", "-v", QString::fromStdString("file:" + queue.device), "-m",
                         "drv:///sample.drv/zebra.ppd", "-o", "Resolution=203dpi"});
      }
      if (added) made->push_back({named, queue});
    }
  }
  static void TearDownTestSuite() {
    for (const MadeQueue& queue : *made) lpadmin({"-x", QString::fromStdString(queue.named.name)});
    delete made;
    delete devices;
  }

  static QTemporaryDir* devices;
  static std::vector<MadeQueue>* made;
};

QTemporaryDir* QueueNamesTest::devices = nullptr;
std::vector<MadeQueue>* QueueNamesTest::made = nullptr;

// The messages shown since the run had shown `from` of them, one a line.
std::string messagesSince(qb::platform::ScriptedDialogs& dialogs, size_t from) {
  std::string said;
  const std::vector<QString> texts = dialogs.messageTexts();
  for (size_t i = from; i < texts.size(); ++i) said += (said.empty() ? "" : "\n") + texts[i].toStdString();
  return said;
}

int dotsOf(double mm) { return static_cast<int>(std::lround(mm / 25.4 * kDpi)); }

// What is wrong with a label printed on `queue`: its raster, its page, its
// codes; empty when nothing is.
std::string wrongLabel(const qb::test::PrintedDots& dots, const MadeQueue& queue,
                       const document::LabelDocument& doc, double widthMm, double heightMm) {
  std::ostringstream wrong;
  if (dots.labels.size() != 1) {
    wrong << dots.labels.size() << " labels printed " << dots.error;
    return wrong.str();
  }
  const auto language =
      queue.named.driverless ? qb::test::LabelLanguage::PwgRaster : qb::test::LabelLanguage::Zpl;
  if (dots.language != language) wrong << "not the printer's own raster; ";
  const QImage& page = dots.labels.front();
  if (std::abs(page.height() - dotsOf(heightMm)) > 1 || page.width() < dotsOf(widthMm) - 1 ||
      page.width() > dotsOf(widthMm) + 8)
    wrong << "a page of " << page.width() << " x " << page.height() << " dots; ";
  for (const ptest::SymbolCheck& check : ptest::checkSymbols(page, doc, kDpi, ptest::pairSymbols())) {
    if (!check.decoded) wrong << check.name << " read " << check.text << "; ";
    if (!check.widths.empty()) wrong << check.name << ": " << check.widths << "; ";
  }
  return wrong.str();
}

TEST_F(QueueNamesTest, EveryNameCupsTakesPrintsItsOwnDotsAndAsksAboutALargerPage) {
  ASSERT_EQ(made->size(), namedQueues().size()) << "the print server did not take every name";
  constexpr float kWidthMm = 57.15f, kHeightMm = 101.6f;
  const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, kWidthMm, kHeightMm});
  const std::string label = saved(doc, "pair.qbx");
  for (const MadeQueue& queue : *made) {
    SCOPED_TRACE(queue.named.name);
    const ScopedVariable lpdest("LPDEST", queue.named.name);
    qb::apptest::ProgramStart start;
    start.printServer = true;
    start.args = {label};
    const auto program = qb::apptest::startedProgram(start);
    ASSERT_TRUE(program->running());
    // The label opened from its file prints the printer's own dots.
    EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
    EXPECT_TRUE(program->dialogs().messages().empty()) << qb::apptest::messagesOf(program->dialogs());
    EXPECT_EQ(wrongLabel(qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue.queue)), queue,
                         doc, kWidthMm, kHeightMm),
              "");
    // 新建 offers the printer's resolution; its A4 sheet is asked about,
    // and answered No nothing is sent.
    QString offered;
    qb::apptest::newLabelFromMenu(program->window(), [&offered](QWidget& newLabel) {
      offered =
          qb::platform::findControl<QComboBox>(newLabel, qb::newlabel::new_label_window::打印机分辨率组合框)
              ->currentText();
    });
    EXPECT_EQ(offered, QString("%1 DPI").arg(kDpi));
    program->dialogs().answerMessage(qb::platform::MessageAnswer::No);
    EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
    const std::string question = "打印页面（210.00 × 297.00 mm）大于打印机“" + queue.named.name +
                                 "”最大的纸张（" +
                                 (queue.named.driverless ? "103.80 × 990.60" : "203.20 × 1270.00") +
                                 " mm），超出纸张的部分打印不出来。请问是否继续打印？";
    EXPECT_EQ(messagesSince(program->dialogs(), 0), question);
    EXPECT_TRUE(qb::test::deviceUntouched(queue.queue));
  }
}

// A printer the designer showed as its own (the status bar at start-up,
// 打印设置), the print server's default, deleted before 打印: CUPS then has
// no default, and the labels would go to the built-in PDF printer. Nothing
// is printed; the designer names the printer. Once 打印设置 has shown the
// printer the labels now go to, 打印 prints there. A printer renamed (its
// queue made again under a new name, the new one the default) is said the
// same way. `-Print` for a queue LPDEST names that is gone ends with exit
// code 2, naming it, and writes no PDF either.
class GonePrinterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new qb::apptest::PrivatePrintServer; }
  static void TearDownTestSuite() { delete server; }
  void SetUp() override {
    if (!server->running()) GTEST_SKIP() << server->refusal();
  }
  // The label printer of the server made again as `name`, the default.
  static bool madeDefault(const char* name) {
    return server->admin({"-p", QString::fromUtf8(name), "-E", "-v", "file:/dev/null", "-m",
                          "drv:///sample.drv/zebra.ppd"}) &&
           server->admin({"-d", QString::fromUtf8(name)});
  }
  std::string goneText(const char* name) const {
    return std::string("打印机“") + name + "”在打印服务器 " + server->address() +
           " 上不存在：标签没有打印，也没有改打印到别的打印机。请在“打印设置”中查看现在的打印机后再打印";
  }
  // 打印设置 opened and closed as it is; the printer it names.
  static QString printSettingsPrinter(qb::apptest::StartedProgram& program) {
    QString named;
    EXPECT_TRUE(qb::apptest::answerModalWindow(
        "打印设置", [&] { qb::apptest::runMenu(program.window(), "打印设置(&U)"); },
        [&](QDialog& settings) {
          for (const QLabel* label : settings.findChildren<QLabel*>())
            if (label->text().startsWith(QString::fromUtf8("打印机："))) named = label->text();
          settings.reject();
        }));
    return named;
  }

  static qb::apptest::PrivatePrintServer* server;
};

qb::apptest::PrivatePrintServer* GonePrinterTest::server = nullptr;

TEST_F(GonePrinterTest, APrinterDeletedOrRenamedAfterTheDesignerShowedItPrintsNothingAndIsNamed) {
  const ScopedVariable cups("CUPS_SERVER", server->address());
  ASSERT_TRUE(madeDefault("仓库标签机"));
  qb::apptest::ProgramStart start;
  start.printServer = true;
  const auto program = qb::apptest::startedProgram(start);
  ASSERT_TRUE(program->running());
  EXPECT_TRUE(printSettingsPrinter(*program).startsWith(QString::fromUtf8("打印机：仓库标签机")));
  // Deleted: CUPS has no default left.
  ASSERT_TRUE(server->admin({"-x", QString::fromUtf8("仓库标签机")}));
  EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
  EXPECT_EQ(messagesSince(program->dialogs(), 0), goneText("仓库标签机"));
  // 打印设置 shows the printer the labels now go to, and 打印 prints there.
  EXPECT_EQ(printSettingsPrinter(*program), QString::fromUtf8("打印机：Quilbar PDF（300 DPI）"));
  EXPECT_EQ(qb::platform::findControl<QLabel>(program->window(), qb::app::main_window::状打印机框)->text(),
            QString("Quilbar PDF"));
  EXPECT_EQ(qb::apptest::printFromMenu(*program).size(), 1u) << qb::apptest::messagesOf(program->dialogs());
  // Renamed: the queue made again as another, the new one the default.
  ASSERT_TRUE(madeDefault("仓库标签机一"));
  EXPECT_TRUE(printSettingsPrinter(*program).startsWith(QString::fromUtf8("打印机：仓库标签机一")));
  ASSERT_TRUE(server->admin({"-x", QString::fromUtf8("仓库标签机一")}));
  ASSERT_TRUE(madeDefault("仓库标签机二"));
  const size_t shown = program->dialogs().messages().size();
  EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
  EXPECT_EQ(messagesSince(program->dialogs(), shown), goneText("仓库标签机一"));
  ASSERT_TRUE(server->admin({"-x", QString::fromUtf8("仓库标签机二")}));
}

TEST_F(GonePrinterTest, PrintForAQueueThatIsGoneEndsWithExitCodeTwoNamingIt) {
  qb::apptest::PrintModeProgram program(QB_QUILBAR_PROGRAM);
  program.setEnvironment("CUPS_SERVER", server->address());
  program.setEnvironment("LPDEST", "仓库标签机");
  QTemporaryDir labels;
  const std::string label = labels.path().toStdString() + "/pair.qbx";
  document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0});
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  const qb::apptest::ProgramRun run = program.printMode(label);
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
  EXPECT_NE(run.standardError.toStdString().find("LPDEST 指定的打印机“仓库标签机”在打印服务器 " +
                                                 server->address() + " 上不存在"),
            std::string::npos)
      << run.standardError.toStdString();
  EXPECT_TRUE(program.pdfFolderEntries().isEmpty());
}

}  // namespace
