// The printing-progress window's logic in a running job: captions per page,
// the stop button between slots, and the window closed however the job ends.

#include "print/windows/print_progress.h"

#include <gtest/gtest.h>

#include "document/content_modes.h"
#include "print/run/print_job.h"
#include "support/counting_output.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

class ScriptedProgressWindow : public PrintProgressHost {
 public:
  void showWindow() override { steps.push_back("show"); }
  void showCounts(const std::string& page, const std::string& copies) override {
    steps.push_back("page " + page + " copies " + copies);
    lastPage = page;
  }
  void closeWindow() override { steps.push_back("close"); }
  // The stop button is pressed once the given page is shown.
  void processEvents() override {
    ++events;
    if (!stopOnPage.empty() && lastPage == stopOnPage && progress) progress->requestStop();
  }

  std::vector<std::string> steps;
  std::string lastPage, stopOnPage;
  PrintProgress* progress = nullptr;
  int events = 0;
};

// 10 labels, 4 a sheet.
document::LabelDocument tenLabels() {
  document::LabelDocument doc = test::sampleSheetLabel(10);
  doc.labelPage.width = 100;
  doc.labelPage.height = 140;
  doc.labelSettings.printPageNumbers = 0;
  return doc;
}

JobReport runWith(document::LabelDocument& doc, test::CountingOutput& output, PrintHooks& hooks) {
  PrintRun run;
  run.setPageLayout(deriveRunLayout(doc.labelSettings, doc.labelPage, doc.labelSettings.labelQuantity));
  EXPECT_GT(run.computePageCount(doc.labelSettings), 0);
  render::DesignContext design{doc};
  run.resetPrintRun(design);
  return PrintJob(run, design, output, hooks).print({}, false);
}

TEST(PrintProgress, ShowsEveryPageAndClosesAtTheEnd) {
  document::LabelDocument doc = tenLabels();
  ScriptedProgressWindow window;
  PrintProgress progress(window);
  PrintHooks hooks;
  progress.attach(hooks);
  test::CountingOutput output;
  const JobReport report = runWith(doc, output, hooks);
  EXPECT_EQ(report.end, JobEnd::Finished);
  EXPECT_EQ(window.steps, (std::vector<std::string>{"page 1 copies 1", "show", "page 1 copies 1",
                                                    "page 2 copies 1", "page 3 copies 1", "close"}));
  EXPECT_FALSE(progress.isOpen());
  // The job polled the window between its slots and copies.
  EXPECT_GE(window.events, 10);
}

TEST(PrintProgress, StopEndsTheDocumentWithWhatWasDrawnAndIsForgottenByTheNextJob) {
  document::LabelDocument doc = tenLabels();
  ScriptedProgressWindow window;
  PrintProgress progress(window);
  window.progress = &progress;
  window.stopOnPage = "2";
  PrintHooks hooks;
  progress.attach(hooks);
  test::CountingOutput output;
  JobReport report = runWith(doc, output, hooks);
  EXPECT_EQ(report.end, JobEnd::Stopped);
  EXPECT_EQ(report.labelsDrawn, 5);
  EXPECT_EQ(output.ended, 1);
  EXPECT_EQ(output.cancelled, 0);
  EXPECT_EQ(window.steps.back(), "close");
  // The serials stay where they were.
  EXPECT_EQ(doc.objectList[2].object.barcode().data, "6901234567892");

  // A stop pressed after the job ended does not reach the next one.
  window.stopOnPage.clear();
  progress.requestStop();
  test::CountingOutput next;
  report = runWith(doc, next, hooks);
  EXPECT_EQ(report.end, JobEnd::Finished);
  EXPECT_EQ(report.labelsDrawn, 10);
}

TEST(PrintProgress, ClosedWhenTheRendererEndsTheJob) {
  document::LabelDocument doc = tenLabels();
  auto& ean = doc.objectList[2].object.barcode();
  ean.contentMode = static_cast<int>(document::BarcodeContentMode::Fixed);
  ean.data = "6901234567890";
  ScriptedProgressWindow window;
  PrintProgress progress(window);
  PrintHooks hooks;
  progress.attach(hooks);
  hooks.barcodeCheck = [](const barcode::BarcodeCheckResult&, int) {
    return render::BarcodeCheckAction::End;
  };
  test::CountingOutput output;
  const JobReport report = runWith(doc, output, hooks);
  EXPECT_EQ(report.end, JobEnd::Cancelled);
  EXPECT_EQ(output.cancelled, 1);
  EXPECT_EQ(window.steps.back(), "close");
  EXPECT_FALSE(progress.isOpen());
}

}  // namespace
}  // namespace qb::print
