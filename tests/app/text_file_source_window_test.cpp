#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "app/data_sources/data_source_window_text.h"
#include "app/data_sources/data_source_window_text_names.h"
#include "app/data_sources/data_source_windows.h"
#include "app/data_sources/import_settings_pickers_names.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/print_windows/input_print_window_names.h"
#include "data/ui/wizard_flags.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/source_window_fixture.h"

namespace app = qb::app;
namespace doc = qb::document;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* const kGoods = "code,名称,qty\r\nA01,苹果,3\r\nA02,香蕉,\r\nA03,橙子,12\r\n";

doc::DataSourceDef storedText(const std::string& path, std::int32_t code, const std::string& separator,
                              const std::string& range = "") {
  doc::DataSourceDef def;
  def.kind = 1;
  def.textFile.path = path;
  def.textFile.separatorCode = code;
  def.textFile.separator = separator;
  def.textFile.range = range;
  return def;
}

class TextFileSourceWindowTest : public qb::apptest::SourceWindowTest {
 protected:
  void SetUp() override {
    SourceWindowTest::SetUp();
    app::workingSourceDefinition() = {};
  }
  // The user types the file's path and checks 以逗号分割, which reads it.
  void readWithCommas(app::TextFileSourceWindow& window, const std::string& path) {
    child<QLineEdit>(window, qb::app::data_source_window_text::文件名编辑框)
        ->setText(qb::platform::toQString(path));
    QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_text::逗号单选框3),
                      Qt::LeftButton);
  }
};

TEST_F(TextFileSourceWindowTest, EveryEncodingRestoresAndListsTheChineseRows) {
  struct EncodingCase {
    const char* file;
    std::string bytes;
  };
  const EncodingCase cases[] = {
      {"goods_gbk.csv", qb::apptest::gbkBytes(kGoods)},
      {"goods_utf8.csv", qb::apptest::utf8Bytes(kGoods)},
      {"goods_utf16.csv", qb::apptest::utf16Bytes(kGoods)},
  };
  for (const EncodingCase& c : cases) {
    useSource(storedText(writeFile(c.file, c.bytes), 3, ","));
    app::TextFileSourceWindow window(app::labelDocument());
    EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_text::逗号单选框3)->isChecked())
        << c.file;
    EXPECT_EQ(gridTitles(window, qb::app::data_source_window_text::超级列表框1),
              (QStringList{u("序号"), u("字段 1"), u("字段 2"), u("字段 3")}))
        << c.file;
    EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 1),
              (QStringList{u("2"), u("A01"), u("苹果"), u("3")}))
        << c.file;
    EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 2),
              (QStringList{u("3"), u("A02"), u("香蕉"), u("")}))
        << c.file;
    EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 4 条记录")) << c.file;
    qb::apptest::screenshot(window, std::string("text_source_window_") + c.file);
  }
}

TEST_F(TextFileSourceWindowTest, OkStoresTheChangedFileCutAndRange) {
  const std::string first = writeFile("first.txt", qb::apptest::gbkBytes("甲 乙\r\n丙 丁\r\n"));
  const std::string second = writeFile("second.csv", qb::apptest::gbkBytes(kGoods));
  useSource(storedText(first, 1, " ", "2-2"));
  const std::size_t stepsBefore = historySteps();
  app::TextFileSourceWindow window(app::labelDocument());
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_text::范围单选框txt)->isChecked());
  EXPECT_EQ(child<QLineEdit>(window, qb::app::data_source_window_text::开始txt)->text(), u("2"));
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 1 条记录"));
  EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 0),
            (QStringList{u("1"), u("甲"), u("乙")}));

  child<QLineEdit>(window, qb::app::data_source_window_text::文件名编辑框)
      ->setText(qb::platform::toQString(second));
  QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_text::逗号单选框3),
                    Qt::LeftButton);
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_text::全部单选框txt)->isChecked());
  QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_text::范围单选框txt),
                    Qt::LeftButton);
  child<QLineEdit>(window, qb::app::data_source_window_text::开始txt)->setText(u("3"));
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::确认), Qt::LeftButton);

  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.kind, 1);
  EXPECT_EQ(def.textFile.path, second);
  EXPECT_EQ(def.textFile.separator, ",");
  EXPECT_EQ(def.textFile.separatorCode, 3);
  EXPECT_EQ(def.textFile.range, "3-4");
  EXPECT_EQ(def.fieldNames, (std::vector<std::string>{gbk("字段 1"), gbk("字段 2"), gbk("字段 3")}));
  EXPECT_EQ(def.recordCount, 2);
  EXPECT_EQ(def.sampleValues, (std::vector<std::string>{"A02", gbk("香蕉")}));
  EXPECT_EQ(historySteps(), stepsBefore + 1);
}

// A spreadsheet's export: the preview, the count and the stored sample read
// the records as the run does, quoted separators, quotes and line breaks
// inside their fields.
TEST_F(TextFileSourceWindowTest, QuotedFieldsPreviewAsTheRunReadsThem) {
  const std::string path = writeFile(
      "export.csv",
      qb::apptest::utf8Bytes("A01,\"苹果, 红富士\",\"5kg \"\"精品\"\"\"\r\nA02,梨,\"2kg\n礼盒\"\r\n"));
  useSource({});
  app::TextFileSourceWindow window(app::labelDocument());
  readWithCommas(window, path);
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 2 条记录"));
  EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 0),
            (QStringList{u("1"), u("A01"), u("苹果, 红富士"), u("5kg \"精品\"")}));
  EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 1),
            (QStringList{u("2"), u("A02"), u("梨"), u("2kg\n礼盒")}));
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::确认), Qt::LeftButton);
  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.recordCount, 2);
  EXPECT_EQ(def.sampleValues, (std::vector<std::string>{"A01", gbk("苹果, 红富士"), gbk("5kg \"精品\"")}));
}

TEST_F(TextFileSourceWindowTest, OkReadsAFileTypedAfterTheLastRead) {
  const std::string first = writeFile("first.txt", qb::apptest::gbkBytes("一\r\n二\r\n三\r\n"));
  const std::string second = writeFile("second.csv", qb::apptest::gbkBytes("a,b\r\nc,d\r\n"));
  useSource(storedText(first, 3, ","));
  app::TextFileSourceWindow window(app::labelDocument());
  EXPECT_EQ(window.state().recordCount, 3);
  child<QLineEdit>(window, qb::app::data_source_window_text::文件名编辑框)
      ->setText(qb::platform::toQString(second));
  window.confirm();
  EXPECT_EQ(storedDefinition().textFile.path, second);
  EXPECT_EQ(storedDefinition().fieldNames, (std::vector<std::string>{gbk("字段 1"), gbk("字段 2")}));
  EXPECT_EQ(storedDefinition().recordCount, 2);
  EXPECT_EQ(storedDefinition().sampleValues, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextFileSourceWindowTest, LongFilesShowTwentyRowsAndAMarker) {
  std::string lines;
  for (int i = 1; i <= 25; ++i) lines += "L" + std::to_string(i) + "\r\n";
  useSource(storedText(writeFile("long.txt", lines), 0, ""));
  app::TextFileSourceWindow window(app::labelDocument());
  auto* grid = child<QTableWidget>(window, qb::app::data_source_window_text::超级列表框1);
  ASSERT_EQ(grid->rowCount(), 21);
  EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 19),
            (QStringList{u("20"), u("L20")}));
  EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 20),
            (QStringList{u("..."), u("......")}));
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 25 条记录"));
  EXPECT_EQ(qb::apptest::controlsWithoutAccessibleName(window), std::vector<std::string>{});
  // A screen reader hears the caption beside a box, not its control name.
  const struct {
    qb::platform::ControlName control;
    const char* name;
  } spoken[] = {{qb::app::data_source_window_text::文件名编辑框, "文件名"},
                {qb::app::data_source_window_text::分割符编辑框, "其他分割符"},
                {qb::app::data_source_window_text::分段符编辑框, "特殊分段"},
                {qb::app::data_source_window_text::超级列表框1, "数据预览"}};
  for (const auto& s : spoken)
    EXPECT_EQ(child<QWidget>(window, s.control)->accessibleName(), u(s.name)) << s.control;
}

TEST_F(TextFileSourceWindowTest, GroupRulesAndOtherSeparatorsComeBackWithTheirControls) {
  const std::string file = writeFile("fixed.txt", "abcdefghijk\r\n");
  useSource(storedText(file, 5, "1,2,3,4"));
  {
    app::TextFileSourceWindow window(app::labelDocument());
    EXPECT_TRUE(child<QLineEdit>(window, qb::app::data_source_window_text::分段符编辑框)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window, qb::app::data_source_window_text::读入按钮1)->isEnabled());
    EXPECT_FALSE(child<QPushButton>(window, qb::app::data_source_window_text::读入按钮2)->isEnabled());
    EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 0),
              (QStringList{u("1"), u("a"), u("bc"), u("def"), u("ghij"), u("k")}));
  }
  useSource(storedText(writeFile("semi.txt", "x;y\r\n"), 4, ";"));
  app::TextFileSourceWindow window(app::labelDocument());
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_text::其他单选框4)->isChecked());
  EXPECT_EQ(child<QLineEdit>(window, qb::app::data_source_window_text::分割符编辑框)->text(), u(";"));
  EXPECT_TRUE(child<QPushButton>(window, qb::app::data_source_window_text::读入按钮2)->isEnabled());
  EXPECT_FALSE(child<QPushButton>(window, qb::app::data_source_window_text::读入按钮1)->isEnabled());
  EXPECT_EQ(gridRow(window, qb::app::data_source_window_text::超级列表框1, 0),
            (QStringList{u("1"), u("x"), u("y")}));
}

TEST_F(TextFileSourceWindowTest, BrowsingReadsAtOnceUnlessTheNameHoldsADot) {
  useSource({});
  const std::string dotted = writeFile("a.b.txt", "1\r\n");
  const std::string plain = writeFile("ab.txt", "1\r\n2\r\n");
  app::TextFileSourceWindow window(app::labelDocument());
  dialogs_.answerFile(qb::platform::toQString(dotted));
  QTest::mouseClick(child<QPushButton>(window, qb::app::data_source_window_text::txt按钮1), Qt::LeftButton);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, u("文件名“a.b”含有符号字符，请更改名称后再连接！"));
  EXPECT_EQ(child<QTableWidget>(window, qb::app::data_source_window_text::超级列表框1)->rowCount(), 0);
  dialogs_.answerFile(qb::platform::toQString(plain));
  QTest::mouseDClick(child<QLineEdit>(window, qb::app::data_source_window_text::文件名编辑框),
                     Qt::LeftButton);
  EXPECT_EQ(child<QTableWidget>(window, qb::app::data_source_window_text::超级列表框1)->rowCount(), 2);
  EXPECT_EQ(dialogs_.files().size(), 2u);
  EXPECT_EQ(dialogs_.files()[1].title, u("请选择"));
}

// A path typed into the shown window and Enter: the file is read at once,
// as 读入 reads it; Enter does not reach the window's default button (the
// browse button, which would open the file chooser instead).
TEST_F(TextFileSourceWindowTest, EnterInTheFileBoxReadsTheTypedPath) {
  useSource({});
  const std::string typed = writeFile("typed.csv", "a,b\r\nc,d\r\ne,f\r\n");
  app::TextFileSourceWindow window(app::labelDocument());
  window.show();
  QApplication::processEvents();
  auto* box = child<QLineEdit>(window, qb::app::data_source_window_text::文件名编辑框);
  box->setFocus();
  QTest::keyClicks(box, qb::platform::toQString(typed));
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(dialogs_.files().empty());
  EXPECT_EQ(child<QTableWidget>(window, qb::app::data_source_window_text::超级列表框1)->rowCount(), 3);
  EXPECT_EQ(window.state().recordCount, 3);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(TextFileSourceWindowTest, AMissingFileIsReportedAndOkWithdrawsTheKind) {
  useSource(storedText(fixturePath("gone.txt"), 0, ""));
  const std::size_t stepsBefore = historySteps();
  app::TextFileSourceWindow window(app::labelDocument());
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, u("文件打开失败！请检查文件路径是否正确。"));
  window.confirm();
  EXPECT_EQ(storedDefinition().kind, 0);
  EXPECT_EQ(storedDefinition().textFile.path, fixturePath("gone.txt"));
  EXPECT_EQ(historySteps(), stepsBefore + 1);
}

// A file with a line over the bound is not listed, and the window says why.
TEST_F(TextFileSourceWindowTest, AFileWithALineOverTheBoundIsReported) {
  ASSERT_TRUE(qb::platform::settingsFile().writeString("Database", "TextLineLimit", "1"));
  useSource({});
  const std::string file = writeFile("wide.txt", "a\r\n" + std::string(1500, 'x') + "\r\n");
  app::TextFileSourceWindow window(app::labelDocument());
  dialogs_.answerFile(qb::platform::toQString(file));
  QTest::mouseClick(child<QPushButton>(window, qb::app::data_source_window_text::txt按钮1), Qt::LeftButton);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, u("文本文件“wide.txt”第 2 行超过 1 KB"));
  EXPECT_EQ(child<QTableWidget>(window, qb::app::data_source_window_text::超级列表框1)->rowCount(), 0);
  // OK reads it again, is refused again, and stores nothing.
  window.confirm();
  EXPECT_EQ(dialogs_.messages().size(), 2u);
  EXPECT_NE(window.result(), QDialog::Accepted);
  EXPECT_EQ(storedDefinition().kind, 0);
  qb::platform::settingsFile().writeString("Database", "TextLineLimit", "");
}

// A quote left open in a small file is no record swallowing the rest: the
// read says on which line the quote opened, lists nothing and counts no
// record; read one record a line, the quote is a character.
TEST_F(TextFileSourceWindowTest, AQuoteLeftOpenIsReportedNamingItsLine) {
  const std::string path = writeFile("open.csv", qb::apptest::gbkBytes("A01,苹果\r\nA02,\"梨\r\nA03,桃\r\n"));
  useSource({});
  app::TextFileSourceWindow window(app::labelDocument());
  readWithCommas(window, path);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text,
            u("文本文件“open.csv”第 2 行的引号到文件末尾也没有结束，文件没有读入"));
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 0 条记录"));
  EXPECT_EQ(child<QTableWidget>(window, qb::app::data_source_window_text::超级列表框1)->rowCount(), 0);
  QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_text::行单选框0), Qt::LeftButton);
  EXPECT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 3 条记录"));
}

// OK after a refused read stores nothing: the refusal is told again and
// the window stays until the user names a file that reads (another one, or
// the same one mended) or cancels.
TEST_F(TextFileSourceWindowTest, OkAfterARefusedReadKeepsTheWindowAndTheStoredSource) {
  const std::string good = writeFile("good.csv", qb::apptest::gbkBytes("a,b\r\nc,d\r\n"));
  const char* const open = "A01,苹果\r\nA02,\"梨\r\nA03,桃\r\n";
  const QString refusal = u("文本文件“open.csv”第 2 行的引号到文件末尾也没有结束，文件没有读入");
  for (const bool mended : {false, true}) {
    SCOPED_TRACE(mended ? "the same file mended" : "another file chosen");
    const std::string path = writeFile("open.csv", qb::apptest::gbkBytes(open));
    useSource(storedText(good, 3, ","));
    const doc::DataSourceDef before = storedDefinition();
    const std::size_t stepsBefore = historySteps();
    const std::size_t told = dialogs_.messages().size();
    app::TextFileSourceWindow window(app::labelDocument());
    readWithCommas(window, path);
    QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::确认), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages().size(), told + 2);
    EXPECT_EQ(dialogs_.messages()[told].text, refusal);
    EXPECT_EQ(dialogs_.messages()[told + 1].text, refusal);
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(storedDefinition(), before);
    EXPECT_EQ(historySteps(), stepsBefore);

    if (mended)
      writeFile("open.csv", qb::apptest::gbkBytes("A01,苹果\r\nA02,\"梨\"\r\nA03,桃\r\n"));
    else
      child<QLineEdit>(window, qb::app::data_source_window_text::文件名编辑框)
          ->setText(qb::platform::toQString(good));
    QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::确认), Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages().size(), told + 2);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(storedDefinition().textFile.path, mended ? path : good);
    EXPECT_EQ(storedDefinition().fieldNames, (std::vector<std::string>{gbk("字段 1"), gbk("字段 2")}));
    EXPECT_EQ(storedDefinition().recordCount, mended ? 3 : 2);
    EXPECT_EQ(historySteps(), stepsBefore + 1);
  }
}

TEST_F(TextFileSourceWindowTest, ADottedNameLeavesEverythingAsItWas) {
  const std::string dotted = writeFile("data.2024.txt", "1\r\n");
  useSource(storedText(dotted, 0, ""));
  app::TextFileSourceWindow window(app::labelDocument());
  window.confirm();
  EXPECT_EQ(storedDefinition(), storedText(dotted, 0, ""));
  EXPECT_FALSE(window.result() == QDialog::Accepted);
}

TEST_F(TextFileSourceWindowTest, TheWizardKeepsThePickersTheBindingsAndTheHistory) {
  useSource(storedText(writeFile("w.txt", "v\r\n"), 0, ""));
  qb::data::sourceWizardFlags().active = true;
  const std::size_t stepsBefore = historySteps();
  app::TextFileSourceWindow window(app::labelDocument());
  window.confirm();
  EXPECT_EQ(storedDefinition().kind, 1);
  EXPECT_EQ(storedDefinition().sampleValues, (std::vector<std::string>{"v"}));
  EXPECT_EQ(historySteps(), stepsBefore);
}

TEST_F(TextFileSourceWindowTest, TheCommandOpensTheWindowOfTheKindModally) {
  struct KindCase {
    int kind;
    const char* window;
  };
  const KindCase cases[] = {
      {1, "数据源窗口_文本文件(*.txt;*.csv)"},    {0, "数据源窗口_文本文件(*.txt;*.csv)"},
      {2, "数据源窗口_Excel 文件(*.xls;*.xlsx)"}, {3, "数据源窗口_Access 数据库(*.mdb;*.accdb)"},
      {6, "数据源窗口_EDB数据库(*.edb)"},         {7, "数据源窗口_DBF数据库(*.dbf)"},
  };
  for (const KindCase& c : cases) {
    useSource({});
    QString opened;
    QTimer::singleShot(0, [&opened] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = modal->objectName();
        static_cast<QDialog*>(modal)->reject();
      }
    });
    EXPECT_TRUE(qb::app::commands().run(app::Command::openDataSourceWindow, c.kind));
    EXPECT_EQ(opened, u(c.window)) << c.kind;
  }
}

TEST_F(TextFileSourceWindowTest, TheCommandOpensOnlyForADataSourceObject) {
  EXPECT_TRUE(qb::app::commands().has(app::Command::openDataSourceWindow));
  useSource({});
  qb::app::labelDocument().currentObject = 1;
  EXPECT_FALSE(app::openDataSourceWindow(app::labelDocument(), 1));
  qb::app::labelDocument().currentObject = 0;
  EXPECT_FALSE(app::openDataSourceWindow(app::labelDocument(), 1));
}

}  // namespace
