// The page-range window's 确定 and 取消 over a scripted window and run, and
// the print command that asks for the pages.

#include "print/windows/page_range_window_logic.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/run/print_command.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

// Records what the controller asks of the window and the run, in order.
class ScriptedWindow : public PageRangeHost, public PageRangeRun {
 public:
  // Both numbers are fixed answers to the controller's questions; a preview page of 0 stands for
  // no page being previewed.
  ScriptedWindow(int pages, int preview) : pages_(pages), preview_(preview) {}
  void hideWindow() override { steps.push_back("hide"); }
  void message(const std::string& gbkText, platform::MessageIcon icon) override {
    // Stored as UTF-8 so that the step can be compared with the literals below.
    steps.push_back("message " + platform::gbkToUtf8(gbkText));
    this->icon = icon;
  }
  void closeWindow() override { steps.push_back("close"); }
  int pageCount() override { return pages_; }
  int previewPage() const override { return preview_; }
  void print(std::vector<int> pages, bool filterPages) override {
    steps.push_back("print");
    // The list must be copied before it is moved on to the forwarded printer.
    printed = pages;
    filtered = filterPages;
    if (forward) (*forward)(std::move(pages), filterPages);
  }

  // Not owned, and left null when a test only records. When set, it has to stay valid until
  // confirm returns.
  const PagePrinter* forward = nullptr;  // the print command's printer

  std::vector<std::string> steps;
  std::vector<int> printed;
  bool filtered = false;
  platform::MessageIcon icon = platform::MessageIcon::None;

 private:
  int pages_, preview_;
};

// The window is hidden before anything else and closed last, after a refusal just as after
// printing.
const std::vector<std::string> kPrinted{"hide", "print", "close"};
const std::vector<std::string> kRefused{"hide", "message 页码范围无效！", "close"};

TEST(PageRangeWindowLogic, ChoicesPrintTheirPagesOrRefuse) {
  struct Row {
    int line;
    PageChoice choice;
    const char* text;  // UTF-8
    int pageCount, previewPage;
    bool printed;
    std::vector<int> pages;
    bool filtered;
  };
  // An empty list with the filter off means the whole run, and the text typed beside All is
  // ignored. Current uses the previewed page, or page 1 when that is 0.
  const Row rows[] = {
      {__LINE__, PageChoice::All, "9", 5, 3, true, {}, false},
      {__LINE__, PageChoice::Current, "", 5, 3, true, {3}, true},
      {__LINE__, PageChoice::Current, "", 5, 0, true, {1}, true},
      {__LINE__, PageChoice::Typed, "2, 4-6", 6, 0, true, {2, 4, 5, 6}, true},
      {__LINE__, PageChoice::Typed, "8-5", 8, 0, true, {5, 8}, true},
      {__LINE__, PageChoice::Typed, "1，３", 3, 0, true, {1, 3}, true},
      {__LINE__, PageChoice::Typed, "2,2", 3, 0, true, {2, 2}, true},
      {__LINE__, PageChoice::Typed, "0,1", 3, 0, false, {}, false},
      {__LINE__, PageChoice::Typed, "1,,3", 3, 0, false, {}, false},
      {__LINE__, PageChoice::Typed, "3-", 5, 0, false, {}, false},
      {__LINE__, PageChoice::Typed, "1--3", 5, 0, false, {}, false},
      {__LINE__, PageChoice::Typed, "1-5", 4, 0, false, {}, false},
      {__LINE__, PageChoice::Typed, "  ", 4, 0, false, {}, false},
      {__LINE__, PageChoice::Typed, "１", 4, 0, false, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    ScriptedWindow window(row.pageCount, row.previewPage);
    // The same object plays window and run, so the calls to both land in one list and their order
    // can be checked.
    PageRangeController controller(window, window);
    controller.confirm(row.choice, platform::gbk(row.text));
    EXPECT_EQ(window.steps, row.printed ? kPrinted : kRefused);
    EXPECT_EQ(window.printed, row.pages);
    EXPECT_EQ(window.filtered, row.filtered);
    // After a successful print no message was shown, so there is no icon to compare.
    if (!row.printed) {
      EXPECT_EQ(window.icon, platform::MessageIcon::Stop);
    }
  }
}

TEST(PageRangeWindowLogic, CancelClosesWithoutPrintingAndOnlyTypedPagesAreEditable) {
  ScriptedWindow window(3, 0);
  PageRangeController controller(window, window);
  controller.cancel();
  EXPECT_EQ(window.steps, std::vector<std::string>{"close"});
  EXPECT_FALSE(pageTextEditable(PageChoice::All));
  EXPECT_FALSE(pageTextEditable(PageChoice::Current));
  EXPECT_TRUE(pageTextEditable(PageChoice::Typed));
}

// The print command with the pages the window chose: 25 labels, 21 a sheet.
TEST(PageRangeWindowLogic, PrintCommandPrintsTheChosenPagesAndKeepsTheFittedGrid) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(25);
  PrintRun run;
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("second.pdf").toStdString();
  int pageCount = 0;
  // The print command calls this in the middle of its work and hands over the printer to use. What
  // the callback does with it decides whether anything is printed.
  options.choosePages = [&](const PagePrinter& print) {
    // Asked inside the callback, where the run already knows its labels and grid; pageCount
    // carries the result out for the check below.
    pageCount = run.computePageCount(doc.labelSettings);
    ScriptedWindow window(pageCount, 0);
    // The printer is borrowed for the length of this callback, and the window using it ends with
    // the callback as well.
    window.forward = &print;
    PageRangeController(window, window).confirm(PageChoice::Typed, "2");
  };
  // The fitted grid (3 x 7) differs from the stored 1 x 1: it stays in the
  // document, which no user changed.
  ASSERT_EQ(doc.labelSettings.columns, 1);
  render::DesignContext design{doc};
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  // 25 labels at 21 to a sheet need two pages, and the second one holds 25 - 21 = 4.
  EXPECT_EQ(pageCount, 2);
  EXPECT_EQ(result.job.labelsDrawn, 4);
  EXPECT_EQ(doc.labelSettings.columns, 3);
  // The columns just checked did change, yet the flag stays 0, so the user is not asked to save
  // something they never edited.
  EXPECT_EQ(doc.documentModified, 0);
  // A chosen list of pages leaves the serials where they were.
  EXPECT_EQ(doc.objectList[2].object.barcode().data, "6901234567892");
  const test::PdfInfo info = test::pdfInfo(options.pdfFile.string());
  // The file is inspected only when the helper could run; otherwise the checks above have to
  // suffice.
  if (info.ran) {
    // Just the chosen page is in the file, although the run has two.
    EXPECT_EQ(info.pages, 1);
  }

  // Printed again, nothing of the settings changes: the document stays as saved.
  options.pdfFile = dir.filePath("again.pdf").toStdString();
  // The second run starts from the 3 x 7 grid that the first one left in the document.
  ASSERT_TRUE(runPrintCommand(run, design, options).printed);
  EXPECT_EQ(doc.documentModified, 0);

  // The window's 取消 prints nothing.
  options.choosePages = [](const PagePrinter&) {};
  options.pdfFile = dir.filePath("none.pdf").toStdString();
  EXPECT_FALSE(runPrintCommand(run, design, options).printed);
}

}  // namespace
}  // namespace qb::print
