#include "support/barcode_window_program.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "app/frame/designer.h"
#include "app/print_windows/print_service.h"
#include "editor/panel/panel_names.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "render/canvas/editing_state.h"
#include "support/app_fixture.h"
#include "support/pdf_pages.h"
#include "support/program_windows.h"

namespace qb::barcodeuitest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kLinearTool = render::drawTool(document::ObjectType::Barcode);
constexpr int kCode2DTool = render::drawTool(document::ObjectType::Code2D);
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

int BarcodeWindowProgramTest::drawLinearBarcode(barcode::Symbology code) {
  chooseTool(kLinearTool);
  drag(at(1000, 1000), at(6000, 3500));
  EXPECT_EQ(document::typeCode(last().objectType()), kLinearTool);
  EXPECT_EQ(doc().currentObject, objects());
  pick(qb::editor::panel::条码类型组合框, code);
  EXPECT_EQ(last().barcode().symbology, code);
  return objects();
}

int BarcodeWindowProgramTest::drawCode2D() {
  chooseTool(kCode2DTool);
  drag(at(1000, 1000), at(3500, 3500));
  EXPECT_EQ(document::typeCode(last().objectType()), kCode2DTool);
  return objects();
}

void BarcodeWindowProgramTest::pick(platform::ControlName name, barcode::Symbology code) {
  auto* combo = control<QComboBox>(name);
  ASSERT_NE(combo, nullptr);
  const int item = combo->findData(barcode::storedCode(code));
  ASSERT_GE(item, 0) << name << " holds no " << code;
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

void BarcodeWindowProgramTest::typeInto(platform::ControlName name, const QString& text) {
  auto* box = control<QLineEdit>(name);
  ASSERT_NE(box, nullptr);
  retype(box, text);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
}

void BarcodeWindowProgramTest::click(platform::ControlName name) {
  auto* button = control<QAbstractButton>(name);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible()) << name;
  ASSERT_TRUE(button->isEnabled()) << name;
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
}

void BarcodeWindowProgramTest::tick(platform::ControlName name) {
  auto* box = control<QCheckBox>(name);
  ASSERT_NE(box, nullptr);
  if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  QApplication::processEvents();
  ASSERT_TRUE(box->isChecked()) << name;
}

void BarcodeWindowProgramTest::retype(QLineEdit* box, const QString& text) { apptest::retypeBox(box, text); }

bool BarcodeWindowProgramTest::answerWindow(const char* title, const std::function<void()>& open,
                                            const std::function<void(QDialog&)>& answer) {
  return apptest::answerModalWindow(title, open, answer);
}

bool BarcodeWindowProgramTest::answerButton(platform::ControlName button, const char* title,
                                            const std::function<void(QDialog&)>& answer) {
  return answerWindow(
      title, [&] { click(button); }, answer);
}

void BarcodeWindowProgramTest::clickIn(QDialog& window, platform::ControlName name) {
  apptest::clickInWindow(window, name);
}

void BarcodeWindowProgramTest::shoot(QDialog& window, const char* name) {
  EXPECT_LE(window.width(), 1024) << name;
  EXPECT_LE(window.height(), 768) << name;
  apptest::screenshot(window, name);
}

QImage BarcodeWindowProgramTest::printFirstPage(int dpi) { return apptest::printFirstPdfPage(*program, dpi); }

QImage BarcodeWindowProgramTest::printedObject(const QImage& page, int index, int margin, int dpi,
                                               double reach) {
  // The first label of the page.
  const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
  const document::LabelObject& o = object(index);
  const double right = std::max<double>(o.points[1].x, o.points[0].x + reach);
  return print::test::cropMm100(page, slot.x + o.points[0].x - margin, slot.y + o.points[0].y - margin,
                                slot.x + right + margin, slot.y + o.points[1].y + margin, dpi);
}

}  // namespace qb::barcodeuitest
