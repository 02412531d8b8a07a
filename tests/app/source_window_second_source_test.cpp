/*
 * Drives the started designer with real key strokes and clicks: for each kind of source, the
 * wizard opens the kind's window twice, cancelling it the first time and confirming it with
 * another file the second. The steps sit in nested handlers that whenModalOpens registers before
 * the click that opens the window, because a modal window keeps that click from returning until it
 * closes. A row of kRows supplies the controls, files and connect step of its kind. The result is
 * read from the label document, where the newest data source must carry the second file's path.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>

#include "app/data_sources/data_source_window_dbf_names.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/data_source_window_text_names.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "data/edb/csv_import.h"
#include "data/support/kind_fixtures.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/main_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/source_window_script.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace document = qb::document;
namespace fs = std::filesystem;

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A kind the wizard offers, and how its window connects a file.
struct KindRow {
  const char* kind;
  qb::platform::ControlName radio;  // on the wizard's kind page
  const char* caption;              // of the kind's window
  const char* first;
  const char* second;
  qb::platform::ControlName allRadio;
  qb::platform::ControlName rangeRadio;
  qb::platform::ControlName endBox;
  std::function<void(QWidget& window, const QString& path)> connect;
  std::function<std::string(const document::DataSourceDef&)> storedPath;
};

// The file box is looked up by one control name in whichever kind's window is passed. An empty
// button name means that typing is all, and the caller starts the reading itself.
void typeAndConnect(QWidget& window, const QString& path, qb::platform::ControlName button) {
  typeKeysInto(window, qb::app::data_source_window_excel::文件名编辑框, path);
  if (!button.empty()) clickButton(window, button);
}

// The caption must match the title of the kind's window exactly, since the handler for that window
// is registered under it.
const KindRow kRows[] = {
    {"text", qb::app::data_source_wizard::文本文件单选框, "数据源窗口_文本文件(*.txt;*.csv)", "goods.csv",
     "second.csv", qb::app::data_source_window_text::全部单选框txt,
     qb::app::data_source_window_text::范围单选框txt, qb::app::data_source_window_text::结束txt,
     [](QWidget& w, const QString& path) {
       // The text window gets no button; the Return key sent to the file box next makes it read.
       typeAndConnect(w, path, {});
       QTest::keyClick(platform::findControl<QLineEdit>(w, app::data_source_window_text::文件名编辑框),
                       Qt::Key_Return);
     },
     [](const document::DataSourceDef& d) { return d.textFile.path; }},
    {"excel", qb::app::data_source_wizard::Excel单选框, "数据源窗口_Excel 文件(*.xls;*.xlsx)", "goods.xlsx",
     "second.xlsx", qb::app::data_source_window_excel::excel全部单选框,
     qb::app::data_source_window_excel::excel范围单选框, qb::app::data_source_window_excel::excel结束,
     [](QWidget& w, const QString& path) {
       typeAndConnect(w, path, qb::app::data_source_window_excel::刷新按钮);
     },
     [](const document::DataSourceDef& d) { return d.excel.path; }},
    {"dbf", qb::app::data_source_wizard::DBF单选框, "数据源窗口_DBF数据库(*.dbf)", "goods.dbf", "second.dbf",
     qb::app::data_source_window_dbf::全部单选框dbf, qb::app::data_source_window_dbf::范围单选框dbf,
     qb::app::data_source_window_dbf::结束dbf,
     [](QWidget& w, const QString& path) { typeAndConnect(w, path, qb::app::source_window::连接按钮); },
     [](const document::DataSourceDef& d) { return d.dbf.path; }},
    {"edb", qb::app::data_source_wizard::EDB单选框, "数据源窗口_EDB数据库(*.edb)", "goods.edb", "second.edb",
     qb::app::data_source_window_edb::全部单选框edb, qb::app::data_source_window_edb::范围单选框edb,
     qb::app::data_source_window_edb::结束edb,
     [](QWidget& w, const QString& path) {
       // Typed first, because the connect click inside typeAndConnect already needs it.
       typeKeysInto(w, qb::app::source_window::密码编辑框, u("pw"));
       typeAndConnect(w, path, qb::app::source_window::连接按钮);
     },
     [](const document::DataSourceDef& d) { return d.edb.path; }},
};

// A user of the started designer makes a source in the wizard: the kind's
// window connects one file and is cancelled, then opens again for the
// source the wizard makes next. That opening shows nothing of the first
// file and stores only the file it connected itself.
class SecondSourceTest : public StartedProgramTest {
 protected:
  // Files live in the started program's home folder, and the full path is what gets typed and
  // later compared with the stored one.
  QString at(const char* name) const { return QString::fromStdString((program->home() / name).string()); }
  void makeFiles() {
    namespace fixtures = qb::data::testing;
    const fs::path home = program->home();
    fixtures::makeGoodsCsv(home / "goods.csv");
    // Binary mode keeps the \r\n line ends exactly as written on any platform.
    std::ofstream(home / "second.csv", std::ios::binary) << "x,y\r\nz,w\r\n";
    fixtures::makeGoodsXlsx(home / "goods.xlsx");
    fixtures::makeGoodsXlsx(home / "second.xlsx");
    fixtures::makeGoodsDbf(home / "goods.dbf");
    fixtures::makeGoodsDbf(home / "second.dbf");
    std::string error;
    // Converted from goods.csv, so this has to come after that file is made; both databases hold
    // the same records.
    for (const char* edb : {"goods.edb", "second.edb"})
      ASSERT_TRUE(
          qb::data::edb::convertCsvToEdb((home / "goods.csv").string(), (home / edb).string(), "pw", error))
          << error;
  }
  // Searches from the end, so it finds the source added last even when earlier rows have left
  // theirs in the document. Returns null when there is none. The pointer leads into the object
  // list and holds just until that list changes.
  const document::DataSourceDef* lastSource() const {
    const document::LabelDocument& d = qb::app::labelDocument();
    for (auto e = d.objectList.rbegin(); e != d.objectList.rend(); ++e)
      if (e->object.objectType() == document::ObjectType::DataSource) return &e->object.dataSource();
    return nullptr;
  }
};

TEST_F(SecondSourceTest, TheKindWindowOpenedAgainStartsFromNothing) {
  makeFiles();
  auto* panel = platform::findControl<QTabWidget>(window(), editor::main_window::总选择夹);
  // Tab indexes count from 0, so this click brings the panel's second tab forward.
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(1).center());
  for (const KindRow& row : kRows) {
    SCOPED_TRACE(row.kind);
    const QString first = at(row.first);
    const QString second = at(row.second);
    // Declared outside the handlers because the first opening writes it, the second compares with
    // it, and the test checks it after the wizard has closed.
    QString firstCount;
    // Nothing runs yet: this is registered for the click on the new-source button below. The
    // handlers capture locals by reference, which works because that click returns after the
    // wizard is done.
    whenModalOpens(u("数据源创建向导"), [&](QWidget& wizard) {
      clickNamed(wizard, row.radio);
      whenModalOpens(u(row.caption), [&](QWidget& w) {
        row.connect(w, first);
        firstCount = platform::findControl<QLabel>(w, app::source_window::数量标签)->text();
        // Cancelling returns to the wizard, still on its kind page, so the same kind can be chosen
        // again.
        clickButton(w, qb::app::data_source_wizard::取消);
      });
      // Opens the kind's window and comes back after the handler above has cancelled it.
      clickButton(wizard, qb::app::data_source_wizard::下一步);

      clickNamed(wizard, row.radio);
      whenModalOpens(u(row.caption), [&](QWidget& w) {
        EXPECT_TRUE(platform::findControl<QLineEdit>(w, app::source_window::文件名编辑框)->text().isEmpty());
        // Compared with the first file's text and not with fixed wording, so it holds for whatever
        // the label says when nothing is connected.
        EXPECT_NE(platform::findControl<QLabel>(w, app::source_window::数量标签)->text(), firstCount);
        for (QTableWidget* grid : w.findChildren<QTableWidget*>()) EXPECT_EQ(grid->rowCount(), 0);
        for (QListWidget* list : w.findChildren<QListWidget*>()) EXPECT_EQ(list->count(), 0);
        // No records yet: the end box has nothing to count up to.
        clickNamed(w, row.rangeRadio);
        typeKeysInto(w, row.endBox, u("50"));
        // Return commits the entry: with no records, the 50 is cut down to 0.
        QTest::keyClick(w.findChild<QLineEdit*>(row.endBox.text()), Qt::Key_Return);
        EXPECT_EQ(w.findChild<QLineEdit*>(row.endBox.text())->text(), u("0"));
        // Back to all records before connecting, or the range ending at 0 would still be chosen
        // for the second file.
        clickNamed(w, row.allRadio);
        row.connect(w, second);
        // The wizard goes on with a source that has a chosen field.
        if (platform::findControl<QPushButton>(w, app::source_window::全选按钮))
          clickButton(w, qb::app::source_window::全选按钮);
        clickButton(w, qb::app::source_window::确认);
      });
      // The first click opens the kind's window, where the handler confirms the second file; the
      // next one takes the wizard on from there.
      clickButton(wizard, qb::app::data_source_wizard::下一步);
      clickButton(wizard, qb::app::data_source_wizard::下一步);
    });
    clickNamed(window(), qb::app::main_window::新建数据源按钮);
    // Still empty if the first kind window did not open, so this also shows that the handlers ran.
    EXPECT_FALSE(firstCount.isEmpty());
    const document::DataSourceDef* stored = lastSource();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(platform::toQString(row.storedPath(*stored)), second);
    EXPECT_GT(stored->recordCount, 0);
  }
}

}  // namespace
}  // namespace qb::apptest
