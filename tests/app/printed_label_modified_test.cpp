// A label opened from a file and printed from the 打印 menu (its page-range
// window confirmed) is changed only by what the job itself moves on: the
// serial numbers that carry over. What the run works out for itself (the
// grid fitted to the paper, the roll columns a sheet has no use for) stays
// in the document and is saved with it, but 打开 another label asks
// nothing for it. Labels of both printer kinds, both drivers, linear and
// two-dimensional codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/print_windows/print_settings_window_names.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "support/label_printer_labels.h"
#include "support/program_windows.h"
#include "support/sample_labels.h"
#include "support/source_tree.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;
namespace ptest = print::test;

constexpr char kSaveQuestion[] = "当前标签已经被修改，请问是否保存？";

// The sample sheet without its serial's carry-over: nothing of it moves on
// when it prints; with `dpi`, made for the pixel driver at that resolution.
document::LabelDocument sheetWithoutCarryOver(int dpi = 0) {
  document::LabelDocument doc = ptest::sampleSheetLabel(4);
  for (document::LayerEntry& entry : doc.objectList)
    if (entry.object.objectType() == document::ObjectType::Barcode)
      entry.object.barcode().serial.updateAfterPrint = 0;
  doc.labelSettings.pixelDriver = dpi > 0 ? 1 : 0;
  doc.labelSettings.designDpi = dpi;
  return doc;
}

document::LabelDocument readBack(const fs::path& file) {
  document::LabelDocument doc;
  std::string path = platform::fromNativePath(file);
  EXPECT_TRUE(file::openLabelFile(path, doc, {}).opened) << file;
  return doc;
}

// The narrow modules of the label's codes, in object order.
std::vector<float> moduleWidths(const document::LabelDocument& doc) {
  std::vector<float> widths;
  for (const document::LayerEntry& entry : doc.objectList) {
    if (entry.object.objectType() == document::ObjectType::Barcode)
      widths.push_back(entry.object.barcode().options.moduleWidth);
    if (entry.object.objectType() == document::ObjectType::Code2D)
      widths.push_back(entry.object.code2d().moduleSize);
  }
  return widths;
}

// The start text of the label's first linear barcode.
std::string barcodeData(const document::LabelDocument& doc) {
  for (const document::LayerEntry& entry : doc.objectList)
    if (entry.object.objectType() == document::ObjectType::Barcode) return entry.object.barcode().data;
  return {};
}

class PrintedLabelModifiedTest : public StartedProgramTest {
 protected:
  fs::path fileIn(const std::string& name) { return program->home() / name; }
  fs::path saved(document::LabelDocument doc, const std::string& name) {
    const fs::path file = fileIn(name);
    EXPECT_TRUE(file::saveLabelFile(platform::fromNativePath(file), doc));
    return file;
  }
  void open(const fs::path& file) {
    dialogs().answerFile(QString::fromStdString(file.string()));
    runMenu(window(), "打开(&O)");
    ASSERT_EQ(doc().documentOpen, 1);
    ASSERT_EQ(doc().currentFilePath, platform::fromNativePath(file));
  }
  int saveQuestions() {
    int asked = 0;
    for (const QString& text : dialogs().messageTexts()) asked += text == QString::fromUtf8(kSaveQuestion);
    return asked;
  }
};

TEST_F(PrintedLabelModifiedTest, OnlyWhatTheJobMovesOnMarksThePrintedLabel) {
  // The label 新建 made at start-up (a sheet of the window's defaults),
  // saved as it is.
  const fs::path made = fileIn("made.qbx");
  dialogs().answerFile(QString::fromStdString(made.string()));
  runMenu(window(), "另存为...");
  ASSERT_TRUE(fs::exists(made));
  const fs::path shipped = fileIn("sample-labels.qbx");
  fs::copy_file(fs::path(QB_SOURCE_DIR) / "examples" / "sample-labels.qbx", shipped);
  const fs::path other = saved(ptest::plainTextLabel(), "other.qbx");

  struct Row {
    const char* what;
    fs::path file;
    bool movesOn;       // a serial that carries over
    int columns, rows;  // the sheet's grid fitted to its paper; 0 x 0 on a roll
    bool otherDots;     // made for other dots than the printer's: its question answered 是
  };
  const Row rows[] = {
      {"a sheet made by 新建 (90 x 55 mm on A4)", made, false, 2, 5, false},
      {"a sheet whose stored 1 x 1 is not the grid fitted to its paper",
       saved(sheetWithoutCarryOver(), "grid.qbx"), false, 3, 7, false},
      {"that sheet under the pixel driver at the printer's 300 dpi, with a QR Code",
       saved(sheetWithoutCarryOver(300), "pixel.qbx"), false, 3, 7, false},
      {"linear barcodes on a label printer", saved(ptest::symbolPairLabel({10, false, 0}), "pair.qbx"), false,
       0, 0, false},
      {"those under the pixel driver at 203 dpi, printed at 300",
       saved(ptest::symbolPairLabel({10, true, 203}), "pair203.qbx"), false, 0, 0, true},
      {"the shipped sample, its EAN-13 serial carried over", shipped, true, 3, 6, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    open(row.file);
    ASSERT_EQ(doc().documentModified, 0);
    const std::string start = barcodeData(doc());
    const std::vector<float> modules = moduleWidths(doc());
    if (row.otherDots) dialogs().answerMessage(platform::MessageAnswer::Yes);
    ASSERT_EQ(printFromMenu(*program).size(), 1u) << messagesOf(dialogs());
    // The job draws at the printer's dots; the label keeps its own.
    EXPECT_EQ(moduleWidths(doc()), modules);
    EXPECT_EQ(doc().documentModified, row.movesOn ? 1 : 0);
    if (row.columns > 0) {
      EXPECT_EQ(doc().labelSettings.columns, row.columns);
      EXPECT_EQ(doc().labelSettings.rows, row.rows);
    }
    const int asked = saveQuestions();
    if (row.movesOn) {
      // The advanced start text is the label's: the question's 是 saves it.
      const std::string advanced = barcodeData(doc());
      EXPECT_NE(advanced, start);
      dialogs().answerMessage(platform::MessageAnswer::Yes);
      open(other);
      EXPECT_EQ(saveQuestions(), asked + 1);
      EXPECT_EQ(barcodeData(readBack(row.file)), advanced);
      continue;
    }
    EXPECT_EQ(barcodeData(doc()), start);
    // What the run fitted stays in the document and goes with its 保存.
    if (row.columns > 0) {
      runMenu(window(), "保存(&S)");
      const document::LabelSettings stored = readBack(row.file).labelSettings;
      EXPECT_EQ(stored.columns, row.columns);
      EXPECT_EQ(stored.rows, row.rows);
    }
    open(other);
    EXPECT_EQ(saveQuestions(), asked) << messagesOf(dialogs());
  }
}

// 确定 of 打印设置 on a label nobody changed: the grid the window fits to
// the paper is kept, as after a print, and is no change of the user's.
TEST_F(PrintedLabelModifiedTest, ConfirmingUnchangedPrintSettingsAsksNothing) {
  const fs::path other = saved(ptest::plainTextLabel(), "other.qbx");
  const fs::path grid = saved(sheetWithoutCarryOver(), "grid.qbx");
  open(grid);
  ASSERT_EQ(doc().documentModified, 0);
  ASSERT_TRUE(answerModalWindow(
      "打印设置", [this] { window().menuAction(QString::fromUtf8("打印设置(&U)"))->trigger(); },
      [](QDialog& settings) { clickInWindow(settings, qb::app::print_settings_window::确认); }));
  EXPECT_EQ(doc().labelSettings.columns, 3);
  EXPECT_EQ(doc().labelSettings.rows, 7);
  EXPECT_EQ(doc().documentModified, 0);
  const int asked = saveQuestions();
  open(other);
  EXPECT_EQ(saveQuestions(), asked) << messagesOf(dialogs());
}

}  // namespace
}  // namespace qb::apptest
