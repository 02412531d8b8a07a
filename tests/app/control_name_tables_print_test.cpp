// The print, batch and export windows' tables of control names against the
// windows the program builds, each opened where a user opens it: every
// declared name is a control there, and none is built from a name its
// table lacks.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <span>

#include "app/frame/main_window.h"
#include "app/print_windows/header_window_names.h"
#include "app/print_windows/images_window_names.h"
#include "app/print_windows/page_number_window_names.h"
#include "app/print_windows/page_range_window_names.h"
#include "app/print_windows/preview_window_names.h"
#include "app/print_windows/print_settings_window_names.h"
#include "print/imposition_window_names.h"
#include "render/canvas/editing_state.h"
#include "support/control_name_table_check.h"
#include "support/program_windows.h"
#include "support/started_program.h"

namespace {

namespace print_settings = qb::app::print_settings_window;
using qb::apptest::answerModalWindow;
using qb::apptest::clickInWindow;
using qb::apptest::expectTableMatches;

class PrintControlNameTablesTest : public qb::apptest::StartedProgramTest {
 protected:
  // 打印设置 opened from the 打印 menu; `answer` works in it.
  void inPrintSettings(const std::function<void(QDialog&)>& answer) {
    QAction* entry = window().menuAction(QStringLiteral("打印设置(&U)"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(answerModalWindow(
        "打印设置", [entry] { entry->trigger(); },
        [&](QDialog& w) {
          answer(w);
          w.reject();
        }));
  }
};

// The page of the window's tabs that holds `control` clicked, as a user
// turns to it.
void showPageOf(QDialog& window, const char* tabsName, const char* control) {
  auto* tabs = window.findChild<QTabWidget*>(QString::fromUtf8(tabsName));
  ASSERT_NE(tabs, nullptr) << tabsName;
  QWidget* widget = window.findChild<QWidget*>(QString::fromUtf8(control));
  ASSERT_NE(widget, nullptr) << control;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(widget)) {
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
      return;
    }
  ADD_FAILURE() << control << " is on no page of " << tabsName;
}

}  // namespace

TEST_F(PrintControlNameTablesTest, ThePrintSettingsWindowAndTheWindowsItsSetButtonsOpen) {
  inPrintSettings([](QDialog& settings) { expectTableMatches(settings, print_settings::kControlNames); });

  // 页眉设置 and 页码设置 open from their 设置 buttons once their boxes are ticked.
  const struct {
    const char* tick;
    const char* button;
    const char* title;
    std::span<const char* const> names;
  } rows[] = {
      {print_settings::打印页眉, print_settings::页眉设置按钮, "页眉设置",
       qb::app::header_window::kControlNames},
      {print_settings::打印页码, print_settings::页码设置按钮, "页码设置",
       qb::app::page_number_window::kControlNames},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.title);
    inPrintSettings([&](QDialog& settings) {
      showPageOf(settings, print_settings::打印设置选择夹, r.tick);
      clickInWindow(settings, r.tick);
      EXPECT_TRUE(answerModalWindow(
          r.title, [&] { clickInWindow(settings, r.button); },
          [&](QDialog& w) {
            expectTableMatches(w, r.names);
            w.reject();
          }));
    });
  }
}

// 打印预览 from the 打印 menu, and 打印页码设置 from its 打印 button.
TEST_F(PrintControlNameTablesTest, ThePreviewAndThePageRangeWindowItsPrintButtonOpens) {
  QAction* entry = window().menuAction(QStringLiteral("打印预览(&V)"));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(answerModalWindow(
      "打印预览 - 共1页/ 第1页", [entry] { entry->trigger(); },
      [](QDialog& preview) {
        expectTableMatches(preview, qb::app::preview_window::kControlNames);
        EXPECT_TRUE(answerModalWindow(
            "打印页码设置", [&] { clickInWindow(preview, qb::app::preview_window::打印按钮1); },
            [](QDialog& range) {
              expectTableMatches(range, qb::app::page_range_window::kControlNames);
              range.reject();
            }));
        preview.reject();
      }));
}

// 打印标签图片设置 from the 打印 menu, and 拼版再制设置 from its toolbar button
// with a drawn rectangle selected.
TEST_F(PrintControlNameTablesTest, ThePrintToImagesAndTheImpositionWindows) {
  QAction* entry = window().menuAction(QStringLiteral("打印到图片"));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(answerModalWindow(
      "打印标签图片设置", [entry] { entry->trigger(); },
      [](QDialog& w) {
        expectTableMatches(w, qb::app::images_window::kControlNames);
        w.reject();
      }));

  chooseTool(qb::render::drawTool(qb::document::ObjectType::Rectangle));
  drag(at(1000, 1000), at(3000, 2000));
  auto* impose = window().findChild<QAction*>(QStringLiteral("工具条_拼版再制"));
  ASSERT_NE(impose, nullptr);
  EXPECT_TRUE(answerModalWindow(
      "拼版再制设置", [impose] { impose->trigger(); },
      [](QDialog& w) {
        expectTableMatches(w, qb::print::imposition_window::kControlNames);
        w.reject();
      }));
}
