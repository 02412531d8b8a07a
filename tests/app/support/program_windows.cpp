#include "support/program_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/frame/main_window_names.h"
#include "app/print_windows/print_service.h"
#include "platform/print/printer.h"
#include "platform/ui/named_controls.h"
#include "support/pdf_pages.h"

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// How long a window opened from a queued event may take to come up; long
// enough for a loaded machine (it ends as soon as the window is there).
constexpr int kWindowDeadlineMs = 30000;

// Runs `open`, then the events until the window titled `title` showed and
// was answered, or `deadlineMs` passed.
bool answerWithin(const char* title, const std::function<void()>& open,
                  const std::function<void(QDialog&)>& answer, int deadlineMs) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || modal->windowTitle() != u(title)) return;
    poll.stop();
    seen = true;
    answer(*modal);
    QApplication::processEvents();
    if (modal->isVisible()) {
      ADD_FAILURE() << title << " stayed open";
      modal->reject();
    }
  });
  poll.start();
  open();
  // A window opened from a queued event comes up after `open` returned.
  const QDeadlineTimer deadline(seen ? 0 : deadlineMs);
  while (!seen && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
  poll.stop();
  QApplication::processEvents();
  return seen;
}

}  // namespace

bool answerModalWindow(const char* title, const std::function<void()>& open,
                       const std::function<void(QDialog&)>& answer) {
  return answerWithin(title, open, answer, kWindowDeadlineMs);
}

bool modalWindowShownBy(const char* title, const std::function<void()>& open) {
  return answerWithin(
      title, open, [title](QDialog&) { ADD_FAILURE() << title << " showed"; }, 0);
}

void retypeBox(QLineEdit* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

void clickInWindow(QWidget& window, platform::ControlName name) {
  auto* button = platform::findControl<QAbstractButton>(window, name);
  ASSERT_NE(button, nullptr) << name.utf8();
  clickButton(button);
}

void clickButton(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
  // A check box or radio button takes the click on its mark (its box may
  // reach far past its caption).
  const bool marked = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
  QTest::mouseClick(button, Qt::LeftButton, {},
                    marked ? QPoint(8, button->height() / 2) : button->rect().center());
}

QImage printFirstPdfPage(StartedProgram& program, int dpi) {
  app::setFramePrinter(platform::gdi::kBuiltInPdfPrinter);
  const QDir pdfFolder(QString::fromStdString((program.home() / "Quilbar" / "PDF").string()));
  const QStringList before = pdfFolder.entryList({u("*.pdf")});
  QAction* print = platform::findControl<QAction>(program.window(), app::main_window::工具条_打印);
  EXPECT_NE(print, nullptr);
  if (!print) return {};
  print->trigger();
  QApplication::processEvents();
  QStringList files = pdfFolder.entryList({u("*.pdf")}, QDir::Files, QDir::Time);
  for (const QString& f : before) files.removeAll(f);
  EXPECT_EQ(files.size(), 1) << "one PDF written to " << pdfFolder.path().toStdString();
  if (files.isEmpty()) return {};
  return print::test::rasterPage(pdfFolder.filePath(files[0]).toStdString(), 1, dpi);
}

}  // namespace qb::apptest
