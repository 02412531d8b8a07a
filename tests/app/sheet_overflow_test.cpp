// Columns and rows typed by hand that ask for more than the sheet holds:
// the new-label window that the started designer opens says so under its
// preview, as the labels are typed, and the print settings say it under the
// counts; a layout that fits says nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/print_windows/print_settings_window_names.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace names = newlabel::new_label_window;
QString u(const char* s) { return QString::fromUtf8(s); }

// Labels on the window's default A4 sheet (210 x 297 mm, no margins), no
// gaps.
struct Sheet {
  const char* what;
  const char* width;
  const char* height;
  const char* columns;
  const char* rows;
  bool fits;
};
constexpr Sheet kSheets[] = {
    {"4 x 10 of 30 mm: 300 mm on 297", "30", "30", "4", "10", false},
    {"4 x 9 of 30 mm", "30", "30", "4", "9", true},
    {"3 x 7 of 63.5 x 38.1 mm", "63.5", "38.1", "3", "7", true},
    {"3 x 71 mm across: 213 mm on 210", "71", "38.1", "3", "7", false},
    {"3 x 70 mm across: 210 mm on 210", "70", "38.1", "3", "7", true},
    {"2 x 4 of 100 x 70 mm", "100", "70", "2", "4", true},
};

// The tab of the window's inner pages that reads `caption`, clicked.
void clickTab(QWidget& window, const QString& caption) {
  auto* pages = platform::findControl<QTabWidget>(window, names::高级选择夹2);
  ASSERT_NE(pages, nullptr);
  QTabBar* bar = pages->tabBar();
  for (int i = 0; i < bar->count(); ++i)
    if (bar->tabText(i) == caption) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
  ASSERT_EQ(pages->tabText(pages->currentIndex()), caption);
}

// Types over what a box holds, as a user who selects it all first does (a
// count box never stands empty: cleared, it reads 1 at once).
void typeOver(QWidget& window, platform::ControlName name, const QString& text) {
  auto* box = platform::findControl<QLineEdit>(window, name);
  ASSERT_NE(box, nullptr) << name.utf8();
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
}

void typeSheet(QWidget& window, const Sheet& sheet) {
  clickTab(window, u("标签"));
  auto* autoFit = platform::findControl<QCheckBox>(window, names::自动计算选择框);
  ASSERT_NE(autoFit, nullptr);
  if (autoFit->isChecked()) clickNamed(window, names::自动计算选择框);
  typeOver(window, names::水平间距编辑框, u("0"));
  typeOver(window, names::垂直间距编辑框, u("0"));
  typeOver(window, names::标签宽度框, u(sheet.width));
  typeOver(window, names::标签高度框, u(sheet.height));
  typeOver(window, names::打印列数, u(sheet.columns));
  typeOver(window, names::打印行数, u(sheet.rows));
}

class SheetOverflowTest : public StartedProgramTest {
 protected:
  ProgramStart start() override {
    return {{}, [](QWidget& window) {
              for (const Sheet& sheet : kSheets) {
                SCOPED_TRACE(sheet.what);
                typeSheet(window, sheet);
                auto* warning = platform::findControl<QLabel>(window, names::警告标签);
                ASSERT_NE(warning, nullptr);
                EXPECT_EQ(warning->isVisible(), !sheet.fits) << warning->text().toStdString();
                if (!sheet.fits) {
                  EXPECT_TRUE(warning->text().contains(u("超出纸张的标签打印不出来")));
                }
              }
              typeSheet(window, kSheets[0]);  // the label is made with the sheet that does not fit
            }};
  }
};

TEST_F(SheetOverflowTest, TheNewLabelWindowAndThePrintSettingsSayWhatRunsPastTheSheet) {
  ASSERT_TRUE(program->newLabelWindowShown());
  EXPECT_EQ(doc().labelSettings.rows, 10);
  QString status;
  ASSERT_TRUE(answerModalWindow(
      "打印设置", [this] { window().menuAction(u("打印设置(&U)"))->trigger(); },
      [&status](QDialog& w) {
        status = platform::findControl<QLabel>(w, app::print_settings_window::提示标签)->text();
        w.reject();
      }));
  EXPECT_TRUE(status.contains(u("4 列 × 10 行标签需要 120.00 × 300.00 mm，纸张只有 210.00 × 297.00 mm")))
      << status.toStdString();
}

}  // namespace
}  // namespace qb::apptest
