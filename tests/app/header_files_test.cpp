// Page headers from header files in the designer as a user meets them: a
// label opened from its file, the header file chosen in 打印设置 → 页眉设置,
// printed with 打印 to the built-in PDF printer, previewed in 打印预览, and
// printed by `quilbar -Print`. Every page carries its own header copy (the
// serial text 001, 003, 005 and an EAN-13 that decodes), and the label, its
// undo history and its saved file never hold the header's objects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/print_windows/header_window_names.h"
#include "app/print_windows/page_range_window_names.h"
#include "app/print_windows/preview_window.h"
#include "app/print_windows/preview_window_names.h"
#include "app/print_windows/print_service.h"
#include "app/print_windows/print_settings_window_names.h"
#include "app/shell/main_window.h"
#include "barcode/linear/check_digits.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "file/label_file_reader.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "print/run/print_mode.h"
#include "support/app_fixture.h"
#include "support/decode.h"
#include "support/header_labels.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/program_windows.h"
#include "support/source_tree.h"
#include "support/started_program.h"

namespace {

namespace app = qb::app;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::apptest::clickInWindow;

QString u(const char* s) { return QString::fromUtf8(s); }

// The messages shown, the built-in PDF printer's notice cut to its caption
// (the file's name carries the time of the print).
QStringList listed(const std::vector<QString>& texts) {
  const QString pdfNotice = u(app::kPdfWrittenCaption);
  QStringList shown;
  for (const QString& text : texts) shown << (text.startsWith(pdfNotice) ? pdfNotice : text);
  return shown;
}

constexpr int kWindowDeadlineMs = 30000;

std::string ean13(const std::string& twelve) {
  return twelve + qb::barcode::computeCheckDigit(qb::barcode::Symbology::Ean13, twelve, 0);
}

// The header's EAN-13 of a page picture at `dpi`.
qb::test::Decoded headerEan(const QImage& page, int dpi) {
  const QImage crop =
      ptest::cropMm100(page.convertToFormat(QImage::Format_Grayscale8), ptest::kHeaderEanX1 - 500,
                       ptest::kHeaderEanY1 - 300, ptest::kHeaderEanX2 + 500, ptest::kHeaderEanY2 + 300, dpi);
  return qb::test::decodeImage(crop, {.format = "EAN13", .characterSet = {}});
}

// Runs `answer` on the modal window titled `title` (or starting so) once it
// shows, while `open` runs; false when no such window came up. The answer
// must close it.
bool answerWindow(const QString& title, const std::function<void()>& open,
                  const std::function<void(QDialog&)>& answer) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || !modal->windowTitle().startsWith(title)) return;
    poll.stop();
    seen = true;
    answer(*modal);
    QApplication::processEvents();
    if (modal->isVisible()) {
      ADD_FAILURE() << title.toStdString() << " stayed open";
      modal->reject();
    }
  });
  poll.start();
  open();
  const QDeadlineTimer deadline(seen ? 0 : kWindowDeadlineMs);
  while (!seen && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return seen;
}

template <typename T>
T* in(QWidget& window, qb::platform::ControlName name) {
  T* w = qb::platform::findControl<T>(window, name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Clicks the tab titled `title` of the window's tab control.
void chooseTab(QWidget& window, const QString& title) {
  auto* tabs = window.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  for (int i = 0; i < tabs->count(); ++i) {
    if (tabs->tabText(i) != title) continue;
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    ASSERT_EQ(tabs->currentIndex(), i) << title.toStdString();
    return;
  }
  ADD_FAILURE() << "no tab " << title.toStdString();
}

void retype(QWidget& window, qb::platform::ControlName name, const QString& text) {
  qb::apptest::retypeBox(in<QLineEdit>(window, name), text);
}

// The designer started on a label opened from its file (`job.qbx`, three
// 150 x 150 mm labels, one a page) with the header file `head.qbx` beside
// it; `withHeader` stores the header in the label, else the user sets it.
class HeaderFilesProgram : public qb::apptest::StartedProgramTest {
 protected:
  qb::apptest::ProgramStart start() override {
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(ptest::saveLabel(file("head.qbx"), ptest::serialHeaderFile()));
    document::LabelDocument job = ptest::labelWithHeaderFile("head", 3);
    if (!withHeader()) job.labelSettings.printHeader = 0;
    EXPECT_TRUE(ptest::saveLabel(file("job.qbx"), job));
    return {.args = {file("job.qbx")}, .newLabel = {}};
  }
  virtual bool withHeader() const { return true; }
  void SetUp() override {
    StartedProgramTest::SetUp();
    app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
  }
  void TearDown() override {
    app::setFramePrinter({});
    StartedProgramTest::TearDown();
  }

  std::string file(const char* name) const { return folder.filePath(u(name)).toStdString(); }
  document::LabelDocument& doc() { return qb::app::labelDocument(); }
  QStringList pdfs() const {
    return QDir(QString::fromStdString((program->home() / "Quilbar" / "PDF").string()))
        .entryList({u("*.pdf")});
  }
  std::string pdf(const QString& name) const {
    return (program->home() / "Quilbar" / "PDF" / name.toStdString()).string();
  }

  // Prints with the menu's 打印, all pages chosen in the page-range window.
  void printAllPages() {
    const bool asked = answerWindow(
        u("打印页码设置"), [&] { window().menuAction(u("打印"))->trigger(); },
        [](QDialog& pages) {
          clickInWindow(pages, qb::app::page_range_window::单选框1);
          clickInWindow(pages, qb::app::print_settings_window::确认);
        });
    EXPECT_TRUE(asked) << "the page-range window";
  }

  QTemporaryDir folder;
};

class HeaderChosenByTheUser : public HeaderFilesProgram {
 protected:
  bool withHeader() const override { return false; }
};

TEST_F(HeaderChosenByTheUser, HeaderFileChosenInTheWindowsPrintsOnEveryPage) {
  ASSERT_EQ(doc().labelSettings.printHeader, 0);
  const int steps = app::undoHistory().count();
  const bool set = answerWindow(
      u("打印设置"), [&] { window().menuAction(u("打印设置(&U)"))->trigger(); },
      [](QDialog& settings) {
        chooseTab(settings, u("高级"));
        clickInWindow(settings, qb::app::print_settings_window::打印页眉);
        const bool header = answerWindow(
            u("页眉设置"), [&] { clickInWindow(settings, qb::app::print_settings_window::页眉设置按钮); },
            [](QDialog& window) {
              clickInWindow(window, qb::app::header_window::页眉_文件单选框);
              // Beside the label, as the box's tip says.
              retype(window, qb::app::header_window::眉文件路径框, u("head"));
              retype(window, qb::app::header_window::眉顶边距编辑框, u("10"));
              retype(window, qb::app::header_window::眉左边距编辑框, u("10"));
              qb::apptest::screenshot(window, "header_window_file");
              clickInWindow(window, qb::app::print_settings_window::确认);
            });
        EXPECT_TRUE(header) << "the header window";
        clickInWindow(settings, qb::app::print_settings_window::确认);
      });
  ASSERT_TRUE(set) << "the print settings window";
  const auto& header = doc().labelSettings.header;
  EXPECT_EQ(doc().labelSettings.printHeader, 1);
  EXPECT_EQ(header.kind, static_cast<int>(document::HeaderKind::File));
  EXPECT_EQ(header.filePath, "head");
  EXPECT_EQ(app::undoHistory().count(), steps + 1) << "the settings are one step";
  const std::size_t objects = doc().objectList.size();

  printAllPages();
  ASSERT_EQ(pdfs().size(), 1);
  if (!ptest::expectHeaderCopies(pdf(pdfs()[0]), 3)) GTEST_SKIP() << "poppler's tools are not installed";
  EXPECT_EQ(doc().objectList.size(), objects);
  EXPECT_EQ(app::undoHistory().count(), steps + 1) << "printing takes no step";
  EXPECT_EQ(listed(dialogs().messageTexts()), QStringList{u(app::kPdfWrittenCaption)})
      << "only where the PDF went";

  // Saved and opened again, the label holds its own two objects only.
  window().menuAction(u("保存(&S)"))->trigger();
  std::string saved = qb::platform::fromNativePath(file("job.qbx"));
  document::LabelDocument reopened;
  ASSERT_TRUE(qb::file::openLabelFile(saved, reopened, {}).opened);
  EXPECT_EQ(reopened.objectList.size(), objects);
  EXPECT_EQ(reopened.labelSettings.header.filePath, "head");
}

TEST_F(HeaderFilesProgram, PreviewShowsEachPagesHeaderAndChangesNothing) {
  const document::LabelDocument before = doc();
  const int steps = app::undoHistory().count();
  std::vector<std::string> shown;
  const bool previewed = answerWindow(
      u("打印预览"), [&] { window().menuAction(u("打印预览(&V)"))->trigger(); },
      [&](QDialog& dialog) {
        auto& preview = static_cast<app::PreviewWindow&>(dialog);
        qb::apptest::screenshot(preview, "header_file_preview");
        for (int page = 1; page <= 2; ++page) {
          const qb::test::Decoded decoded = headerEan(preview.pagePicture(), 96);
          EXPECT_TRUE(decoded.ok) << "page " << page << ": " << decoded.error;
          shown.push_back(decoded.text);
          if (page == 1) clickInWindow(preview, qb::app::preview_window::下一页按钮2);
        }
        dialog.reject();
      });
  ASSERT_TRUE(previewed);
  EXPECT_EQ(shown, (std::vector<std::string>{ean13("400638133393"), ean13("400638133394")}));
  EXPECT_TRUE(doc() == before) << "the preview wrote into the label";
  EXPECT_EQ(app::undoHistory().count(), steps);
  EXPECT_TRUE(dialogs().messageTexts().empty())
      << listed(dialogs().messageTexts()).join(u(" | ")).toStdString();
}

// A header file that does not open is told once in the run; the preview
// and the print go on without it.
TEST_F(HeaderFilesProgram, MissingHeaderIsToldOncePerRun) {
  ASSERT_TRUE(QFile::remove(QString::fromStdString(file("head.qbx"))));
  const bool previewed = answerWindow(
      u("打印预览"), [&] { window().menuAction(u("打印预览(&V)"))->trigger(); },
      [&](QDialog& dialog) {
        clickInWindow(dialog, qb::app::preview_window::下一页按钮2);
        clickInWindow(dialog, qb::app::preview_window::下一页按钮2);
        dialog.reject();
      });
  ASSERT_TRUE(previewed);
  EXPECT_EQ(listed(dialogs().messageTexts()), QStringList{u("页眉文件打开失败！")});
  printAllPages();
  EXPECT_EQ(listed(dialogs().messageTexts()),
            (QStringList{u("页眉文件打开失败！"), u("页眉文件打开失败！"), u(app::kPdfWrittenCaption)}));
  ASSERT_EQ(pdfs().size(), 1);
  const ptest::PdfInfo info = ptest::pdfInfo(pdf(pdfs()[0]));
  if (info.ran) {
    EXPECT_EQ(info.pages, 3);
  }
}

// `quilbar -Print` on the shipped example, as a script runs it: the header
// is read as the label opens and printed on every page; a header that does
// not open is told once on standard error and the labels print.
TEST(HeaderFilesPrintMode, PrintsEveryPagesHeaderCopy) {
  QTemporaryDir folder;
  auto file = [&](const char* name) { return folder.filePath(u(name)).toStdString(); };
  for (const char* name : {"header-labels.qbx", "page-header.qbx"}) {
    ASSERT_TRUE(
        QFile::copy(QString::fromUtf8(QB_SOURCE_DIR) + u("/examples/") + u(name), u(file(name).c_str())));
  }
  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  const qb::apptest::ProgramRun run = program.printMode(file("header-labels.qbx"));
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  EXPECT_FALSE(run.standardError.contains(u("页眉"))) << run.standardError.toStdString();
  ASSERT_EQ(program.pdfFiles().size(), 1);
  const std::string pdf = (program.pdfFolder() / program.pdfFiles()[0].toStdString()).string();
  const bool checked = ptest::expectHeaderCopies(pdf, 3);

  // Without its header file: one message, every label printed.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(file("page-header.qbx"))));
  const qb::apptest::ProgramRun missing = program.printMode(file("header-labels.qbx"));
  EXPECT_EQ(missing.exitCode, qb::print::kPrintedExit) << missing.standardError.toStdString();
  EXPECT_EQ(missing.standardError.count(u("页眉文件打开失败！")), 1) << missing.standardError.toStdString();
  EXPECT_EQ(program.pdfFiles().size(), 2);
  if (!checked) GTEST_SKIP() << "poppler's tools are not installed";
}

}  // namespace
