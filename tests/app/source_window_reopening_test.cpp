/*
 * Runs one scenario over five kinds of data source window: connect a first file, cancel, open the
 * window again and check that it is empty, then connect and store a second file. A table of
 * ReopenCase rows hides each window class behind QDialog and supplies the functions that open,
 * connect and inspect it, so a single test body serves every kind. The windows work on the shared
 * label document and the shared working source definition, which is why the test resets the
 * definition before each opening. Access has no second file, and its row ends after the checks for
 * emptiness.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "app/data_sources/data_source_window_access.h"
#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/data_source_window_dbf.h"
#include "app/data_sources/data_source_window_dbf_names.h"
#include "app/data_sources/data_source_window_edb.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/data_source_window_excel.h"
#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/data_source_window_text.h"
#include "app/data_sources/data_source_window_text_names.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/frame.h"
#include "data/edb/csv_import.h"
#include "data/support/kind_fixtures.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/source_window_fixture.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A user opens a file-kind window for one source, connects it, closes the
// window, and opens the window again for a second source: the second
// opening starts from nothing (no records, no connection, no file) and
// stores only what it read itself.
class SourceWindowReopeningTest : public qb::apptest::SourceWindowTest {
 protected:
  // The working definition outlives a window and a test, so it is cleared here; a source left by
  // an earlier test would otherwise be what the first window opens with.
  void SetUp() override {
    SourceWindowTest::SetUp();
    app::workingSourceDefinition() = {};
  }
};

// Types `path` into the window's file box, or clicks one of its buttons, as
// its user does.
void typeFile(QDialog& window, const std::string& path) {
  // setText doesn't emit editingFinished or textEdited as real typing does, so the callers follow
  // it with an explicit read or a button click.
  qb::platform::findControl<QLineEdit>(window, qb::app::source_window::文件名编辑框)
      ->setText(qb::platform::toQString(path));
}
void click(QDialog& window, qb::platform::ControlName button) {
  QTest::mouseClick(qb::platform::findControl<QPushButton>(window, button), Qt::LeftButton);
}

// One kind of window with what the test needs to drive it. The functions take a QDialog and cast
// it down without a check, so those of one row must all name the window class that its open
// creates.
struct ReopenCase {
  const char* kind;
  std::function<std::unique_ptr<QDialog>()> open;
  // Connects `file` in an open window (the first source and the second).
  std::function<void(QDialog&, const std::string& path)> connect;
  std::function<std::int32_t(const QDialog&)> recordCount;
  // What counts as connected differs by kind: an open connection for excel and dbf, a remembered
  // path for text and edb, a filled table list for access.
  std::function<bool(const QDialog&)> connected;
  std::function<std::string(const doc::DataSourceDef&)> storedPath;
  std::string first;
  // File names relative to the fixture folder. An empty second name ends the case once the
  // reopened window has been found empty.
  std::string second;
  qb::platform::ControlName allRadio;
  qb::platform::ControlName rangeRadio;
  qb::platform::ControlName endBox;
  const char* askForFile;  // the message of a connect with an empty box; none when null
  // The first source as a stored definition of `first` the window restores
  // (no program here writes Access files to connect); none for the others.
  std::function<doc::DataSourceDef(const std::string& path)> firstStored = nullptr;
};

// The window is shown before it is handed over, because the simulated clicks need visible
// controls. The caller owns it, and destroying it through QDialog is sound since that destructor
// is virtual.
template <typename Window>
std::unique_ptr<QDialog> opened() {
  auto window = std::make_unique<Window>(qb::app::labelDocument());
  window->show();
  return window;
}

// The count comes from the window's own state, not from a label, so it can be compared with the
// count stored later.
template <typename Window>
std::int32_t countOf(const QDialog& window) {
  return static_cast<const Window&>(window).state().recordCount;
}

template <typename Window>
bool connectionOf(const QDialog& window) {
  return static_cast<const Window&>(window).state().connection.isOpen();
}

std::vector<ReopenCase> reopenCases() {
  return {
      {"text", opened<app::TextFileSourceWindow>,
       [](QDialog& w, const std::string& path) {
         typeFile(w, path);
         // Called directly, since this row has no button to click for reading the file.
         static_cast<app::TextFileSourceWindow&>(w).readFromEdit();
       },
       countOf<app::TextFileSourceWindow>,
       [](const QDialog& w) {
         return !static_cast<const app::TextFileSourceWindow&>(w).state().readPath.empty();
       },
       [](const doc::DataSourceDef& d) { return d.textFile.path; }, "goods.csv", "second.csv",
       qb::app::data_source_window_text::全部单选框txt, qb::app::data_source_window_text::范围单选框txt,
       qb::app::data_source_window_text::结束txt, nullptr},
      {"excel", opened<app::ExcelSourceWindow>,
       [](QDialog& w, const std::string& path) {
         typeFile(w, path);
         click(w, qb::app::data_source_window_excel::刷新按钮);
       },
       countOf<app::ExcelSourceWindow>, connectionOf<app::ExcelSourceWindow>,
       [](const doc::DataSourceDef& d) { return d.excel.path; }, "goods.xlsx", "second.xlsx",
       qb::app::data_source_window_excel::excel全部单选框, qb::app::data_source_window_excel::excel范围单选框,
       qb::app::data_source_window_excel::excel结束, nullptr},
      {"dbf", opened<app::DbfSourceWindow>,
       [](QDialog& w, const std::string& path) {
         typeFile(w, path);
         click(w, qb::app::source_window::连接按钮);
       },
       countOf<app::DbfSourceWindow>, connectionOf<app::DbfSourceWindow>,
       [](const doc::DataSourceDef& d) { return d.dbf.path; }, "goods.dbf", "second.dbf",
       qb::app::data_source_window_dbf::全部单选框dbf, qb::app::data_source_window_dbf::范围单选框dbf,
       qb::app::data_source_window_dbf::结束dbf, "请选择要打开dbf数据库文件！"},
      {"edb", opened<app::EdbSourceWindow>,
       [](QDialog& w, const std::string& path) {
         typeFile(w, path);
         // The password has to be in its box before the connect click, and it must match the one
         // the edb fixtures are made with.
         qb::platform::findControl<QLineEdit>(w, qb::app::source_window::密码编辑框)->setText(u("pw"));
         click(w, qb::app::source_window::连接按钮);
       },
       countOf<app::EdbSourceWindow>,
       [](const QDialog& w) { return !static_cast<const app::EdbSourceWindow&>(w).state().openPath.empty(); },
       [](const doc::DataSourceDef& d) { return d.edb.path; }, "goods.edb", "second.edb",
       qb::app::data_source_window_edb::全部单选框edb, qb::app::data_source_window_edb::范围单选框edb,
       qb::app::data_source_window_edb::结束edb, "请选择要打开edb数据库文件！"},
      {"access", opened<app::AccessSourceWindow>, [](QDialog&, const std::string&) {},
       countOf<app::AccessSourceWindow>,
       [](const QDialog& w) {
         // The connect function of this row does nothing; the tables listed from the stored
         // definition stand for the connection.
         return qb::platform::findControl<QListWidget>(w, qb::app::data_source_window_access::表名列表框)
                    ->count() > 0;
       },
       [](const doc::DataSourceDef& d) { return d.access.path; }, "broken.mdb", "",
       qb::app::data_source_window_access::全部单选框Access,
       qb::app::data_source_window_access::范围单选框Access, qb::app::data_source_window_access::结束Access,
       nullptr,
       [](const std::string& path) {
         doc::DataSourceDef def;
         def.kind = int(doc::DataSourceKind::Access);
         def.access.path = path;
         def.access.tableNames = {"goods", "stock"};
         def.access.tableNumber = 1;
         // Range and count agree: records 5 to 10 inclusive are 10 - 5 + 1 = 6.
         def.access.range = "5-10";
         def.recordCount = 6;
         return def;
       }},
  };
}

TEST_F(SourceWindowReopeningTest, ASecondSourceSeesNothingOfTheFirst) {
  namespace fixtures = qb::data::testing;
  fixtures::makeGoodsCsv(folder_.path() / "goods.csv");
  // Differs from the goods file in content and separator. The second xlsx, dbf and edb files hold
  // the same goods as the first, so for those kinds it is the stored path that tells the two
  // sources apart.
  writeFile("second.csv", "x;y\r\nz;w\r\n");
  fixtures::makeGoodsXlsx(folder_.path() / "goods.xlsx");
  fixtures::makeGoodsXlsx(folder_.path() / "second.xlsx");
  fixtures::makeGoodsDbf(folder_.path() / "goods.dbf");
  fixtures::makeGoodsDbf(folder_.path() / "second.dbf");
  writeFile("broken.mdb", "Standard Jet DB, but not really");
  std::string error;
  // Both databases are converted from goods.csv, which therefore has to be written first.
  for (const char* edb : {"goods.edb", "second.edb"})
    ASSERT_TRUE(qb::data::edb::convertCsvToEdb((folder_.path() / "goods.csv").string(),
                                               (folder_.path() / edb).string(), "pw", error))
        << error;

  for (const ReopenCase& c : reopenCases()) {
    SCOPED_TRACE(c.kind);
    // Drops the messages of the kind before, so that the count of exactly one further down belongs
    // to this round.
    dialogs_ = {};
    useSource(c.firstStored ? c.firstStored(fixturePath(c.first)) : doc::DataSourceDef{});
    {
      // The inner block destroys the first window before the second is made, so whatever the
      // second shows can't come from a window still alive.
      std::unique_ptr<QDialog> window = c.open();
      c.connect(*window, fixturePath(c.first));
      // Guards the checks after reopening: if the first source had not been read, an empty second
      // window would prove nothing.
      ASSERT_GT(c.recordCount(*window), 0);
      ASSERT_TRUE(c.connected(*window));
      window->reject();
    }

    // With an empty definition handed in, any record, path or row in the new window would have to
    // be a leftover of the first.
    useSource({});
    std::unique_ptr<QDialog> window = c.open();
    EXPECT_EQ(c.recordCount(*window), 0);
    EXPECT_FALSE(c.connected(*window));
    EXPECT_TRUE(child<QLineEdit>(*window, qb::app::source_window::文件名编辑框)->text().isEmpty());
    for (QTableWidget* grid : window->findChildren<QTableWidget*>()) EXPECT_EQ(grid->rowCount(), 0);
    for (QListWidget* list : window->findChildren<QListWidget*>()) EXPECT_EQ(list->count(), 0);
    // No records yet: the end box has nothing to count up to.
    QTest::mouseClick(child<QRadioButton>(*window, c.rangeRadio), Qt::LeftButton);
    auto* end = child<QLineEdit>(*window, c.endBox);
    // Return commits the entry, and 50 is cut down to the record count, which is 0 here.
    end->setText(u("50"));
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_EQ(end->text(), u("0"));
    QTest::mouseClick(child<QRadioButton>(*window, c.rangeRadio), Qt::LeftButton);
    if (c.askForFile) {
      // The file box is still empty, so the click must bring up one message and no connection.
      click(*window, qb::app::source_window::连接按钮);
      ASSERT_EQ(dialogs_.messages().size(), 1u);
      EXPECT_EQ(dialogs_.messages()[0].text, u(c.askForFile));
    }

    if (c.second.empty()) continue;
    // The second source connected and stored: its own file and count.
    QTest::mouseClick(child<QRadioButton>(*window, c.allRadio), Qt::LeftButton);
    c.connect(*window, fixturePath(c.second));
    // Read before the confirming click, so the stored count is compared with what the window
    // itself held.
    const std::int32_t secondCount = c.recordCount(*window);
    click(*window, qb::app::source_window::确认);
    EXPECT_NE(storedDefinition().kind, 0);
    EXPECT_EQ(c.storedPath(storedDefinition()), fixturePath(c.second));
    EXPECT_EQ(storedDefinition().recordCount, secondCount);
  }
}

}  // namespace
