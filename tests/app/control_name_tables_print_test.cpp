// The print, batch and export windows' tables of control names against the
// windows the program builds, each opened where a user opens it: every
// declared name is a control there, and none is built from a name its
// table lacks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "app/batch/batch_window_names.h"
#include "app/frame/main_window_names.h"
#include "app/print_windows/barcode_check_prompt_names.h"
#include "app/print_windows/header_window_names.h"
#include "app/print_windows/images_window_names.h"
#include "app/print_windows/imposition_window_names.h"
#include "app/print_windows/input_print_window_names.h"
#include "app/print_windows/page_number_window_names.h"
#include "app/print_windows/page_range_window_names.h"
#include "app/print_windows/preview_window_names.h"
#include "app/print_windows/print_progress_window_names.h"
#include "app/print_windows/print_service.h"
#include "app/print_windows/print_settings_window_names.h"
#include "app/shell/main_window.h"
#include "editor/panel/panel_names.h"
#include "export/batch_export_window_names.h"
#include "platform/print/printer.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/control_name_table_check.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace {

namespace print_settings = qb::app::print_settings_window;
using qb::apptest::answerModalWindow;
using qb::apptest::clickInWindow;
using qb::apptest::expectTableMatches;
using Names = qb::test::ControlNames;

// Runs `open`, checks the window titled `title` that comes up against its
// table, and closes it.
void expectWindowTable(const char* title, const std::function<void()>& open, Names names) {
  EXPECT_TRUE(answerModalWindow(title, open,
                                [names](QDialog& w) {
                                  expectTableMatches(w, names);
                                  w.reject();
                                }))
      << title << " did not open";
}

// The page of the window's tabs that holds `control` clicked, as a user
// turns to it.
void showPageOf(QDialog& window, qb::platform::ControlName tabsName, qb::platform::ControlName control) {
  auto* tabs = qb::platform::findControl<QTabWidget>(window, tabsName);
  ASSERT_NE(tabs, nullptr) << tabsName.utf8();
  QWidget* widget = qb::platform::findControl<QWidget>(window, control);
  ASSERT_NE(widget, nullptr) << control.utf8();
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(widget)) {
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
      return;
    }
  ADD_FAILURE() << control << " is on no page of " << tabsName;
}

class PrintControlNameTablesTest : public qb::apptest::StartedProgramTest {
 protected:
  QAction* menuEntry(const char* text) {
    QAction* entry = window().menuAction(QString::fromUtf8(text));
    EXPECT_NE(entry, nullptr) << text;
    return entry;
  }
  // The window opened from the menu entry `entry`, checked against its table.
  void expectMenuWindowTable(const char* entry, const char* title, Names names) {
    QAction* action = menuEntry(entry);
    if (action != nullptr) {
      expectWindowTable(
          title, [action] { action->trigger(); }, names);
    }
  }
  // 打印设置 opened from the 打印 menu; `answer` works in it.
  void inPrintSettings(const std::function<void(QDialog&)>& answer) {
    QAction* entry = menuEntry("打印设置(&U)");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(answerModalWindow(
        "打印设置", [entry] { entry->trigger(); },
        [&](QDialog& w) {
          answer(w);
          w.reject();
        }));
  }
};

}  // namespace

TEST_F(PrintControlNameTablesTest, ThePrintSettingsWindowAndTheWindowsItsSetButtonsOpen) {
  expectMenuWindowTable("打印设置(&U)", "打印设置", print_settings::kControlNames);

  // 页眉设置 and 页码设置 open from their 设置 buttons once their boxes are ticked.
  const struct {
    qb::platform::ControlName tick;
    qb::platform::ControlName button;
    const char* title;
    Names names;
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
      expectWindowTable(
          r.title, [&] { clickInWindow(settings, r.button); }, r.names);
    });
  }
}

// 打印预览 from the 打印 menu, and 打印页码设置 from its 打印 button.
TEST_F(PrintControlNameTablesTest, ThePreviewAndThePageRangeWindowItsPrintButtonOpens) {
  QAction* entry = menuEntry("打印预览(&V)");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(answerModalWindow(
      "打印预览 - 共1页/ 第1页", [entry] { entry->trigger(); },
      [](QDialog& preview) {
        expectTableMatches(preview, qb::app::preview_window::kControlNames);
        expectWindowTable(
            "打印页码设置", [&] { clickInWindow(preview, qb::app::preview_window::打印按钮1); },
            qb::app::page_range_window::kControlNames);
        preview.reject();
      }));
}

// 打印标签图片设置 from the 打印 menu, and 拼版再制设置 from its toolbar button
// with a drawn rectangle selected.
TEST_F(PrintControlNameTablesTest, ThePrintToImagesAndTheImpositionWindows) {
  expectMenuWindowTable("打印到图片", "打印标签图片设置", qb::app::images_window::kControlNames);

  chooseTool(qb::render::drawTool(qb::document::ObjectType::Rectangle));
  drag(at(1000, 1000), at(3000, 2000));
  auto* impose = window().findChild<QAction*>(qb::app::main_window::工具条_拼版再制.text());
  ASSERT_NE(impose, nullptr);
  expectWindowTable(
      "拼版再制设置", [impose] { impose->trigger(); }, qb::app::imposition_window::kControlNames);
}

// 条码批量编制 and 批量导出条码图片 from the 工具 menu, the second with a drawn
// barcode selected.
TEST_F(PrintControlNameTablesTest, TheBatchAndTheBatchExportWindowsOfTheToolsMenu) {
  expectMenuWindowTable("条码批量编制", "条码批量编制:", qb::app::batch_window::kControlNames);

  chooseTool(qb::render::drawTool(qb::document::ObjectType::Barcode));
  drag(at(1000, 1000), at(9000, 3500));
  expectMenuWindowTable("批量导出条码图片", "批量导出条码图片",
                        qb::exporting::batch_export_window::kControlNames);
}

// The progress window of a print from the toolbar (to the built-in PDF
// printer), checked while the job runs.
TEST_F(PrintControlNameTablesTest, TheProgressWindowOfAPrintFromTheToolbar) {
  qb::app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
  auto* print = window().findChild<QAction*>(qb::app::main_window::工具条_打印.text());
  ASSERT_NE(print, nullptr);
  bool checked = false;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (checked || !modal || modal->windowTitle() != QStringLiteral("正在进行打印,请稍后......")) return;
    checked = true;
    expectTableMatches(*modal, qb::app::print_progress_window::kControlNames);
  });
  poll.start();
  print->trigger();
  QApplication::processEvents();
  poll.stop();
  EXPECT_TRUE(checked) << "the print showed no progress window";
  qb::app::setFramePrinter({});
}

// 输入打印 from the toolbar's print of a barcode whose content is typed at
// print time. Its prompts scroll in an area only when they outgrow the
// screen, which one prompt does not.
TEST_F(PrintControlNameTablesTest, TheInputAndPrintWindowOfABarcodeTypedAtPrintTime) {
  namespace input = qb::app::input_print_window;
  chooseTool(qb::render::drawTool(qb::document::ObjectType::Barcode));
  drag(at(1000, 1000), at(9000, 3500));
  qb::apptest::clickNamed(window(), qb::editor::panel::条码_打印输入单选框);
  qb::app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
  auto* print = window().findChild<QAction*>(qb::app::main_window::工具条_打印.text());
  ASSERT_NE(print, nullptr);
  std::vector<qb::platform::ControlName> built;
  for (qb::platform::ControlName name : input::kControlNames)
    if (name != input::分组框滚动区) built.push_back(name);
  EXPECT_TRUE(answerModalWindow(
      "输入打印", [print] { print->trigger(); },
      [&](QDialog& w) {
        expectTableMatches(w, built);
        clickInWindow(w, input::结束按钮1);
      }));
  qb::app::setFramePrinter({});
}

// The question of a barcode whose check digit is wrong, asked by the
// toolbar's print of a drawn EAN-13 typed with one.
TEST_F(PrintControlNameTablesTest, TheBarcodeCheckQuestionOfAPrintFromTheToolbar) {
  chooseTool(qb::render::drawTool(qb::document::ObjectType::Barcode));
  drag(at(1000, 1000), at(9000, 3500));
  qb::apptest::typeKeysInto(window(), qb::editor::panel::条码数字编辑框, QStringLiteral("6901234567895"));
  QTest::keyClick(window().control(qb::editor::panel::条码数字编辑框), Qt::Key_Return);
  qb::app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
  auto* print = window().findChild<QAction*>(qb::app::main_window::工具条_打印.text());
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(answerModalWindow(
      "Quilbar", [print] { print->trigger(); },
      [](QDialog& w) {
        expectTableMatches(w, qb::app::barcode_check_prompt::kControlNames);
        clickInWindow(w, qb::app::barcode_check_prompt::结束打印按钮);
      }));
  qb::app::setFramePrinter({});
}
