// The special processing of 组合数据's 数据库 elements, from the program's own
// start-up: two elements of one CSV source added one after the other in
// the window, a rule chosen for the first only. The second prints without
// it, the list shows each element's own rule, and the label saved and
// opened again prints the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTreeWidget>
#include <fstream>

#include "app/text_windows/data_processing_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/program_windows.h"
#include "support/source_window_script.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;
namespace names = editor::combined_data_window;

QString u(const char* s) { return QString::fromUtf8(s); }

class CombinedProcessingRulesTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("60", "40")}; }
};

// A 数据库 element of the source's field `field` ("字段 n"), with the rule
// 字母小写到大写 chosen for it when `upper`.
void addSourceElement(QWidget& window, const QString& source, const char* field, bool upper) {
  clickNamed(window, names::单选框3_数据库);
  pickItem(window, names::组合_数据源组合框, source);
  pickItem(window, names::组合_字段组合框, u(field));
  if (upper) {
    clickNamed(window, names::组合_数据特殊处理选择框);
    EXPECT_TRUE(answerModalWindow(
        "数据特殊处理", [&window] { clickNamed(window, names::组合_数据特殊处理按钮); },
        [](QDialog& rules) {
          clickNamed(rules, app::data_processing_window::单选框3_小大写);
          clickButton(rules, app::data_processing_window::确认);
        }));
  }
  clickNamed(window, names::添加);
}

QStringList listed(QWidget& window) {
  QStringList rows;
  auto* tree = platform::findControl<QTreeWidget>(window, names::组合树型框);
  for (int i = 0; i < tree->topLevelItemCount(); ++i) rows << tree->topLevelItem(i)->text(0);
  return rows;
}

// The labels' texts as the built-in PDF printer's pages hold them.
std::string printedText(StartedProgram& program) {
  const std::vector<fs::path> pdfs = printFromMenu(program);
  if (pdfs.size() != 1) return "no PDF";
  return readPrintedPage(pdfs[0]).text;
}

TEST_F(CombinedProcessingRulesTest, EachDataSourceElementKeepsOnlyItsOwnRule) {
  chooseTool(10);
  drag(at(1000, 1500), at(5000, 2300));
  ASSERT_EQ(objects(), 1);
  const fs::path csv = program->home() / "lots.csv";
  std::ofstream(csv, std::ios::binary) << "abc,def\r\nxyz,uvw\r\n";
  makeCsvSourceInTheWizard(window(), csv);
  ASSERT_EQ(objects(), 2);
  const QString source = QString::fromStdString(platform::gbkToUtf8(doc().objectList[1].name));
  clickToSelect(1);
  ASSERT_EQ(doc().currentObject, 1);
  clickNamed(window(), editor::panel::高级文字_组合数据单选框);
  QStringList rows;
  ASSERT_TRUE(answerModalWindow(
      "组合数据设置", [this] { clickNamed(window(), editor::panel::组合设置按钮_高级文字); },
      [&](QDialog& combined) {
        addSourceElement(combined, source, "字段 1", true);
        addSourceElement(combined, source, "字段 2", false);
        rows = listed(combined);
        clickButton(combined, names::确认);
      }));
  const QStringList expected = {u("数据库:") + source + u(",字段 1（特殊处理：字母小写到大写）"),
                                u("数据库:") + source + u(",字段 2")};
  EXPECT_EQ(rows, expected);
  const document::CombinedElementList& elements = object(1).text().combinedElements;
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].source.processing.mode, 3);
  EXPECT_EQ(elements[1].source.processing.mode, 0);

  const std::string printed = printedText(*program);
  if (printed.empty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* label : {"ABCdef", "XYZuvw"}) EXPECT_NE(printed.find(label), std::string::npos) << label;
  EXPECT_EQ(printed.find("ABCDEF"), std::string::npos) << printed;

  // Saved, opened again: the same rules, the same labels.
  const fs::path file = program->home() / "lots.qbx";
  dialogs().answerFile(QString::fromStdString(file.string()));
  runMenu(window(), "另存为...");
  ASSERT_TRUE(fs::exists(file));
  dialogs().answerFile(QString::fromStdString(file.string()));
  runMenu(window(), "打开(&O)");
  QApplication::processEvents();
  ASSERT_EQ(objects(), 2);
  EXPECT_EQ(object(1).text().combinedElements[0].source.processing.mode, 3);
  EXPECT_EQ(object(1).text().combinedElements[1].source.processing.mode, 0);
  const std::string reprinted = printedText(*program);
  for (const char* label : {"ABCdef", "XYZuvw"}) EXPECT_NE(reprinted.find(label), std::string::npos) << label;

  // A new window over the opened label lists both rules as they are kept.
  clickToSelect(1);
  ASSERT_TRUE(answerModalWindow(
      "组合数据设置", [this] { clickNamed(window(), editor::panel::组合设置按钮_高级文字); },
      [&](QDialog& combined) {
        rows = listed(combined);
        clickButton(combined, names::取消);
      }));
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace qb::apptest
