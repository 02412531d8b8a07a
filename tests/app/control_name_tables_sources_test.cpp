// The data-source windows' tables of control names against the windows the
// program builds, each reached as the user reaches it: the wizard from the
// 数据库 page, each kind's window through the wizard, the separator window
// from the batch window's import. A window's controls are its own table's
// names and the names the shared frame builds around them.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <set>
#include <string>

#include "app/batch/batch_window_names.h"
#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/data_source_window_custom_names.h"
#include "app/data_sources/data_source_window_db2_names.h"
#include "app/data_sources/data_source_window_dbf_names.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/data_source_window_mysql_names.h"
#include "app/data_sources/data_source_window_oracle_names.h"
#include "app/data_sources/data_source_window_sqlite_names.h"
#include "app/data_sources/data_source_window_sqlserver_names.h"
#include "app/data_sources/data_source_window_text_names.h"
#include "app/data_sources/data_source_wizard.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/import_settings_pickers_names.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/main_window_names.h"
#include "platform/text.h"
#include "platform/ui/window_names.h"
#include "support/control_name_checks.h"
#include "support/database_window_driver.h"
#include "support/program_windows.h"
#include "support/source_window_script.h"

namespace {

namespace app = qb::app;
using Names = qb::test::ControlNames;

QString u(const char* s) { return QString::fromUtf8(s); }

// Every name of `own` is a control of the window (unless the table is
// shared with a window not shown here), and every named control is
// declared in `own` or `shared`.
void expectTablesMatch(const std::set<std::string>& built, Names own, Names shared, bool ownShared = false) {
  if (!ownShared) qb::test::expectEveryNameBuilt(built, own);
  qb::test::expectEveryControlDeclared(built, {own, shared});
}

class SourceControlNameTablesTest : public qb::apptest::DatabaseWindowTest {};

TEST_F(SourceControlNameTablesTest, TheWizardAndEveryKindsWindowHoldEachDeclaredControlAndNoUndeclaredOne) {
  bool wizardChecked = false;
  qb::apptest::whenModalOpens(qb::platform::window::kDataSourceWizard.text(), [&](QWidget& wizard) {
    wizardChecked = true;
    expectTablesMatch(qb::test::namedControls(wizard), app::data_source_wizard::kControlNames, {});
    wizard.findChild<QPushButton*>(app::data_source_wizard::取消.text())->click();
  });
  qb::apptest::click(window(), qb::app::main_window::新建数据源按钮);
  EXPECT_TRUE(wizardChecked) << "the wizard did not open";

  const struct {
    qb::platform::ControlName radio;
    const char* title;
    Names names;
  } rows[] = {
      {app::data_source_wizard::文本文件单选框, "数据源窗口_文本文件(*.txt;*.csv)",
       app::data_source_window_text::kControlNames},
      {app::data_source_wizard::Excel单选框, "数据源窗口_Excel 文件(*.xls;*.xlsx)",
       app::data_source_window_excel::kControlNames},
      {app::data_source_wizard::Access单选框, "数据源窗口_Access 数据库(*.mdb;*.accdb)",
       app::data_source_window_access::kControlNames},
      {app::data_source_wizard::MySQL单选框, "数据源窗口_MySQL 数据库",
       app::data_source_window_mysql::kControlNames},
      {app::data_source_wizard::SQLServer单选框, "数据源窗口_SQL Server 数据库",
       app::data_source_window_sqlserver::kControlNames},
      {app::data_source_wizard::EDB单选框, "数据源窗口_EDB数据库(*.edb)",
       app::data_source_window_edb::kControlNames},
      {app::data_source_wizard::DBF单选框, "数据源窗口_DBF数据库(*.dbf)",
       app::data_source_window_dbf::kControlNames},
      {app::data_source_wizard::Oracle单选框, "数据源窗口_Oracle 数据库",
       app::data_source_window_oracle::kControlNames},
      {app::data_source_wizard::Sqlite单选框, "数据源窗口_Sqlite 数据库",
       app::data_source_window_sqlite::kControlNames},
      {app::data_source_wizard::DB2单选框, "数据源窗口_DB2 数据库",
       app::data_source_window_db2::kControlNames},
      {app::data_source_wizard::自定义单选框, "自定义数据源窗口",
       app::data_source_window_custom::kControlNames},
  };
  std::set<std::string> builtByAny;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.title);
    bool shown = false;
    throughWizard(r.radio, r.title, [&](QWidget& w) {
      shown = true;
      std::set<std::string> built = qb::test::namedControls(w);
      builtByAny.insert(built.begin(), built.end());
      // A record box's spinners are named after the box.
      for (qb::platform::ControlName box : r.names) {
        built.erase(app::source_window::spinnerUpName(box));
        built.erase(app::source_window::spinnerDownName(box));
      }
      expectTablesMatch(built, r.names, app::source_window::kControlNames);
      qobject_cast<QDialog*>(&w)->reject();
    });
    EXPECT_TRUE(shown) << "the window did not open";
  }
  // Each name of the shared frame is built by one window at least.
  for (qb::platform::ControlName name : app::source_window::kControlNames)
    EXPECT_TRUE(builtByAny.count(std::string(name.utf8())))
        << "declared, built by no window: " << name.utf8();
}

TEST_F(SourceControlNameTablesTest, TheSeparatorWindowOfTheBatchImportHoldsOnlyDeclaredControls) {
  const std::filesystem::path csv = program->home() / "goods.csv";
  std::ofstream(csv, std::ios::binary) << "code,name\r\n1,a\r\n";
  QAction* entry = window().menuAction(u("条码批量编制"));
  ASSERT_NE(entry, nullptr);
  bool separatorShown = false;
  EXPECT_TRUE(qb::apptest::answerModalWindow(
      "条码批量编制:", [entry] { entry->trigger(); },
      [&](QDialog& batch) {
        program->dialogs().answerFile(QString::fromStdString(csv.string()));
        namespace names = app::import_settings_pickers;
        EXPECT_TRUE(qb::apptest::answerModalWindow(
            "导入文本设置:", [&] { qb::apptest::clickInWindow(batch, qb::app::batch_window::导入按钮); },
            [&](QDialog& d) {
              separatorShown = true;
              // The table serves the Access window too: its list is not here.
              expectTablesMatch(qb::test::namedControls(d), names::kControlNames, {}, true);
              for (qb::platform::ControlName name : {names::分组框1, names::行单选框0, names::TAB单选框,
                                                     names::其他单选框4, names::分割符编辑框, names::确认}) {
                EXPECT_NE(d.findChild<QWidget*>(name.text()), nullptr)
                    << "declared, not built: " << name.utf8();
              }
              qb::apptest::clickInWindow(d, names::确认);
            }));
        batch.reject();
      }));
  EXPECT_TRUE(separatorShown);
}

}  // namespace
