// The batch compilation window as a user reaches it: the designer started
// on a new label (or with a batch data file on its command line), the window
// opened from 工具 → 条码批量编制, its controls typed into and clicked, its
// file dialogs and the separator window answered, the files it writes read
// back.
#include "app/batch/batch_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/batch/batch_window_names.h"
#include "app/batch/batch_work.h"
#include "app/data_sources/import_settings_pickers_names.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "data/batch/batch_data_file.h"
#include "data/batch/batch_table_import.h"
#include "document/label_document.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "support/app_fixture.h"
#include "support/small_file_system.h"
#include "support/started_program.h"

namespace {

namespace fs = std::filesystem;
namespace names = qb::app::batch_window;
namespace pickers = qb::app::import_settings_pickers;
using qb::platform::gbk;
using Texts = QStringList;

QString u(const char* s) { return QString::fromUtf8(s); }

// Runs `open` and, once the modal window titled `title` shows, `body` on
// it; a window the body leaves open is closed with a failure.
bool onModal(const char* title, const std::function<void()>& open,
             const std::function<void(QDialog&)>& body) {
  bool shown = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || modal->windowTitle() != u(title)) return;
    poll.stop();
    shown = true;
    body(*modal);
    if (modal->isVisible()) {
      ADD_FAILURE() << title << " was left open";
      modal->done(QDialog::Rejected);
    }
  });
  poll.start();
  open();
  return shown;
}

template <typename T>
T* in(QWidget& window, qb::platform::ControlName name) {
  T* w = qb::platform::findControl<T>(window, name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

void click(QWidget& window, qb::platform::ControlName button) {
  QTest::mouseClick(in<QPushButton>(window, button), Qt::LeftButton);
}

void retype(QWidget& window, qb::platform::ControlName box, const QString& text) {
  QLineEdit* edit = in<QLineEdit>(window, box);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Moves the type list with the keyboard to the item of `type`.
void chooseType(QWidget& window, int type) {
  QComboBox* types = in<QComboBox>(window, names::类型组合框);
  types->setFocus();
  const int target = types->findData(type);
  ASSERT_GE(target, 0);
  while (types->currentIndex() < target) QTest::keyClick(types, Qt::Key_Down);
}

QTableView* view(QWidget& window) { return in<QTableView>(window, names::高级表格1); }

// A grid row as the view shows it: the check ("1"/"0"), then the texts.
Texts shownRow(QWidget& window, int record) {
  QAbstractItemModel* model = view(window)->model();
  Texts row{model->index(record - 1, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "1" : "0"};
  for (int c = 1; c < model->columnCount(); ++c) row << model->index(record - 1, c).data().toString();
  return row;
}

Texts shownHeader(QWidget& window) {
  QAbstractItemModel* model = view(window)->model();
  Texts header;
  for (int c = 0; c < model->columnCount(); ++c) header << model->headerData(c, Qt::Horizontal).toString();
  return header;
}

int shownRecords(QWidget& window) { return view(window)->model()->rowCount(); }

// A click on the middle of a cell of the view (row from 1, as the grid counts).
void clickCell(QWidget& window, int record, int column) {
  QTableView* grid = view(window);
  const QRect cell = grid->visualRect(grid->model()->index(record - 1, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Types into a cell as a user does: a click on it, the keys (the first
// starts the editor), Enter.
void typeIntoCell(QWidget& window, int record, int column, const QString& text) {
  clickCell(window, record, column);
  QTest::keyClicks(view(window), text.left(1));
  QWidget* editor = view(window)->indexWidget(view(window)->model()->index(record - 1, column));
  ASSERT_NE(editor, nullptr) << "no cell editor";
  QTest::keyClicks(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  // The view takes the edit from the event loop.
  QApplication::processEvents();
}

// Answers the separator window with a radio (and the other separator's text).
void answerSeparator(QDialog& dialog, qb::platform::ControlName radio, const char* other = "") {
  QTest::mouseClick(in<QRadioButton>(dialog, radio), Qt::LeftButton);
  // Typed through the input method: QTest types ASCII keys only.
  if (*other) in<QLineEdit>(dialog, pickers::分割符编辑框)->insert(u(other));
  click(dialog, pickers::确认);
}

std::string modelPath(const fs::path& path) { return qb::platform::fromNativePath(path); }

class BatchWindowTest : public qb::apptest::StartedProgramTest {
 protected:
  // Opens the window from the 工具 menu and runs `body` in it.
  void inBatchWindow(const std::function<void(QDialog&)>& body) {
    QAction* entry = window().menuAction(u("条码批量编制"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_TRUE(onModal(
        "条码批量编制:", [entry] { entry->trigger(); }, body))
        << "the window did not open";
  }
  QStringList messages() const {
    QStringList texts;
    for (const QString& text : program->dialogs().messageTexts()) texts << text;
    return texts;
  }
  QString lastMessage() const { return messages().isEmpty() ? QString() : messages().back(); }
  fs::path file(const char* name) const { return program->home() / name; }
};

TEST_F(BatchWindowTest, GeneratesEditsSavesOpensAndExportsAList) {
  const fs::path saved = file("list.xdb");
  const fs::path again = file("again.xdb");
  const fs::path text = file("list.txt");
  inBatchWindow([&](QDialog& w) {
    EXPECT_EQ(shownRecords(w), 0);
    EXPECT_EQ(shownHeader(w), (Texts{u("启用"), u("数量"), u("字段1")}));
    // It opens within a screen of 1024 x 768 and can be made smaller still.
    EXPECT_LE(w.width(), 1024);
    EXPECT_LE(w.height(), 740);
    EXPECT_LE(w.minimumSizeHint().width(), 1000);
    EXPECT_LE(w.minimumSizeHint().height(), 700);
    chooseType(w, 24);
    EXPECT_FALSE(in<QCheckBox>(w, names::启用自校验选择框)->isEnabled());
    EXPECT_TRUE(in<QCheckBox>(w, names::启用自校验选择框)->isChecked());
    QTest::keyClicks(in<QLineEdit>(w, names::条码数字), u("69020000009 8x"));  // the box takes digits only
    EXPECT_EQ(in<QLineEdit>(w, names::条码数字)->text(), u("690200000098"));
    EXPECT_EQ(in<QLineEdit>(w, names::条码校验码)->text(), u("8"));
    retype(w, names::数量编辑框, u("3"));
    click(w, names::生成按钮);
    EXPECT_EQ(lastMessage(), u("生成完毕！"));
    EXPECT_EQ(in<QLabel>(w, names::数量行标签)->text(), u("共计: 3 行"));
    ASSERT_EQ(shownRecords(w), 3);
    EXPECT_EQ(shownRow(w, 1), (Texts{"1", "1", "6902000000988"}));
    EXPECT_EQ(shownRow(w, 3), (Texts{"1", "1", "6902000001008"}));

    // Row 2 disabled from the keyboard, row 3 copied twice, row 1 retyped.
    clickCell(w, 2, 0);
    QTest::keyClick(view(w), Qt::Key_Space);
    typeIntoCell(w, 3, 1, u("2"));
    typeIntoCell(w, 1, 2, u("A1"));
    EXPECT_EQ(shownRow(w, 1), (Texts{"1", "1", "A1"}));
    EXPECT_EQ(shownRow(w, 2), (Texts{"0", "1", "6902000000995"}));
    EXPECT_EQ(shownRow(w, 3), (Texts{"1", "2", "6902000001008"}));

    program->dialogs().answerFile(QString::fromStdString(saved.string()));
    click(w, names::保存按钮);
    EXPECT_EQ(lastMessage(), u("编制数据保存成功！"));
    click(w, names::清空按钮);
    EXPECT_EQ(shownRecords(w), 0);
    program->dialogs().answerFile(QString::fromStdString(saved.string()));
    click(w, names::打开按钮);
    EXPECT_EQ(shownRow(w, 2), (Texts{"0", "1", "6902000000995"}));
    EXPECT_EQ(in<QLabel>(w, names::数量行标签)->text(), u("共计: 3 行"));
    program->dialogs().answerFile(QString::fromStdString(again.string()));
    click(w, names::保存按钮);

    // The text export: the disabled row left out, row 3 twice, no line break at the end.
    program->dialogs().answerFile(QString::fromStdString(text.string()));
    program->dialogs().answerMessage(qb::platform::MessageAnswer::No);
    EXPECT_TRUE(onModal(
        "导出文本设置:", [&] { click(w, names::导出按钮); },
        [](QDialog& d) { answerSeparator(d, pickers::逗号单选框3); }));
    EXPECT_EQ(lastMessage(), u("导出成功！是否把该文件作为数据源使用？"));
    click(w, names::超级按钮4);
  });
  EXPECT_EQ(qb::apptest::readFile(again), qb::apptest::readFile(saved));
  EXPECT_EQ(qb::apptest::readFile(text), "A1\r\n6902000001008\r\n6902000001008");
  EXPECT_EQ(qb::platform::readWholeFile(saved).value_or(""),
            qb::data::writeBatchData(*qb::data::readBatchData(qb::apptest::readFile(saved))));
}

// Excel 97-2003 (the program's own BIFF8 writer) and Excel 2007 (libxlsxwriter):
// each read back by the workbook readers (FreeXL, libzip and expat).
TEST_F(BatchWindowTest, AWorkbookExportKeptAsDataSourceClosesTheWindowAndIsOneUndoStep) {
  for (const char* name : {"list.xls", "list.xlsx"}) {
    SCOPED_TRACE(name);
    const fs::path workbook = file(name);
    const int steps = qb::app::undoHistory().count();
    inBatchWindow([&](QDialog& w) {
      QTest::keyClicks(in<QLineEdit>(w, names::条码数字), u("0098"));
      click(w, names::生成按钮);
      program->dialogs().answerFile(QString::fromStdString(workbook.string()));
      program->dialogs().answerMessage(qb::platform::MessageAnswer::Yes);
      click(w, names::导出按钮);
      EXPECT_FALSE(w.isVisible()) << "a kept export closes the window";
    });
    qb::data::BatchGrid read;
    ASSERT_EQ(
        qb::data::importBatchSheet(modelPath(workbook), qb::data::storedBatchHeaderWords(), read).result,
        qb::data::BatchImportResult::Read);
    ASSERT_EQ(read.recordCount(), 10);
    EXPECT_EQ(read.text(1, 2), "0098");
    EXPECT_EQ(read.text(10, 2), "0107");
    const qb::document::LabelDocument& label = qb::app::labelDocument();
    ASSERT_FALSE(label.objectList.empty());
    const qb::document::DataSourceDef& source = label.objectList.back().object.dataSource();
    EXPECT_EQ(source.kind, 2);
    EXPECT_EQ(source.excel.path, modelPath(workbook));
    EXPECT_EQ(source.recordCount, 10);
    EXPECT_EQ(qb::app::undoHistory().count(), steps + 1);
  }
}

TEST_F(BatchWindowTest, ImportsATextFileAndRefusesWhatCannotBeRead) {
  const fs::path csv = file("goods.CSV");
  std::ofstream(csv, std::ios::binary) << gbk("code;名称\r\n1;条码纸\r\n2;碳带\r\n");
  std::ofstream(file("broken.mdb"), std::ios::binary) << "Standard Jet DB, but not really";
  inBatchWindow([&](QDialog& w) {
    program->dialogs().answerFile(QString::fromStdString(csv.string()));
    EXPECT_TRUE(onModal(
        "导入文本设置:", [&] { click(w, names::导入按钮); },
        [](QDialog& d) { answerSeparator(d, pickers::其他单选框4, "；"); }));
    EXPECT_EQ(lastMessage(), u("导入成功！"));
    EXPECT_EQ(in<QLabel>(w, names::数量行标签)->text(), u("共计: 3 行"));
    EXPECT_EQ(shownHeader(w), (Texts{u("启用"), u("数量"), u("字段1"), u("字段2")}));
    EXPECT_EQ(shownRow(w, 2), (Texts{"1", "1", "1", u("条码纸")}));

    // A cancelled password box ends the Access import: nothing is opened
    // with an old password, nothing is said.
    const int said = messages().size();
    program->dialogs().answerFile(QString::fromStdString(file("broken.mdb").string()));
    program->dialogs().cancelInput();
    click(w, names::导入按钮);
    EXPECT_EQ(messages().size(), said);
    program->dialogs().answerFile(QString::fromStdString(file("broken.mdb").string()));
    program->dialogs().answerInput(u("pw"));
    click(w, names::导入按钮);
    EXPECT_EQ(lastMessage(), u("Access 库打开失败！"));
    program->dialogs().answerFile(QString::fromStdString(file("broken.mdb").string()));
    click(w, names::打开按钮);
    EXPECT_EQ(lastMessage(),
              u("打开文件“") + QString::fromStdString(file("broken.mdb").string()) + u("”失败！"));
    EXPECT_EQ(shownRecords(w), 3) << "what did not read leaves the grid";
    click(w, names::超级按钮4);
  });
}

TEST_F(BatchWindowTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
  qb::test::SmallFileSystem disk(256 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  const fs::path saved = disk.root() / "list.xdb";
  std::ofstream(saved, std::ios::binary) << "the old list";
  ASSERT_TRUE(disk.fillLeaving(4096));
  inBatchWindow([&](QDialog& w) {
    QTest::keyClicks(in<QLineEdit>(w, names::条码数字), u("1"));
    retype(w, names::数量编辑框, u("20000"));
    click(w, names::生成按钮);
    program->dialogs().answerFile(QString::fromStdString(saved.string()));
    click(w, names::保存按钮);
    EXPECT_EQ(lastMessage(), u("文件“") + QString::fromStdString(saved.string()) + u("”写入失败！"));
    click(w, names::超级按钮4);
  });
  EXPECT_EQ(qb::apptest::readFile(saved), "the old list");
}

// A machine may make even the window's largest list (1,000,000 rows) in
// less than the time after which the progress window shows: here that time
// is none, so that the window shows at the generation's first report
// however fast the machine, and the check runs in the events the
// generation lets through right after.
TEST_F(BatchWindowTest, ALongGenerationShowsProgressRefusesToCloseAndCancels) {
  inBatchWindow([&](QDialog& w) {
    QTest::keyClicks(in<QLineEdit>(w, names::条码数字), u("1"));
    click(w, names::生成按钮);
    ASSERT_EQ(shownRecords(w), 10);
    retype(w, names::数量编辑框, u("1000000"));
    dynamic_cast<qb::app::BatchWindow&>(w).setProgressAfter(std::chrono::milliseconds(0));
    bool closeRefused = false;
    bool cancelled = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* progress = w.findChild<QProgressDialog*>(qb::platform::window::kBatchProgressWindow.text());
      if (!progress || !progress->isVisible()) return;
      poll.stop();
      closeRefused = !w.close() && w.isVisible();
      click(w, names::超级按钮4);
      closeRefused = closeRefused && w.isVisible();
      QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
      cancelled = true;
    });
    poll.start();
    const int said = messages().size();
    click(w, names::生成按钮);
    EXPECT_TRUE(cancelled) << "no progress window showed";
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(messages().size(), said) << "a cancelled generation reports nothing";
    EXPECT_EQ(shownRecords(w), 10) << "a cancelled generation leaves the grid";
    click(w, names::超级按钮4);
  });
}

TEST_F(BatchWindowTest, RowAndColumnButtonsWorkAtTheCursor) {
  inBatchWindow([&](QDialog& w) {
    QTest::keyClicks(in<QLineEdit>(w, names::条码数字), u("1"));
    retype(w, names::数量编辑框, u("5"));
    click(w, names::生成按钮);
    clickCell(w, 3, 2);
    click(w, names::加行按钮);
    ASSERT_EQ(shownRecords(w), 6);
    EXPECT_EQ(shownRow(w, 4), (Texts{"1", "1", ""}));
    EXPECT_EQ(shownRow(w, 5), (Texts{"1", "1", "4"}));
    clickCell(w, 1, 2);
    click(w, names::加列按钮);
    EXPECT_EQ(shownHeader(w), (Texts{u("启用"), u("数量"), u("字段1"), u("字段2")}));
    EXPECT_EQ(view(w)->columnWidth(1), 48);
    EXPECT_EQ(view(w)->columnWidth(3), 165);
    clickCell(w, 1, 1);
    click(w, names::删除列按钮);
    EXPECT_EQ(shownHeader(w).size(), 4) << "数量 is never deleted";
    clickCell(w, 1, 3);
    click(w, names::删除列按钮);
    EXPECT_EQ(shownHeader(w).size(), 3);
    clickCell(w, 1, 2);
    click(w, names::删除行按钮);
    EXPECT_EQ(shownRow(w, 1), (Texts{"1", "1", "2"}));

    // The right button's menu on the grid: 反选 turns every check over.
    clickCell(w, 2, 0);
    QTest::keyClick(view(w), Qt::Key_Space);
    const QPoint at = view(w)->visualRect(view(w)->model()->index(0, 2)).center();
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, view(w)->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view(w)->viewport(), &press);
    auto* menu = in<QMenu>(w, names::右键);
    ASSERT_TRUE(menu->isVisible());
    QAction* invert = menu->actions().at(1);
    EXPECT_EQ(invert->text(), u("反选"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(invert).center());
    Texts checks;
    for (int r = 1; r <= shownRecords(w); ++r) checks << shownRow(w, r).front();
    EXPECT_EQ(checks, (Texts{"0", "1", "0", "0", "0"}));
    click(w, names::超级按钮4);
  });
}

// The check digit shown beside the start value, as the generation will
// append it: the whole value of head, start and tail where the symbology
// checks it, only the digits where the ends are start and stop characters
// (Codabar), nothing while the self-check box is cleared.
TEST_F(BatchWindowTest, TheCheckDigitBoxShowsTheCheckOfTheTypedStart) {
  struct Case {
    int type;
    bool tick;  // tick 自校验 when the type leaves it free
    const char* head;
    const char* start;
    const char* check;
  };
  const Case cases[] = {
      {23, false, "", "1234567", "0"},      // EAN-8
      {25, false, "", "03600029145", "2"},  // UPC-A
      {13, true, "", "CODE39", "W"},        // Code 39, mod 43
      {13, false, "", "CODE39", ""},        // not ticked: no check digit
      {13, true, "CO", "DE39", "W"},        // the head is part of the checked value
      {10, true, "", "1234567", "0"},       // Interleaved 2 of 5, odd length
      {10, true, "", "123456", "5"},        // even length: checked as "0123456"
      {22, true, "", "1234", "8"},          // Codabar: MOD 10 of the digits, not of the ends A…A
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " start " << c.start);
    inBatchWindow([&](QDialog& w) {
      chooseType(w, c.type);
      QCheckBox* self = in<QCheckBox>(w, names::启用自校验选择框);
      if (self->isEnabled() && self->isChecked() != c.tick) QTest::mouseClick(self, Qt::LeftButton);
      if (*c.head) retype(w, names::首部文字框, u(c.head));
      retype(w, names::条码数字, u(c.start));
      EXPECT_EQ(in<QLineEdit>(w, names::条码校验码)->text(), u(c.check));
      click(w, names::超级按钮4);
    });
  }
}

// The hint under the type list follows the chosen type: its own text, an
// opening some types share (Code 128) or a common ending (the full-ASCII
// forms), and the general hint for a type without one.
TEST_F(BatchWindowTest, TheHintFollowsTheChosenType) {
  struct HintCase {
    int type;
    const char* begins;
    const char* ends;
  };
  // In the order of the type list: the list is walked down to each.
  const HintCase cases[] = {
      {24, "    EAN-13国际商品条码。是当今世界上使用最广的商品条码。共 13 位数字组成",
       "已成为电子数据交换（EDI）的基础。"},
      {26,
       "    UPC-E国际商品条码。是当今世界上使用最广的商品条码。由首位<系统字符>“0 or 1”再加上 7 位数字组成",
       "根据前 6 位数字计算得出。"},
      {15, "    1981年，由COMPUTER IDENTICS公司开发的",
       "数据。\n起始字符A的情况 ＝ 接在后面的字符表示128字符。 "},
      {17, "    1981年，由COMPUTER IDENTICS公司开发的",
       "数据。\n起始字符C的情况 ＝ 接在后面的字符表示2位数。 "},
      {43, "    请参阅相关资料文献！", "    请参阅相关资料文献！"},
      {14, "    39码的全ASCII形式。使用2个字符可以将128个ASCII全部字符集进行编码", "字母的一个构成。"},
      {20, "    它是一种脉冲宽度调制、无自检状态的代码",
       "(0123456789)每个字符由 8 个元素组成： 四个条形和四个空白。"},
  };
  inBatchWindow([&](QDialog& w) {
    for (const HintCase& c : cases) {
      SCOPED_TRACE(c.type);
      chooseType(w, c.type);
      const QString hint = in<QPlainTextEdit>(w, names::编辑框1)->toPlainText();
      EXPECT_TRUE(hint.startsWith(u("提示：\n") + u(c.begins))) << hint.toStdString();
      EXPECT_TRUE(hint.endsWith(u(c.ends))) << hint.toStdString();
    }
    click(w, names::超级按钮4);
  });
}

class BatchFileOnCommandLineTest : public ::testing::Test {};

TEST_F(BatchFileOnCommandLineTest, ABatchDataFileOnTheCommandLineOpensTheWindowWithItsList) {
  qb::data::BatchGrid grid;
  grid.setRowCount(3);
  grid.setText(1, 2, gbk("条码纸"));
  grid.setEnabled(2, false);
  const fs::path folder = fs::temp_directory_path() / ("qb-batch-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path list = folder / "标签 list.xdb";
  ASSERT_TRUE(qb::platform::writeWholeFile(list, qb::data::writeBatchData(grid)));
  Texts first;
  Texts second;
  QString count;
  std::unique_ptr<qb::apptest::StartedProgram> program;
  const bool shown = onModal(
      "条码批量编制:",
      [&] {
        program = qb::apptest::startedProgram({{modelPath(list)}, {}});
      },
      [&](QDialog& w) {
        first = shownRow(w, 1);
        second = shownRow(w, 2);
        count = in<QLabel>(w, names::数量行标签)->text();
        click(w, names::超级按钮4);
      });
  EXPECT_TRUE(shown);
  EXPECT_EQ(first, (Texts{"1", "1", u("条码纸")}));
  EXPECT_EQ(second, (Texts{"0", "1", ""}));
  EXPECT_EQ(count, u("共计: 2 行"));
  ASSERT_TRUE(program && program->running());
  EXPECT_TRUE(qb::app::labelDocument().documentOpen) << "the start-up makes a label from the defaults";
  program.reset();
  fs::remove_all(folder);
}

}  // namespace
