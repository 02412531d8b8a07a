// A workbook's cells show in the designer as they print: a user of the
// started designer makes an Excel source in the wizard over a workbook whose
// numbers stand in a Chinese spreadsheet's formats (G/通用格式 with a literal,
// 000-0000, # ?/?, [DBNum1], a date with Chinese literals). The Excel
// window's field preview lists each as the spreadsheet shows it, and the
// first record, which the window stores for the designer, is what the
// canvas shows for a field bound to the column. The texts are those of
// tests/data/kinds/number-formats.tsv, which the print run's reading of the
// same codes is held to (tests/data/workbook_shown_text_test.cpp). Then the
// committed workbooks of tests/data/kinds/cell-kinds.tsv, sheet by sheet.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "data/design_time.h"
#include "data/support/kind_fixtures.h"
#include "data/support/shown_table.h"
#include "editor/panel/main_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/source_tree.h"
#include "support/source_window_script.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace document = qb::document;

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const struct {
  const char* code;
  double value;
  const char* shown;
} kCells[] = {
    {"G/通用格式\"件\"", 123, "123件"},
    {"000-0000", 5551234, "555-1234"},
    {"# ?/?", 1.5, "1 1/2"},
    {"[DBNum1][$-804]G/通用格式", 123, "一百二十三"},
    {"yyyy\"年\"m\"月\"d\"日\"", 46375, "2026年12月19日"},
};

class WorkbookShownPreviewTest : public StartedProgramTest {
 protected:
  // The values of field `field` (of `fieldCount`) of sheet `sheet` as the
  // Excel window lists them, once the user typed the workbook's path and
  // the sheet's number, connected and clicked the field.
  QStringList listedValues(QWidget& w, const QString& workbook, int field = 0, int fieldCount = 1,
                           int sheet = 1) {
    typeKeysInto(w, app::data_source_window_excel::文件名编辑框, workbook);
    typeKeysInto(w, app::data_source_window_excel::表单序号编辑框2, QString::number(sheet));
    clickButton(w, app::data_source_window_excel::刷新按钮);
    auto* fields = platform::findControl<QListWidget>(w, app::data_source_window_excel::字段名列表框);
    auto* grid = platform::findControl<QTableWidget>(w, app::data_source_window_excel::excel超级框);
    if (!fields || !grid || fields->count() != fieldCount) {
      ADD_FAILURE() << "the window shows no field of the workbook";
      return {};
    }
    const QRect item = fields->visualItemRect(fields->item(field));
    QTest::mouseClick(fields->viewport(), Qt::LeftButton, {}, item.center());
    QStringList values;
    for (int r = 0; r < grid->rowCount(); ++r)
      values << (grid->item(r, 0) ? grid->item(r, 0)->text() : QString());
    return values;
  }
};

TEST_F(WorkbookShownPreviewTest, TheWindowAndTheCanvasShowCellsAsTheSpreadsheetDoes) {
  std::vector<data::testing::FormattedNumber> cells;
  QStringList shown;
  for (const auto& cell : kCells) {
    cells.push_back({cell.code, cell.value});
    shown << u(cell.shown);
  }
  const std::filesystem::path workbook = program->home() / "formats.xlsx";
  data::testing::makeFormattedNumbersXlsx(workbook, "Sheet1", "shown", cells);

  auto* panel = platform::findControl<QTabWidget>(window(), editor::main_window::总选择夹);
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(1).center());
  QStringList listed;
  whenModalOpens(u("数据源创建向导"), [&](QWidget& wizard) {
    clickNamed(wizard, app::data_source_wizard::Excel单选框);
    whenModalOpens(u("数据源窗口_Excel 文件(*.xls;*.xlsx)"), [&](QWidget& w) {
      listed = listedValues(w, QString::fromStdString(workbook.string()));
      clickButton(w, app::source_window::全选按钮);
      clickButton(w, app::source_window::确认);
    });
    clickButton(wizard, app::data_source_wizard::下一步);
    clickButton(wizard, app::data_source_wizard::下一步);
  });
  clickNamed(window(), app::main_window::新建数据源按钮);
  EXPECT_EQ(listed, shown);

  const document::LabelDocument& doc = app::labelDocument();
  const document::LayerEntry* source = nullptr;
  for (const document::LayerEntry& entry : doc.objectList)
    if (entry.object.objectType() == document::ObjectType::DataSource) source = &entry;
  ASSERT_NE(source, nullptr);
  // Field 1 of the source, as the canvas draws an object bound to it.
  EXPECT_EQ(platform::gbkToUtf8(data::dataSourcePreviewValue(doc, source->name, 1)), kCells[0].shown);
}

// The committed workbooks of the cells beyond the formats
// (tests/data/kinds/cell-kinds.tsv: colours named in Chinese, errors, truth
// values, long numbers, General's exponent, locale names, the 1900 and 1904
// calendars), each sheet in turn in one Excel window: its "shown" field
// lists what the print run prints.
TEST_F(WorkbookShownPreviewTest, TheWindowListsEveryKindOfCellAsItPrints) {
  auto* panel = platform::findControl<QTabWidget>(window(), editor::main_window::总选择夹);
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(1).center());
  constexpr int kShownField = 2, kFields = 3;  // code, value, shown
  whenModalOpens(u("数据源创建向导"), [&](QWidget& wizard) {
    clickNamed(wizard, app::data_source_wizard::Excel单选框);
    whenModalOpens(u("数据源窗口_Excel 文件(*.xls;*.xlsx)"), [&](QWidget& w) {
      for (const bool system1904 : {false, true}) {
        const std::vector<std::vector<data::testing::ShownRow>> sheets =
            data::testing::cellKindsSheets(system1904);
        for (const char* extension : {".xls", ".xlsx"}) {
          const std::string name = std::string(system1904 ? "cell-kinds-1904" : "cell-kinds") + extension;
          const std::string workbook = std::string(QB_TEST_DATA) + "/kinds/" + name;
          for (std::size_t n = 0; n < sheets.size(); ++n) {
            SCOPED_TRACE(name + " sheet " + std::to_string(n + 1));
            QStringList shown;
            for (const data::testing::ShownRow& row : sheets[n]) shown << QString::fromStdString(row.shown);
            EXPECT_EQ(listedValues(w, QString::fromStdString(workbook), kShownField, kFields, int(n) + 1),
                      shown);
          }
        }
      }
      clickButton(w, app::source_window::取消);
    });
    clickButton(wizard, app::data_source_wizard::下一步);
    clickButton(wizard, app::data_source_wizard::取消);
  });
  clickNamed(window(), app::main_window::新建数据源按钮);
}

}  // namespace
}  // namespace qb::apptest
