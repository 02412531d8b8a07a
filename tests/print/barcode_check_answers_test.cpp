// The barcode-check prompt's answers during a run: asked, silenced, applied
// again, and what they do to the printed barcode.

#include "print/run/barcode_check_answers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/content_modes.h"
#include "platform/print/printer.h"
#include "print/run/print_command.h"
#include "print/run/print_job.h"
#include "support/counting_output.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using render::BarcodeCheckAction;
using A = BarcodeCheckAnswer;

// Runs decide() through scripted failures without printing anything. The lambda stands in for the
// prompt, so whether it was called shows whether the user would have been asked.
TEST(BarcodeCheckAnswers, SilencedAnswersApplyAgainAndBadFormatsAreSkipped) {
  // When asked is false the prompt must not appear, so answer is then a decoy. In the third
  // scenario the silenced Fix has to win over End, and a kind 1 failure still gives Skip because
  // it has no fix to apply.
  struct Step {
    int kind;           // of the failed check
    A answer;           // the prompt's button, when it is shown
    bool silentTicked;  // 不再提示 when the button is pressed
    bool asked;
    BarcodeCheckAction action;
  };
  struct Scenario {
    int line;
    std::vector<Step> steps;
  };
  const Scenario scenarios[] = {
      {__LINE__,
       {{0, A::Fix, false, true, BarcodeCheckAction::Fix},
        {0, A::Skip, false, true, BarcodeCheckAction::Skip}}},
      {__LINE__,
       {{0, A::Skip, true, true, BarcodeCheckAction::Skip},
        {0, A::Fix, false, false, BarcodeCheckAction::Skip},
        {1, A::Fix, false, false, BarcodeCheckAction::Skip}}},
      {__LINE__,
       {{0, A::Fix, true, true, BarcodeCheckAction::Fix},
        {0, A::End, false, false, BarcodeCheckAction::Fix},
        {1, A::End, false, false, BarcodeCheckAction::Skip}}},
      // Ending never silences: the next failure asks again.
      {__LINE__,
       {{0, A::End, true, true, BarcodeCheckAction::End},
        {1, A::Skip, false, true, BarcodeCheckAction::Skip}}},
      // A bad length or format asks without a fix; silenced, it is skipped.
      {__LINE__,
       {{1, A::Skip, true, true, BarcodeCheckAction::Skip},
        {0, A::End, false, false, BarcodeCheckAction::Skip},
        {1, A::End, false, false, BarcodeCheckAction::Skip}}},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.line);
    // A new object for each scenario, since a silenced answer stays in it from step to step and
    // would otherwise leak into the next scenario.
    BarcodeCheckAnswers answers;
    for (size_t i = 0; i < scenario.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const Step& step = scenario.steps[i];
      bool asked = false;
      barcode::BarcodeCheckResult result;
      result.kind = step.kind;
      const auto action = answers.decide(result, [&](const barcode::BarcodeCheckResult& shown) {
        EXPECT_EQ(shown.kind, step.kind);
        asked = true;
        return BarcodeCheckReply{step.answer, step.silentTicked};
      });
      EXPECT_EQ(asked, step.asked);
      EXPECT_EQ(action, step.action);
    }
  }
}

// A sheet whose EAN-13 fails its check with a fix at hand. For 690123456789 the digits in odd
// places add up to 26 and those in even places to 34; 26 + 3 * 34 = 128, so the last digit has to
// be 2 and not 0. The sample's third object must be its barcode.
document::LabelDocument wrongCheckDigitLabel(int labels) {
  document::LabelDocument doc = test::sampleSheetLabel(labels);
  auto& ean = doc.objectList[2].object.barcode();
  ean.contentMode = static_cast<int>(document::BarcodeContentMode::Fixed);
  ean.data = "6901234567890";  // the check digit is 2
  doc.labelSettings.printPageNumbers = 0;
  return doc;
}

struct CheckedRun {
  PrintCommandResult result;
  std::vector<std::string> questions;
};

// Prints doc to pdf with a prompt that gives the same answer every time and records each question,
// so the size of questions is the number of times it was asked. The hook refers to locals of this
// call and must not be used after it.
CheckedRun printChecked(document::LabelDocument& doc, const std::string& pdf, A answer, bool silent = false) {
  CheckedRun run;
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = pdf;
  options.hooks.barcodeCheck = barcodeCheckThrough([&](const barcode::BarcodeCheckResult& result) {
    run.questions.push_back(result.question);
    return BarcodeCheckReply{answer, silent};
  });
  render::DesignContext design{doc};
  PrintRun printRun;
  run.result = runPrintCommand(printRun, design, options);
  return run;
}

// The first label's EAN-13, read back from the printed page.
::qb::test::Decoded firstEan(const std::string& pdf) {
  // The crop ends 0.5 mm left of the QR code, so that the EAN is the only symbol in the picture.
  const QImage page = test::rasterPage(pdf, 1);
  if (page.isNull()) return {};
  const QImage area = test::cropMm100(page, 0, 0, 500 + test::kQrX1 - 50, 400 + 4000);
  return ::qb::test::decodeImage(area, {.format = "EAN13", .characterSet = {}});
}

TEST(BarcodeCheckAnswers, FixPrintsTheCorrectedDataSkipLeavesTheBarcodeOutEndPrintsNothing) {
  QTemporaryDir dir;
  const std::string fixed = dir.filePath("fix.pdf").toStdString();
  document::LabelDocument doc = wrongCheckDigitLabel(1);
  CheckedRun run = printChecked(doc, fixed, A::Fix);
  ASSERT_TRUE(run.result.printed) << run.result.refusal;
  ASSERT_EQ(run.questions.size(), 1u);
  EXPECT_NE(run.questions[0].find("6901234567890"), std::string::npos);
  // The checks above need no PDF tools and so come first; a skip here also leaves out the Skip and
  // End parts below.
  if (!test::pdfInfo(fixed).ran) GTEST_SKIP() << "poppler-utils is not installed";
  const auto code = firstEan(fixed);
  ASSERT_TRUE(code.ok) << code.error;
  EXPECT_EQ(code.text, "6901234567892");
  // The label's own data stays as designed.
  EXPECT_EQ(doc.objectList[2].object.barcode().data, "6901234567890");

  const std::string skipped = dir.filePath("skip.pdf").toStdString();
  run = printChecked(doc, skipped, A::Skip);
  ASSERT_TRUE(run.result.printed);
  EXPECT_FALSE(firstEan(skipped).ok);
  const QImage page = test::rasterPage(skipped, 1);
  // A failed decode could also mean a damaged barcode; an almost blank box shows that none was
  // drawn.
  EXPECT_LT(
      test::darkShare(page, 500 + test::kEanX1, 400 + test::kEanY1, 500 + test::kEanX2, 400 + test::kEanY2),
      0.01);
  // The rest of the label is printed.
  EXPECT_GT(test::darkShare(page, 500 + test::kQrX1, 400 + test::kQrY1, 500 + test::kQrX2, 400 + test::kQrY2),
            0.2);

  run = printChecked(doc, dir.filePath("end.pdf").toStdString(), A::End);
  EXPECT_FALSE(run.result.printed);
  EXPECT_EQ(run.result.job.end, JobEnd::Cancelled);
}

// All five labels carry the wrong digit, and the first answer of each run is silenced. The hooks
// are shared by both runs while PrintRun and PrintJob are new, so the silence must not live in the
// hooks.
TEST(BarcodeCheckAnswers, NotAgainHoldsForOneRunOnly) {
  document::LabelDocument doc = wrongCheckDigitLabel(5);
  int asked = 0;
  PrintHooks hooks;
  hooks.barcodeCheck = barcodeCheckThrough([&](const barcode::BarcodeCheckResult&) {
    ++asked;
    return BarcodeCheckReply{A::Skip, true};
  });
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    PrintRun printRun;
    printRun.setPageLayout(deriveRunLayout(doc.labelSettings, doc.labelPage, 5));
    ASSERT_GT(printRun.computePageCount(doc.labelSettings), 0);
    render::DesignContext design{doc};
    printRun.resetPrintRun(design);
    test::CountingOutput output;
    const JobReport report = PrintJob(printRun, design, output, hooks).print({}, false);
    EXPECT_EQ(report.end, JobEnd::Finished);
    // Skipping the barcode does not skip its label.
    EXPECT_EQ(report.labelsDrawn, 5);
    // The counter is never reset: 1 after the first run, 2 after the second. It would stay at 1 if
    // the silence outlived its run, and reach 5 in the first run if it were ignored.
    EXPECT_EQ(asked, run);
  }
}

}  // namespace
}  // namespace qb::print
