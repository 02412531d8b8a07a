// Input at print time: the objects that take it, the input-and-print
// window's logic, and the loop of cycles the print job runs with it.

#include "print/run/input_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "document/content_modes.h"
#include "document/input_prompt.h"
#include "platform/ini.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/run/print_command.h"
#include "print/run/print_job.h"
#include "support/counting_output.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using document::ObjectType;

document::LayerEntry objectOfType(ObjectType type, int mode) {
  document::LayerEntry entry;
  entry.object.setKind(type);
  if (auto* text = entry.object.recordIf<ObjectType::Text>()) text->contentMode = mode;
  if (auto* code = entry.object.recordIf<ObjectType::Barcode>()) code->contentMode = mode;
  if (auto* code = entry.object.recordIf<ObjectType::Code2D>()) code->contentMode = mode;
  if (auto* paragraph = entry.object.recordIf<ObjectType::Paragraph>()) paragraph->contentMode = mode;
  return entry;
}

TEST(InputPrint, ObjectsTakingInputAtPrintAreCollectedInOrder) {
  struct Row {
    int line;
    ObjectType type;
    int mode;
    bool takesInput;
  };
  const Row rows[] = {
      {__LINE__, ObjectType::Text, 5, true},      {__LINE__, ObjectType::Text, 3, false},
      {__LINE__, ObjectType::Barcode, 3, true},   {__LINE__, ObjectType::Barcode, 5, false},
      {__LINE__, ObjectType::Code2D, 3, true},    {__LINE__, ObjectType::Code2D, 2, false},
      {__LINE__, ObjectType::Paragraph, 2, true}, {__LINE__, ObjectType::Paragraph, 3, false},
      {__LINE__, ObjectType::Picture, 3, false},  {__LINE__, ObjectType::Rectangle, 5, false},
  };
  document::LabelDocument doc;
  std::vector<int> expected;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    document::LayerEntry entry = objectOfType(row.type, row.mode);
    EXPECT_EQ(takesInputAtPrint(entry.object), row.takesInput);
    if (row.takesInput) {
      expected.push_back(static_cast<int>(doc.objectList.size()));
      *document::inputPromptOf(entry.object) = {"p" + std::to_string(row.line), row.line, ""};
    }
    doc.objectList.push_back(entry);
  }
  const std::vector<InputPrompt> prompts = collectInputObjects(doc);
  ASSERT_EQ(prompts.size(), expected.size());
  for (size_t i = 0; i < prompts.size(); ++i) {
    EXPECT_EQ(prompts[i].objectIndex, expected[i]);
    const int line = rows[2 * i].line;
    EXPECT_EQ(prompts[i].prompt, "p" + std::to_string(line));
    EXPECT_EQ(prompts[i].limit, line);
  }
}

// Three input objects and a shape between them.
document::LabelDocument threeInputs() {
  document::LabelDocument doc;
  doc.objectList.push_back(objectOfType(ObjectType::Text, 5));
  doc.objectList.push_back(objectOfType(ObjectType::Rectangle, 0));
  doc.objectList.push_back(objectOfType(ObjectType::Barcode, 3));
  doc.objectList.push_back(objectOfType(ObjectType::Code2D, 3));
  return doc;
}

TEST(InputPrint, EnterMovesFromBoxToBoxAndPrintsFromTheLastWhenTicked) {
  document::LabelDocument doc = threeInputs();
  InputPrintState state;
  InputPrintController controller(doc, collectInputObjects(doc), state);
  struct Row {
    int line;
    int box;
    bool enterPrints;
    EnterStep step;
  };
  const Row rows[] = {
      {__LINE__, 0, true, EnterStep::NextBox},      {__LINE__, 1, true, EnterStep::NextBox},
      {__LINE__, 2, true, EnterStep::Print},        {__LINE__, 0, false, EnterStep::NextBox},
      {__LINE__, 2, false, EnterStep::PrintButton},
  };
  for (const Row& row : rows)
    EXPECT_EQ(controller.enterPressed(row.box, row.enterPrints), row.step) << row.line;
  // One box alone prints at once when ticked.
  document::LabelDocument single;
  single.objectList.push_back(objectOfType(ObjectType::Text, 5));
  InputPrintController one(single, collectInputObjects(single), state);
  EXPECT_EQ(one.enterPressed(0, true), EnterStep::Print);
  EXPECT_EQ(one.enterPressed(0, false), EnterStep::PrintButton);
}

TEST(InputPrint, PrintFillsTheObjectsEndEmptiesThemAndTheNextWindowStartsAsAsked) {
  document::LabelDocument doc = threeInputs();
  InputPrintState state;
  {
    InputPrintController controller(doc, collectInputObjects(doc), state);
    EXPECT_EQ(controller.initialValues(), (std::vector<std::string>{"", "", ""}));
    controller.print({{"a", "b", "c"}, true, false, "3.7"});
  }
  EXPECT_EQ(doc.objectList[0].object.text().inputPrompt.typedValue, "a");
  EXPECT_EQ(doc.objectList[2].object.barcode().inputPrompt.typedValue, "b");
  EXPECT_EQ(doc.objectList[3].object.code2d().inputPrompt.typedValue, "c");
  EXPECT_TRUE(state.repeat);
  EXPECT_EQ(state.copyCount, 3);
  EXPECT_FALSE(state.cancelled);
  {
    InputPrintController controller(doc, collectInputObjects(doc), state);
    EXPECT_EQ(controller.initialValues(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(controller.clearTicked());
    controller.print({{"x", "y", "z"}, false, true, ""});
  }
  {
    InputPrintController controller(doc, collectInputObjects(doc), state);
    EXPECT_EQ(controller.initialValues(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(controller.clearTicked());
    controller.end();
  }
  EXPECT_TRUE(state.cancelled);
  for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(inputValueOf(doc.objectList[i].object), "") << i;
}

TEST(InputPrint, EnterPrintsSettingIsStoredAndMissingMeansOff) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("qb-inputprint-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  ::setenv("QUILBAR_HOME", home.c_str(), 1);
  EXPECT_FALSE(InputPrintController::enterPrintsSetting());
  InputPrintController::storeEnterPrints(true);
  EXPECT_EQ(platform::settingsFile().readString("Print", "enter", ""), "1");
  EXPECT_TRUE(InputPrintController::enterPrintsSetting());
  InputPrintController::storeEnterPrints(false);
  EXPECT_EQ(platform::settingsFile().readString("Print", "enter", ""), "0");
  EXPECT_FALSE(InputPrintController::enterPrintsSetting());
  ::unsetenv("QUILBAR_HOME");
  std::filesystem::remove_all(home);
}

// The window of each cycle, answered from a script the way the real window
// answers through its controller.
class ScriptedInput : public InputAtPrint {
 public:
  struct Cycle {
    std::vector<std::string> values;
    bool keepShowing = false;
    bool end = false;
  };
  explicit ScriptedInput(std::vector<Cycle> cycles) : cycles_(std::move(cycles)) {}

  bool askForInput(document::LabelDocument& document, const std::vector<InputPrompt>& prompts) override {
    InputPrintController controller(document, prompts, state_);
    shown.push_back(controller.initialValues());
    const Cycle& cycle = cycles_.at(shown.size() - 1);
    if (cycle.end) {
      controller.end();
      return false;
    }
    controller.print({cycle.values, cycle.keepShowing, false, "1"});
    return true;
  }
  InputPrintState& state() override { return state_; }

  std::vector<std::vector<std::string>> shown;  // the boxes' values as each window opened

 private:
  std::vector<Cycle> cycles_;
  InputPrintState state_;
};

// The sample label with its EAN-13 and QR Code typed in at print time.
document::LabelDocument typedSample() {
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  auto& ean = doc.objectList[2].object.barcode();
  ean.contentMode = static_cast<int>(document::BarcodeContentMode::InputAtPrint);
  ean.inputPrompt.prompt = platform::gbk("条码:");
  auto& qr = doc.objectList[3].object.code2d();
  qr.contentMode = static_cast<int>(document::Code2DContentMode::InputAtPrint);
  qr.inputPrompt.prompt = platform::gbk("网址:");
  return doc;
}

// Decodes the symbol in a rectangle (0.01 mm) of the label in `slot`.
::qb::test::Decoded decodeAt(const std::string& pdf, const SlotPosition& slot, float x1, float y1, float x2,
                             float y2, const char* format) {
  const QImage page = test::rasterPage(pdf, 1);
  if (page.isNull()) return {};
  const QImage area = test::cropMm100(page, slot.x + x1, slot.y + y1, slot.x + x2, slot.y + y2);
  return ::qb::test::decodeImage(area, {.format = format, .characterSet = {}});
}

TEST(InputPrint, EveryCyclePrintsItsTypedValuesOnTheNextSlot) {
  QTemporaryDir dir;
  document::LabelDocument doc = typedSample();
  ScriptedInput input({{{"6901234567892", "first"}, true}, {{"4006381333931", "second"}, false}});
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("typed.pdf").toStdString();
  options.hooks.input = &input;
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  EXPECT_EQ(result.job.cycles, 2);
  EXPECT_EQ(result.job.labelsDrawn, 2);
  ASSERT_EQ(result.pdfFiles.size(), 2u);
  EXPECT_EQ(input.shown[1], (std::vector<std::string>{"6901234567892", "first"}));
  if (!test::pdfInfo(result.pdfFiles[0].string()).ran) GTEST_SKIP() << "poppler-utils is not installed";

  const PageLayout& layout = run.layout();
  struct Expect {
    int file;
    SlotPosition slot;
    const char* ean;
    const char* qr;
  };
  const Expect expects[] = {{0, slotPosition(layout, 0, 0), "6901234567892", "first"},
                            {1, slotPosition(layout, 0, 1), "4006381333931", "second"}};
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.file);
    const std::string pdf = result.pdfFiles[static_cast<size_t>(e.file)].string();
    const auto ean =
        decodeAt(pdf, e.slot, test::kEanX1 - 250, test::kEanY1 - 200, test::kQrX1 - 50, 3700, "EAN13");
    ASSERT_TRUE(ean.ok) << ean.error;
    EXPECT_EQ(ean.text, e.ean);
    const auto qr = decodeAt(pdf, e.slot, test::kQrX1 - 150, test::kQrY1 - 150, test::kQrX2 + 150,
                             test::kQrY2 + 150, "QRCode");
    ASSERT_TRUE(qr.ok) << qr.error;
    EXPECT_EQ(qr.text, e.qr);
  }
  // The second document holds nothing in the first slot.
  const QImage second = test::rasterPage(result.pdfFiles[1].string(), 1);
  const SlotPosition first = slotPosition(layout, 0, 0);
  EXPECT_LT(test::darkShare(second, first.x, first.y, first.x + 6000, first.y + 4000), 0.001);
}

// The serials go on from cycle to cycle: each cycle starts where the last
// one advanced them.
TEST(InputPrint, SerialsCountOnAcrossCycles) {
  QTemporaryDir dir;
  document::LabelDocument doc = typedSample();
  auto& ean = doc.objectList[2].object.barcode();
  ean.contentMode = static_cast<int>(document::BarcodeContentMode::Serial);
  ScriptedInput input({{{"one"}, true}, {{"two"}, true}, {{"three"}, false}});
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("serials.pdf").toStdString();
  options.hooks.input = &input;
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  ASSERT_EQ(result.pdfFiles.size(), 3u);
  EXPECT_EQ(ean.data.substr(0, 12), "690123456792");
  if (!test::pdfInfo(result.pdfFiles[0].string()).ran) GTEST_SKIP() << "poppler-utils is not installed";
  const char* expected[] = {"6901234567892", "6901234567908", "6901234567915"};
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    const SlotPosition slot = slotPosition(run.layout(), 0, cycle);
    const auto code = decodeAt(result.pdfFiles[static_cast<size_t>(cycle)].string(), slot, test::kEanX1 - 250,
                               test::kEanY1 - 200, test::kQrX1 - 50, 3700, "EAN13");
    ASSERT_TRUE(code.ok) << code.error;
    EXPECT_EQ(code.text, expected[cycle]);
  }
}

JobReport runTyped(document::LabelDocument& doc, test::CountingOutput& output, ScriptedInput& input) {
  PrintRun run;
  run.setPageLayout(deriveRunLayout(doc.labelSettings, doc.labelPage, 1));
  EXPECT_GT(run.computePageCount(doc.labelSettings), 0);
  render::DesignContext design{doc};
  run.resetPrintRun(design);
  PrintHooks hooks;
  hooks.input = &input;
  int opened = 0;
  hooks.progressOpened = [&] { ++opened; };
  JobReport report = PrintJob(run, design, output, hooks).print({}, false);
  EXPECT_EQ(opened, 0) << "no progress window while typing in";
  return report;
}

TEST(InputPrint, EndingTheWindowCancelsTheFirstDocumentAndKeepsEarlierCycles) {
  document::LabelDocument doc = typedSample();
  {
    ScriptedInput input({{{}, false, true}});
    // A loop left behind by an earlier command (a job the barcode-check
    // prompt ended) does not make this one a later cycle.
    input.state().repeat = true;
    test::CountingOutput output;
    const JobReport report = runTyped(doc, output, input);
    EXPECT_EQ(report.end, JobEnd::Cancelled);
    EXPECT_TRUE(report.inputEnded);
    EXPECT_EQ(report.labelsDrawn, 0);
    EXPECT_EQ(output.started, 1);
    EXPECT_EQ(output.cancelled, 1);
    EXPECT_EQ(output.ended, 0);
    EXPECT_FALSE(input.state().repeat);
    EXPECT_FALSE(input.state().cancelled);
  }
  {
    ScriptedInput input({{{"6901234567892", "a"}, true}, {{}, false, true}});
    test::CountingOutput output;
    const JobReport report = runTyped(doc, output, input);
    EXPECT_EQ(report.end, JobEnd::Finished);
    EXPECT_EQ(report.cycles, 1);
    EXPECT_EQ(report.labelsDrawn, 1);
    // The later window comes before its document, which is never started.
    EXPECT_EQ(output.started, 1);
    EXPECT_EQ(output.ended, 1);
    EXPECT_EQ(output.cancelled, 0);
    EXPECT_EQ(doc.objectList[2].object.barcode().inputPrompt.typedValue, "");
  }
}

}  // namespace
}  // namespace qb::print
