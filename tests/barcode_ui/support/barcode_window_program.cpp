#include "support/barcode_window_program.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/print_windows/print_service.h"
#include "platform/gdi/printer.h"
#include "print/page_layout.h"
#include "print/print_engine.h"
#include "support/app_fixture.h"
#include "support/pdf_pages.h"

namespace qb::barcodeuitest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kLinearTool = 8;
constexpr int kCode2DTool = 14;
// How long a window opened from a queued event may take to come up; long
// enough for a loaded machine (it ends as soon as the window is there).
constexpr int kWindowDeadlineMs = 5000;

}  // namespace

void BarcodeWindowProgramTest::TearDown() {
  app::setFramePrinter({});
  StartedProgramTest::TearDown();
}

void BarcodeWindowProgramTest::restart() { restart(start()); }

void BarcodeWindowProgramTest::restart(const apptest::ProgramStart& start) {
  program.reset();
  program = apptest::startedProgram(start);
  ASSERT_TRUE(program->running());
}

int BarcodeWindowProgramTest::drawLinearBarcode(int code) {
  chooseTool(kLinearTool);
  drag(at(1000, 1000), at(6000, 3500));
  EXPECT_EQ(last().objectType, kLinearTool);
  EXPECT_EQ(doc().currentObject, objects());
  pick("条码类型组合框", code);
  EXPECT_EQ(last().barcode.symbology, code);
  return objects();
}

int BarcodeWindowProgramTest::drawCode2D() {
  chooseTool(kCode2DTool);
  drag(at(1000, 1000), at(3500, 3500));
  EXPECT_EQ(last().objectType, kCode2DTool);
  return objects();
}

void BarcodeWindowProgramTest::pick(const char* name, int value) {
  auto* combo = control<QComboBox>(name);
  ASSERT_NE(combo, nullptr);
  const int item = combo->findData(value);
  ASSERT_GE(item, 0) << name << " holds no " << value;
  pickItem(combo, item);
}

void BarcodeWindowProgramTest::pickItem(QComboBox* combo, int index) {
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(index >= 0 && index < combo->count()) << index;
  combo->showPopup();
  QApplication::processEvents();
  QAbstractItemView* view = combo->view();
  const QModelIndex at = view->model()->index(index, 0);
  view->scrollTo(at);
  QApplication::processEvents();
  // The item's rectangle may reach past a narrow list's right edge.
  const QPoint inside(view->viewport()->width() / 2, view->visualRect(at).center().y());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inside);
  QApplication::processEvents();
  ASSERT_EQ(combo->currentIndex(), index);
}

int BarcodeWindowProgramTest::itemStarting(const QComboBox* combo, const QString& start) {
  for (int i = 0; i < combo->count(); ++i) {
    const QString text = combo->itemText(i);
    if (text == start || text.startsWith(start + u(" "))) return i;
  }
  return -1;
}

void BarcodeWindowProgramTest::typeInto(const char* name, const QString& text) {
  auto* box = control<QLineEdit>(name);
  ASSERT_NE(box, nullptr);
  retype(box, text);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
}

void BarcodeWindowProgramTest::click(const char* name) {
  auto* button = control<QAbstractButton>(name);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible()) << name;
  ASSERT_TRUE(button->isEnabled()) << name;
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
}

void BarcodeWindowProgramTest::tick(const char* name) {
  auto* box = control<QCheckBox>(name);
  ASSERT_NE(box, nullptr);
  if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  QApplication::processEvents();
  ASSERT_TRUE(box->isChecked()) << name;
}

void BarcodeWindowProgramTest::retype(QLineEdit* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

bool BarcodeWindowProgramTest::answerWindow(const char* title, const std::function<void()>& open,
                                            const std::function<void(QDialog&)>& answer) {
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
  const QDeadlineTimer deadline(seen ? 0 : kWindowDeadlineMs);
  while (!seen && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
  poll.stop();
  QApplication::processEvents();
  return seen;
}

bool BarcodeWindowProgramTest::answerButton(const char* button, const char* title,
                                            const std::function<void(QDialog&)>& answer) {
  return answerWindow(title, [&] { click(button); }, answer);
}

void BarcodeWindowProgramTest::clickIn(QDialog& window, const char* name) {
  auto* button = window.findChild<QAbstractButton*>(u(name));
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
  // A check box or radio button takes the click on its mark (its box may
  // reach far past its caption).
  const bool marked = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
  QTest::mouseClick(button, Qt::LeftButton, {}, marked ? QPoint(8, button->height() / 2) : button->rect().center());
}

void BarcodeWindowProgramTest::shoot(QDialog& window, const char* name) {
  EXPECT_LE(window.width(), 1024) << name;
  EXPECT_LE(window.height(), 768) << name;
  apptest::screenshot(window, name);
}

QImage BarcodeWindowProgramTest::printFirstPage(int dpi) {
  app::setFramePrinter(platform::gdi::kBuiltInPdfPrinter);
  const QDir pdfFolder(QString::fromStdString((program->home() / "Quilbar" / "PDF").string()));
  const QStringList before = pdfFolder.entryList({u("*.pdf")});
  QAction* print = window().findChild<QAction*>(u("工具条_打印"));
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

QImage BarcodeWindowProgramTest::printedObject(const QImage& page, int index, int margin, int dpi, double reach) {
  // The first label of the page.
  const print::SlotPosition slot = print::slotPosition(print::printEngine().layout(), 0, 0);
  const document::LabelObject& o = object(index);
  const double right = std::max<double>(o.points[1].x, o.points[0].x + reach);
  return print::test::cropMm100(page, slot.x + o.points[0].x - margin, slot.y + o.points[0].y - margin,
                                slot.x + right + margin, slot.y + o.points[1].y + margin, dpi);
}

}  // namespace qb::barcodeuitest
