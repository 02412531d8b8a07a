// The print-time windows offscreen: their controls and texts, what their
// buttons and keys do, and the print menu that opens the page-range window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/print_windows/barcode_check_prompt.h"
#include "app/print_windows/barcode_check_prompt_names.h"
#include "app/print_windows/input_print_window.h"
#include "app/print_windows/input_print_window_names.h"
#include "app/print_windows/page_range_window.h"
#include "app/print_windows/page_range_window_names.h"
#include "app/print_windows/print_progress_window.h"
#include "app/print_windows/print_progress_window_names.h"
#include "app/print_windows/print_service.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "document/content_modes.h"
#include "platform/ini.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"

namespace qb::app {
namespace {

// Decodes UTF-8 bytes, so the Chinese captions expected below compare as the characters they
// spell.
QString u(const char* s) { return QString::fromUtf8(s); }

// A missing control is recorded with EXPECT because gtest's ASSERT macros need a function
// returning void. The null pointer still goes back to the caller, and most callers use it at once,
// so a renamed control shows first as this failure with its name.
template <typename W>
W* child(QWidget& window, platform::ControlName name) {
  W* widget = platform::findControl<W>(window, name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

using qb::apptest::screenshot;

// sendEvent delivers before it returns, so a test can check the effect on the next line. It also
// leaves ownership of the event with the caller, which is why a stack object will do; postEvent
// would need one on the heap. The widget gets the key directly, whether or not it has the focus.
void pressEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// Each test gets its own scripted dialogs, so a message box is recorded as text to be counted and
// a count starts from zero in every test.
class PrintWindowsTest : public apptest::FrameTest {
 protected:
  // gtest runs this after a failed ASSERT or a skip too, so a printer chosen by one test cannot
  // carry over into the next.
  void TearDown() override {
    setFramePrinter({});
    FrameTest::TearDown();
  }
  platform::ScriptedDialogs dialogs;
  // Declared after the dialogs it refers to: members are destroyed in reverse order, so the scope
  // ends while they still exist.
  platform::DialogsScope scope{dialogs};
};

// Takes the place of a real print job and keeps what the window hands over. The count of calls
// shows a refused list, which leaves the earlier pages in place.
class RecordedRun : public print::PageRangeRun {
 public:
  // The upper bound for typed pages: with 4 pages "1，3-4" fits and "2-9" does not.
  int pageCount() override { return 4; }
  int previewPage() const override { return 0; }
  void print(std::vector<int> list, bool filterPages) override {
    ++prints;
    pages = list;
    filtered = filterPages;
  }
  int prints = 0;
  std::vector<int> pages;
  bool filtered = false;
};

TEST_F(PrintWindowsTest, PageRangeWindowTypesPagesOnlyForItsRangeChoice) {
  RecordedRun run;
  PageRangeWindow window(run);
  EXPECT_EQ(window.windowTitle(), u("打印页码设置"));
  struct Caption {
    platform::ControlName name;
    const char* text;
  };
  for (const Caption& c : {Caption{app::page_range_window::单选框1, "全部(&A)"},
                           Caption{app::page_range_window::单选框2, "当前页(&U)"},
                           Caption{app::page_range_window::单选框3, "页码范围(&G):"}})
    EXPECT_EQ(child<QRadioButton>(window, c.name)->text(), u(c.text));
  EXPECT_EQ(child<QPushButton>(window, app::page_range_window::确认)->text(), u("确定(&O)"));
  EXPECT_EQ(child<QPushButton>(window, app::page_range_window::取消)->text(), u("取消(&C)"));
  EXPECT_EQ(window.findChild<QGroupBox*>()->title(), u("页码范围:"));
  // Until the range choice is picked the box is disabled and painted grey; the same pointer is
  // checked again after the click, when it must be enabled and white.
  auto* pages = child<QLineEdit>(window, app::page_range_window::编辑框1);
  EXPECT_FALSE(pages->isEnabled());
  EXPECT_EQ(pages->palette().color(QPalette::Base), QColor(0xEC, 0xEC, 0xEC));
  screenshot(window, "page_range_window");

  child<QRadioButton>(window, app::page_range_window::单选框3)->click();
  EXPECT_TRUE(pages->isEnabled());
  EXPECT_EQ(pages->palette().color(QPalette::Base), QColor(Qt::white));
  // The separator is the full-width comma a Chinese input method types. The list expands to 1, 3
  // and 4.
  pages->setText(u("1，3-4"));
  child<QPushButton>(window, app::page_range_window::确认)->click();
  EXPECT_EQ(run.prints, 1);
  EXPECT_EQ(run.pages, (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(run.filtered);
  EXPECT_EQ(window.result(), QDialog::Accepted);

  // A second window is needed because the first was already accepted. Both share one run, so a
  // count still at 1 proves that the second printed nothing.
  PageRangeWindow refused(run);
  child<QRadioButton>(refused, app::page_range_window::单选框3)->click();
  child<QLineEdit>(refused, app::page_range_window::编辑框1)->setText(u("2-9"));
  child<QPushButton>(refused, app::page_range_window::确认)->click();
  EXPECT_EQ(run.prints, 1);
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("页码范围无效！"));
}

TEST_F(PrintWindowsTest, ProgressWindowStopsTheJobCoversTheDesignAndRefusesToClose) {
  MainWindow main;
  // The global pointer refers to a local object, so it is set back to null at the end of the test,
  // before that object is destroyed.
  setMainWindow(&main);
  auto* cover = main.control<QLabel>(qb::app::main_window::禁止编辑透明标签);
  ASSERT_NE(cover, nullptr);
  PrintProgressWindows windows(&main);
  windows.progress().open();
  // The window belongs to the PrintProgressWindows object. After progress().close() its window()
  // is null, so this pointer must not be used past that call.
  PrintProgressWindow* window = windows.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(cover->isHidden());
  EXPECT_EQ(window->windowTitle(), u("正在进行打印,请稍后......"));
  EXPECT_EQ(child<QPushButton>(*window, app::print_progress_window::终止打印按钮)->text(), u("终止打印(&P)"));
  windows.progress().showPage(7);
  EXPECT_EQ(child<QLabel>(*window, app::print_progress_window::页号标签)->text(), u("7"));
  EXPECT_EQ(child<QLabel>(*window, app::print_progress_window::份数标签)->text(), u("1"));
  screenshot(*window, "print_progress_window");

  // A plain close request is ignored: the window stays and no stop is requested. The button asks
  // for the stop, and the job's own close() takes the window away and hides the cover again.
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(windows.progress().stopRequested());
  child<QPushButton>(*window, app::print_progress_window::终止打印按钮)->click();
  EXPECT_TRUE(windows.progress().stopRequested());
  windows.progress().close();
  EXPECT_EQ(windows.window(), nullptr);
  EXPECT_TRUE(cover->isHidden());
  setMainWindow(nullptr);
}

// Builds a text, a barcode and a text, each asking for its content at print time with "v" as the
// default. Only the first has a length limit, 4; the others have 0 and accept the 13 digits and
// the web address typed later.
document::LabelDocument threeTypedObjects() {
  document::LabelDocument doc;
  const char* prompts[] = {"品名:", "条码:", "网址:"};
  for (int i = 0; i < 3; ++i) {
    document::LayerEntry entry;
    auto& object = entry.object;
    // The kind must be set first, since recordIf below picks the record that matches it.
    object.setKind(i == 1 ? document::ObjectType::Barcode : document::ObjectType::Text);
    const document::InputPromptSettings prompt{platform::gbk(prompts[i]), i == 0 ? 4 : 0, "v"};
    if (auto* text = object.recordIf<document::ObjectType::Text>()) {
      text->contentMode = static_cast<int>(document::TextContentMode::InputAtPrint);
      text->inputPrompt = prompt;
    }
    if (auto* code = object.recordIf<document::ObjectType::Barcode>()) {
      code->contentMode = static_cast<int>(document::BarcodeContentMode::InputAtPrint);
      code->inputPrompt = prompt;
    }
    doc.objectList.push_back(entry);
  }
  return doc;
}

TEST_F(PrintWindowsTest, InputWindowStacksOnePromptPerObjectAndPrintsFromTheLastBox) {
  document::LabelDocument doc = threeTypedObjects();
  print::InputPrintState state;
  // The window writes typed values into the document and its choices into the state, so both are
  // declared before it and outlive it.
  InputPrintWindow window(doc, print::collectInputObjects(doc), state);
  EXPECT_EQ(window.windowTitle(), u("输入打印"));
  struct Caption {
    platform::ControlName name;
    const char* text;
  };
  for (const Caption& c : {Caption{app::input_print_window::打印按钮1, "打印(&P)"},
                           Caption{app::input_print_window::结束按钮1, "结束(&C)"},
                           Caption{app::input_print_window::帮助按钮1, "帮助(&H)"}})
    EXPECT_EQ(child<QPushButton>(window, c.name)->text(), u(c.text));
  // Only the presence of these three is checked, by the expectation inside the lookup.
  for (platform::ControlName name : {app::input_print_window::打印按钮, app::input_print_window::取消按钮,
                                     app::input_print_window::帮助按钮})
    child<QPushButton>(window, name);
  for (const Caption& c : {Caption{app::input_print_window::输入后回车打印, "输入内容回车打印"},
                           Caption{app::input_print_window::打印后继续显示选择框, "打印后继续显示"},
                           Caption{app::input_print_window::打印后清除变量选择框, "打印后清除输入"}})
    EXPECT_EQ(child<QCheckBox>(window, c.name)->text(), u(c.text));
  EXPECT_EQ(child<QLabel>(window, app::input_print_window::数量标签)->text(), u("复制次数:"));
  EXPECT_EQ(child<QGroupBox>(window, app::input_print_window::分组框1)->title(), u("打印数据:"));

  // The rows' labels share one control name, so they are fetched as a list rather than by a single
  // lookup.
  const QList<QLabel*> labels = window.findChildren<QLabel*>(app::input_print_window::提示说明标签.text());
  const std::vector<QLineEdit*>& boxes = window.inputBoxes();
  // Asserted rather than expected, because the loop below indexes both lists up to 2.
  ASSERT_EQ(labels.size(), 3);
  ASSERT_EQ(boxes.size(), 3u);
  const char* prompts[] = {"品名:", "条码:", "网址:"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(labels[i]->text(), u(prompts[i]));
    EXPECT_EQ(labels[i]->y() - labels[0]->y(), i * (labels[0]->height() + 10));
    EXPECT_EQ(boxes[static_cast<size_t>(i)]->y() - boxes[0]->y(), i * (boxes[0]->height() + 10));
    EXPECT_EQ(boxes[static_cast<size_t>(i)]->text(), u("v"));
  }
  // Everything below the prompts moved down by the two further rows.
  const int d = 2 * (labels[0]->height() + 10);
  EXPECT_GT(child<QPushButton>(window, app::input_print_window::打印按钮1)->y(),
            boxes[2]->geometry().bottom());
  // The base heights are those for one prompt row. If a label were 20 high, d would be 2 * 30 =
  // 60, giving a box of 122 and a window of 240.
  EXPECT_EQ(child<QGroupBox>(window, app::input_print_window::分组框1)->height(), 62 + d);
  EXPECT_EQ(window.height(), 180 + d);
  screenshot(window, "input_print_window");

  // The first object takes at most 4 bytes: two Chinese characters.
  boxes[0]->setText(u("品名"));
  // insert() edits at the cursor as typing does. The two characters already take 2 + 2 bytes in
  // GBK, so a third would make 6 and is dropped.
  boxes[0]->insert(u("多"));
  EXPECT_EQ(boxes[0]->text(), u("品名"));

  child<QCheckBox>(window, app::input_print_window::打印后继续显示选择框)->setChecked(true);
  pressEnter(boxes[0]);
  // The window's own focus widget is asked for, which does not depend on the window being the
  // active one.
  EXPECT_EQ(window.focusWidget(), boxes[1]);
  // Unticked, Enter in the last box leads to the print button.
  child<QCheckBox>(window, app::input_print_window::输入后回车打印)->setChecked(false);
  pressEnter(boxes[2]);
  EXPECT_EQ(window.focusWidget(), child<QPushButton>(window, app::input_print_window::打印按钮1));
  EXPECT_FALSE(window.printed());
  child<QCheckBox>(window, app::input_print_window::输入后回车打印)->setChecked(true);
  boxes[1]->setText(u("6901234567892"));
  pressEnter(boxes[2]);
  EXPECT_TRUE(window.printed());
  // The document keeps typed text in GBK, so the expected value is converted before comparing.
  EXPECT_EQ(doc.objectList[0].object.text().inputPrompt.typedValue, platform::gbk("品名"));
  EXPECT_EQ(doc.objectList[1].object.barcode().inputPrompt.typedValue, "6901234567892");
  EXPECT_TRUE(state.repeat);
}

TEST_F(PrintWindowsTest, EnterOnThePrintButtonPrints) {
  document::LabelDocument doc = threeTypedObjects();
  print::InputPrintState state;
  InputPrintWindow window(doc, print::collectInputObjects(doc), state);
  window.inputBoxes()[2]->setText(u("https://quilbar.example"));
  pressEnter(child<QPushButton>(window, app::input_print_window::打印按钮1));
  EXPECT_TRUE(window.printed());
  EXPECT_EQ(doc.objectList[2].object.text().inputPrompt.typedValue, "https://quilbar.example");
  // Nobody ticked the box for showing the window again, so the state must not ask for another
  // round.
  EXPECT_FALSE(state.repeat);
}

TEST_F(PrintWindowsTest, InputWindowEndsByItsButtonOrCloseBox) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    document::LabelDocument doc = threeTypedObjects();
    print::InputPrintState state;
    InputPrintWindow window(doc, print::collectInputObjects(doc), state);
    window.show();
    if (closeBox) {
      window.close();
    } else {
      child<QPushButton>(window, app::input_print_window::结束按钮1)->click();
    }
    EXPECT_FALSE(window.printed());
    EXPECT_TRUE(state.cancelled);
    // The boxes showed the default "v", yet an ended window leaves the document's typed value
    // empty.
    EXPECT_EQ(doc.objectList[0].object.text().inputPrompt.typedValue, "");
  }
}

// Kind 0 offers fix, skip and end; kind 1 offers only skip and end, through a second pair of
// buttons. The tick box sits at a different x for each kind.
TEST_F(PrintWindowsTest, BarcodeCheckPromptOffersFixOnlyForAWrongCheckDigit) {
  struct Row {
    int kind;
    std::vector<platform::ControlName> shown, hidden;
    int silentLeft;
  };
  const Row rows[] = {{0,
                       {app::barcode_check_prompt::修正按钮, app::barcode_check_prompt::跳过按钮,
                        app::barcode_check_prompt::结束打印按钮},
                       {app::barcode_check_prompt::跳过按钮1, app::barcode_check_prompt::结束打印按钮1},
                       16},
                      {1,
                       {app::barcode_check_prompt::跳过按钮1, app::barcode_check_prompt::结束打印按钮1},
                       {app::barcode_check_prompt::修正按钮, app::barcode_check_prompt::跳过按钮,
                        app::barcode_check_prompt::结束打印按钮},
                       353}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    barcode::BarcodeCheckResult result;
    result.kind = row.kind;
    result.question = platform::gbk("条码“6901234567890”校验码不正确，应该等于2，请问是否修正？");
    BarcodeCheckPrompt prompt(result);
    // isVisible() is true for a child only once its window is shown, so this comes before the
    // button checks.
    prompt.show();
    EXPECT_EQ(prompt.windowTitle(), u("Quilbar"));
    EXPECT_EQ(child<QLabel>(prompt, app::barcode_check_prompt::标签1)->text(),
              platform::toQString(result.question));
    for (platform::ControlName name : row.shown)
      EXPECT_TRUE(child<QPushButton>(prompt, name)->isVisible()) << name;
    for (platform::ControlName name : row.hidden)
      EXPECT_FALSE(child<QPushButton>(prompt, name)->isVisible()) << name;
    auto* silent = child<QCheckBox>(prompt, app::barcode_check_prompt::静默选择框);
    EXPECT_EQ(silent->text(), u("不再提示"));
    EXPECT_EQ(silent->x(), row.silentLeft);
    screenshot(prompt, row.kind == 0 ? "barcode_check_fix" : "barcode_check_format");
    // The close box gives no answer, so the prompt stays until a button is pressed.
    prompt.close();
    EXPECT_TRUE(prompt.isVisible());
    // Ticked before the click, because the reply is complete once the button has closed the
    // prompt.
    silent->setChecked(true);
    child<QPushButton>(
        prompt, row.kind == 0 ? app::barcode_check_prompt::跳过按钮 : app::barcode_check_prompt::跳过按钮1)
        ->click();
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(prompt.reply().answer, print::BarcodeCheckAnswer::Skip);
    EXPECT_TRUE(prompt.reply().silent);
  }
}

// An A4 sheet of 60 x 40 mm labels, 21 a page.
void sheetOfLabels(document::LabelDocument& doc, int labels) {
  doc.documentOpen = 1;
  doc.labelPage.width = 60;
  doc.labelPage.height = 40;
  auto& settings = doc.labelSettings;
  settings.paperWidth = 210;
  settings.paperHeight = 297;
  // The grid follows from the paper: 210 / 60 gives 3 columns and 297 / 40 gives 7 rows, hence 21
  // labels.
  settings.autoFit = 1;
  settings.labelQuantity = labels;
  settings.quantity.copiesPerLabel = 1;
}

// Returns -1 when pdfinfo cannot be run or prints no page count, which the caller turns into a
// skip.
int pdfPages(const QString& file) {
  QProcess info;
  info.start(u("pdfinfo"), {file});
  if (!info.waitForFinished()) return -1;
  const QString out = QString::fromUtf8(info.readAllStandardOutput());
  const qsizetype at = out.indexOf(u("Pages:"));
  // "Pages:" is 6 characters long; the rest of that line, trimmed, is the number.
  return at < 0 ? -1 : out.mid(at + 6).section(u("\n"), 0, 0).trimmed().toInt();
}

// The toolbar's print through the frame's service: the progress window
// runs with the job, and its stop button ends the job with what was drawn.
// The frame prints to the built-in PDF printer whatever the machine's
// default printer is.
TEST_F(PrintWindowsTest, ProgressWindowRunsWithTheFramesJobAndStopsIt) {
  installPrinting(programDesigner(), mainWindowSource());
  setFramePrinter(platform::gdi::kBuiltInPdfPrinter);
  const QString folder = QString::fromStdString((apptest::freshProgramFolder() / "pdf").string());
  ASSERT_TRUE(platform::settingsFile().writeString("Print", "PdfFolder", folder.toStdString()));
  document::LabelDocument& doc = labelDocument();
  sheetOfLabels(doc, 210);
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop);
    // Emptied before each pass, so the single PDF found afterwards is the one this pass wrote.
    QDir(folder).removeRecursively();
    QString title;
    // Queued before the call that blocks: it fires inside the progress window's event loop. An
    // ASSERT here leaves only the lambda, and the title then stays empty and fails the check after
    // the run.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      title = modal->windowTitle();
      if (stop) child<QPushButton>(*modal, app::print_progress_window::终止打印按钮)->click();
    });
    render::DesignContext& design = app::programDesigner().design();
    EXPECT_EQ(services().print->runPrintOrPreview(design, PrintRequest{}), !stop);
    EXPECT_EQ(title, u("正在进行打印,请稍后......"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QStringList files = QDir(folder).entryList({u("*.pdf")});
    ASSERT_EQ(files.size(), 1);
    const int pages = pdfPages(QDir(folder).filePath(files[0]));
    if (pages < 0) GTEST_SKIP() << "pdfinfo is not installed";
    // 210 labels at 21 a page fill 10 pages; the stopped job keeps the one page drawn before the
    // stop.
    EXPECT_EQ(pages, stop ? 1 : 10);
  }
  installPrintService(programDesigner(), nullptr);
}

// The print menu asks for the pages; the window's 取消 prints nothing and
// an invalid list is refused.
TEST_F(PrintWindowsTest, PrintMenuOpensThePageRangeWindow) {
  installPrinting(programDesigner(), mainWindowSource());
  document::LabelDocument& doc = labelDocument();
  doc.documentOpen = 1;
  doc.labelPage.width = 60;
  doc.labelPage.height = 40;
  auto& settings = doc.labelSettings;
  settings.paperWidth = 210;
  settings.paperHeight = 297;
  settings.autoFit = 1;
  // One label makes one page, so the typed "0" lies outside the valid range.
  settings.labelQuantity = 1;
  settings.quantity.copiesPerLabel = 1;
  struct Row {
    const char* typed;  // null: 取消
    // The count of messages so far in the whole test, not per row: cancelling adds none and the
    // refused list adds one.
    int messages;
  };
  for (const Row& row : {Row{nullptr, 0}, Row{"0", 1}}) {
    QString title;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      title = modal->windowTitle();
      if (row.typed == nullptr) {
        child<QPushButton>(*modal, app::page_range_window::取消)->click();
        return;
      }
      child<QRadioButton>(*modal, app::page_range_window::单选框3)->click();
      child<QLineEdit>(*modal, app::page_range_window::编辑框1)->setText(u(row.typed));
      // Nothing clicks again after the refusal, so the run below returns only because the refused
      // window ends by itself.
      child<QPushButton>(*modal, app::page_range_window::确认)->click();
    });
    PrintRequest request;
    request.askPageRange = true;
    render::DesignContext& design = app::programDesigner().design();
    // False for both rows: a cancelled window and a refused list alike mean that nothing was
    // printed.
    EXPECT_FALSE(services().print->runPrintOrPreview(design, request));
    EXPECT_EQ(title, u("打印页码设置"));
    EXPECT_EQ(static_cast<int>(dialogs.messageTexts().size()), row.messages);
  }
  installPrintService(programDesigner(), nullptr);
}

}  // namespace
}  // namespace qb::app
