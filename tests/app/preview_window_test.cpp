// The print preview offscreen through the frame's print service: caption,
// page buttons, the page to go to, the zoom, and 打印 with 当前页, which
// prints exactly the page shown to the built-in PDF printer.

#include "app/print_windows/preview_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/services.h"
#include "app/print_windows/page_range_window_names.h"
#include "app/print_windows/preview_window_names.h"
#include "app/print_windows/print_service.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "platform/ini.h"
#include "platform/print/printer.h"
#include "support/app_fixture.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::app {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

using apptest::namedChild;

constexpr const char* kQrText = "QB-PREVIEW";

class PreviewWindowTest : public apptest::FrameTest {
 protected:
  // The base fixture comes first because the printing is installed on the designer it prepares. A
  // failed ASSERT here keeps the test body from running, while TearDown still runs.
  void SetUp() override {
    FrameTest::SetUp();
    installPrinting(programDesigner(), mainWindowSource());
    setFramePrinter(platform::gdi::kBuiltInPdfPrinter);
    folder = QString::fromStdString((apptest::freshProgramFolder() / "pdf").string());
    ASSERT_TRUE(platform::settingsFile().writeString("Print", "PdfFolder", folder.toStdString()));
    labelDocument() = print::test::sampleSheetLabel(45, kQrText);
  }
  // Undoes SetUp in reverse: the printer and the print service are taken away before the base
  // fixture ends.
  void TearDown() override {
    setFramePrinter({});
    installPrintService(programDesigner(), nullptr);
    FrameTest::TearDown();
  }
  // Runs the preview; `inWindow` drives it, then it is closed.
  void preview(const std::function<void(PreviewWindow&)>& inWindow) {
    bool ran = false;
    // The preview is modal, so the call that opens it does not return until it closes. The timer
    // is therefore set beforehand and fires inside the window's own event loop.
    QTimer::singleShot(0, [&] {
      auto* window = dynamic_cast<PreviewWindow*>(QApplication::activeModalWidget());
      // An ASSERT in a lambda leaves just that lambda. If no preview is active, `ran` stays false
      // and the check after the call reports it; if one fails in `inWindow`, the close button
      // below is still clicked and the modal loop ends.
      ASSERT_NE(window, nullptr);
      ran = true;
      inWindow(*window);
      namedChild<QPushButton>(*window, qb::app::preview_window::关闭按钮4)->click();
    });
    PrintRequest request;
    request.print = false;
    services().print->runPrintOrPreview(app::programDesigner().design(), request);
    EXPECT_TRUE(ran);
  }
  // Answers the page-range window that the next print opens.
  static void chooseInPageRange(qb::platform::ControlName choice) {
    // Call this before the click or request that prints, since that call blocks while the
    // page-range window is open. `choice` is captured by value because this function has returned
    // by the time the timer fires.
    QTimer::singleShot(0, [choice] {
      QWidget* range = QApplication::activeModalWidget();
      ASSERT_NE(range, nullptr);
      EXPECT_EQ(range->windowTitle(), u("打印页码设置"));
      namedChild<QRadioButton>(*range, choice)->click();
      namedChild<QPushButton>(*range, qb::app::page_range_window::确认)->click();
    });
  }
  // A folder that does not exist yet gives an empty list, so this can be asked before anything has
  // been printed.
  QStringList pdfFiles() const { return QDir(folder).entryList({u("*.pdf")}); }
  // Whether the QR Code of the printed label in `row`, `col` reads.
  static bool printedQrReads(const QImage& page, int row, int col) {
    // The first label starts 5 mm from the left and 4 mm from the top, and the next ones follow
    // every 62 mm across and 42 mm down; times 100 gives hundredths of a millimetre. Row 6, column
    // 2 starts at 12900, 25600. The crop adds 2 mm on each side, since a QR Code needs a clear
    // margin to be found.
    const double x = (5 + col * 62) * 100.0, y = (4 + row * 42) * 100.0;
    const QImage code =
        print::test::cropMm100(page, x + print::test::kQrX1 - 200, y + print::test::kQrY1 - 200,
                               x + print::test::kQrX2 + 200, y + print::test::kQrY2 + 200);
    test::DecodeOptions options;
    options.format = "QRCode";
    const test::Decoded d = test::decodeImage(code, options);
    // The text must match too, so a code that decodes to something else does not count as printed.
    return d.ok && d.text == kQrText;
  }

  // Declared before `scope`, which refers to it: members are built in this order and destroyed in
  // reverse, so the dialogs outlive their scope.
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  QString folder;
};

TEST_F(PreviewWindowTest, PagesStepAndTheCaptionFollows) {
  preview([&](PreviewWindow& w) {
    // A sheet holds 3 columns of 7 labels, so 45 labels fill two pages of 21 and leave 3 for the
    // third.
    EXPECT_EQ(w.windowTitle(), u("打印预览 - 共3页/ 第1页"));
    auto* previous = namedChild<QPushButton>(w, qb::app::preview_window::上一页按钮3);
    auto* next = namedChild<QPushButton>(w, qb::app::preview_window::下一页按钮2);
    const struct {
      qb::platform::ControlName name;
      const char* text;
    } buttons[] = {{qb::app::preview_window::上一页按钮3, "上一页(&V)"},
                   {qb::app::preview_window::下一页按钮2, "下一页(&N)"},
                   {qb::app::preview_window::到指定页按钮, "到指定页(&V)"},
                   {qb::app::preview_window::设置按钮2, "打印设置(&U)"},
                   {qb::app::preview_window::打印按钮1, "打印(&P)"},
                   {qb::app::preview_window::关闭按钮4, "关闭(&C)"}};
    for (const auto& b : buttons) EXPECT_EQ(namedChild<QPushButton>(w, b.name)->text(), u(b.text));
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(shownPreviewPage(), 1);

    next->click();
    EXPECT_EQ(w.windowTitle(), u("打印预览 - 共3页/ 第2页"));
    EXPECT_TRUE(previous->isEnabled());
    // The answer is queued before the click, because the click asks for the number and uses the
    // answer before it returns.
    dialogs.answerInput(u("3"));
    namedChild<QPushButton>(w, qb::app::preview_window::到指定页按钮)->click();
    EXPECT_EQ(w.page(), 3);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    // Below the first page, not a number, and one past the last page: each leaves page 3 showing.
    // The check for messages at the end shows that they are refused silently.
    for (const char* typed : {"0", "-1", "x", "4"}) {
      dialogs.answerInput(u(typed));
      namedChild<QPushButton>(w, qb::app::preview_window::到指定页按钮)->click();
      EXPECT_EQ(w.page(), 3) << typed;
    }
    dialogs.cancelInput();
    namedChild<QPushButton>(w, qb::app::preview_window::到指定页按钮)->click();
    EXPECT_EQ(w.page(), 3);
    previous->click();
    previous->click();
    EXPECT_EQ(w.page(), 1);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(dialogs.messageTexts().empty());
  });
  // Closing the preview resets the shown page to 0, meaning that no preview is open.
  EXPECT_EQ(shownPreviewPage(), 0);
}

TEST_F(PreviewWindowTest, OnePageRunHasNoPageToStepTo) {
  // Replaces the 45 labels of SetUp before the preview opens; 4 labels fit on one sheet of 21, so
  // both step buttons have nowhere to go.
  labelDocument() = print::test::sampleSheetLabel(4, kQrText);
  preview([&](PreviewWindow& w) {
    EXPECT_EQ(w.windowTitle(), u("打印预览 - 共1页/ 第1页"));
    EXPECT_FALSE(namedChild<QPushButton>(w, qb::app::preview_window::上一页按钮3)->isEnabled());
    EXPECT_FALSE(namedChild<QPushButton>(w, qb::app::preview_window::下一页按钮2)->isEnabled());
  });
}

TEST_F(PreviewWindowTest, ZoomScalesThePagePictureIntoTheView) {
  preview([&](PreviewWindow& w) {
    auto* zoom = namedChild<QComboBox>(w, qb::app::preview_window::缩放组合框);
    const QImage page = w.pagePicture();
    // A null picture has width 0 and would satisfy every size check below, as 0 times any scale is
    // 0.
    ASSERT_GT(page.width(), 1);
    const struct {
      int item;
      double scale;
    } rows[] = {{1, 1.0}, {2, 1.5}, {3, 2.0}};
    for (const auto& r : rows) {
      zoom->setCurrentIndex(r.item);
      // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the test
      // emits it to have the zoom applied.
      emit zoom->activated(r.item);
      // The expected size is cut down, not rounded: a page 1001 pixels wide at 1.5 gives 1501.
      EXPECT_EQ(w.viewPicture().width(), int(page.width() * r.scale)) << r.item;
      EXPECT_EQ(w.viewPicture().height(), int(page.height() * r.scale)) << r.item;
    }
    // Item 0 fits the whole page into the view, which leaves nothing to scroll.
    zoom->setCurrentIndex(0);
    emit zoom->activated(0);
    EXPECT_FALSE(namedChild<QWidget>(w, qb::app::preview_window::纵向滚动条)->isEnabled());
    apptest::screenshot(w, "preview_window_3x7");
  });
}

TEST_F(PreviewWindowTest, CurrentPagePrintsExactlyThePageShown) {
  preview([&](PreviewWindow& w) {
    namedChild<QPushButton>(w, qb::app::preview_window::下一页按钮2)->click();
    namedChild<QPushButton>(w, qb::app::preview_window::下一页按钮2)->click();
    ASSERT_EQ(w.page(), 3);
    // Set up before the print click, which opens the page-range window on top of the preview and
    // returns when both the choice and the printing are done.
    chooseInPageRange(qb::app::page_range_window::单选框2);
    namedChild<QPushButton>(w, qb::app::preview_window::打印按钮1)->click();
  });
  const QStringList files = pdfFiles();
  ASSERT_EQ(files.size(), 1);
  const std::string pdf = QDir(folder).filePath(files[0]).toStdString();
  const print::test::PdfInfo info = print::test::pdfInfo(pdf);
  if (!info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(info.pages, 1);
  const QImage page = print::test::rasterPage(pdf, 1);
  ASSERT_FALSE(page.isNull());
  // Page 3 of 45 labels holds the last three.
  EXPECT_TRUE(printedQrReads(page, 0, 0));
  EXPECT_TRUE(printedQrReads(page, 0, 2));
  // The three labels of page 3 take row 0 alone. Pages 1 and 2 are full and would have a label
  // here, so an empty slot shows that neither of them was printed instead.
  EXPECT_FALSE(printedQrReads(page, 1, 0));
}

TEST_F(PreviewWindowTest, CurrentPageAfterThePreviewClosedIsPageOne) {
  // Leaves the preview on page 2 when it closes, so a page number remembered from it would show up
  // in the print that follows.
  preview(
      [&](PreviewWindow& w) { namedChild<QPushButton>(w, qb::app::preview_window::下一页按钮2)->click(); });
  // 30 labels make a full page of 21 and a second page of 9, which ends in row 2. The last slot,
  // row 6 and column 2, is therefore filled on page 1 and empty on page 2, and tells the two
  // apart.
  labelDocument() = print::test::sampleSheetLabel(30, kQrText);
  chooseInPageRange(qb::app::page_range_window::单选框2);
  PrintRequest request;
  request.askPageRange = true;
  services().print->runPrintOrPreview(app::programDesigner().design(), request);
  const QStringList files = pdfFiles();
  ASSERT_EQ(files.size(), 1);
  const std::string pdf = QDir(folder).filePath(files[0]).toStdString();
  const QImage page = print::test::rasterPage(pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_EQ(print::test::pdfInfo(pdf).pages, 1);
  // The first page is full: its last slot holds a label.
  EXPECT_TRUE(printedQrReads(page, 6, 2));
}

}  // namespace
}  // namespace qb::app
