#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include "app/data_sources/data_source_window_access.h"
#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/frame.h"
#include "app/print_windows/input_print_window_names.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "support/source_window_fixture.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// No program here writes Access files: these tests drive the window over a
// missing file and over a file that is no Access database, the two ways a
// connection fails.
class AccessSourceWindowTest : public qb::apptest::SourceWindowTest {
 protected:
  void SetUp() override {
    SourceWindowTest::SetUp();
    app::workingSourceDefinition() = {};
    writeFile("broken.mdb", "Standard Jet DB, but not really");
  }
  doc::DataSourceDef stored(const std::string& file, const std::string& range) {
    doc::DataSourceDef def;
    def.kind = 3;
    def.access.path = file;
    def.access.password = "secret";
    def.access.tableNames = {"goods", "stock"};
    def.access.tableNumber = 1;
    def.access.allFieldNames = {"code", "name"};
    def.access.fieldNumbers = {1};
    def.access.range = range;
    def.recordCount = 6;
    return def;
  }
};

TEST_F(AccessSourceWindowTest, ConnectReportsAMissingFileAndAFileThatDoesNotOpen) {
  struct ConnectCase {
    const char* file;
    const char* status;
  };
  const ConnectCase cases[] = {
      {"gone.mdb", "Access 库文件不存在！"},
      {"broken.mdb", " 数据库连接失败！"},
  };
  for (const ConnectCase& c : cases) {
    useSource({});
    app::AccessSourceWindow window(qb::app::labelDocument());
    child<QLineEdit>(window, qb::app::source_window::文件名编辑框)
        ->setText(qb::platform::toQString(fixturePath(c.file)));
    QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_access::sql单选框1),
                      Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::连接按钮), Qt::LeftButton);
    EXPECT_EQ(statusText(window, qb::app::data_source_window_access::ACCESS状态条), u(c.status)) << c.file;
    EXPECT_EQ(child<QListWidget>(window, qb::app::data_source_window_access::表名列表框)->count(), 0)
        << c.file;
    EXPECT_TRUE(
        child<QRadioButton>(window, qb::app::data_source_window_access::全部单选框Access)->isChecked())
        << c.file;
    EXPECT_TRUE(dialogs_.messages().empty()) << c.file;
    EXPECT_FALSE(window.state().connection.isOpen()) << c.file;
  }
}

TEST_F(AccessSourceWindowTest, AStoredDefinitionComesBackWhenItsFileIsMissing) {
  useSource(stored(fixturePath("gone.mdb"), "5-10"));
  app::AccessSourceWindow window(qb::app::labelDocument());
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, u("Access 库文件不存在！"));
  EXPECT_EQ(dialogs_.messages()[0].icon, qb::platform::MessageIcon::Stop);
  auto* tables = child<QListWidget>(window, qb::app::data_source_window_access::表名列表框);
  ASSERT_EQ(tables->count(), 2);
  EXPECT_EQ(tables->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(child<QLineEdit>(window, qb::app::source_window::密码编辑框)->text(), u("secret"));
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_access::范围单选框Access)->isChecked());
  EXPECT_EQ(child<QLineEdit>(window, qb::app::data_source_window_access::开始Access)->text(), u("5"));
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 6 条记录"));
  qb::apptest::screenshot(window, "access_source_window");
  window.confirm();
  EXPECT_EQ(storedDefinition().kind, 0);
  EXPECT_EQ(storedDefinition().access.path, fixturePath("gone.mdb"));
}

TEST_F(AccessSourceWindowTest, OkStoresWhatTheListsHoldWhenTheFileExists) {
  useSource(stored(fixturePath("broken.mdb"), "5-10"));
  app::AccessSourceWindow window(qb::app::labelDocument());
  EXPECT_EQ(statusText(window, qb::app::data_source_window_access::ACCESS状态条), u(" 取字段列表失败！"));
  auto* tables = child<QListWidget>(window, qb::app::data_source_window_access::表名列表框);
  tables->item(1)->setCheckState(Qt::Checked);
  child<QLineEdit>(window, qb::app::source_window::密码编辑框)->setText(u("  other "));
  window.confirm();
  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.kind, 3);
  EXPECT_EQ(def.access.password, "other");
  EXPECT_EQ(def.access.tableNames, (std::vector<std::string>{"goods", "stock"}));
  EXPECT_EQ(def.access.tableNumber, 2);
  EXPECT_TRUE(def.access.allFieldNames.empty());
  EXPECT_TRUE(def.access.fieldNumbers.empty());
  EXPECT_EQ(def.access.range, "5-10");
  EXPECT_EQ(def.recordCount, 6);
  EXPECT_TRUE(def.sampleValues.empty());
}

TEST_F(AccessSourceWindowTest, TheEndBoundIsNeverCarriedFromAnEarlierOpening) {
  useSource(stored(fixturePath("broken.mdb"), "5-10"));
  {
    app::AccessSourceWindow earlier(qb::app::labelDocument());
    ASSERT_EQ(earlier.state().recordCount, 6);
  }
  useSource({});
  app::AccessSourceWindow window(qb::app::labelDocument());
  EXPECT_EQ(window.state().rangeLimit, 0);
  EXPECT_EQ(window.state().recordCount, 0);
  QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_access::范围单选框Access),
                    Qt::LeftButton);
  child<QLineEdit>(window, qb::app::data_source_window_access::结束Access)->setText(u("50"));
  QTest::keyClick(child<QLineEdit>(window, qb::app::data_source_window_access::结束Access), Qt::Key_Return);
  EXPECT_EQ(child<QLineEdit>(window, qb::app::data_source_window_access::结束Access)->text(), u("0"));
}

// A file that is no database, chosen with 浏览... and connected with 连接:
// the window says why it found no table, the reader's reason beside the
// failure; 确定 then says it again and stays, storing nothing.
TEST_F(AccessSourceWindowTest, AFileThatIsNoDatabaseSaysWhyAndOkStoresNothing) {
  std::string jetOnly(4096, '\0');
  jetOnly.replace(4, 15, "Standard Jet DB");
  const struct {
    const char* file;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"goods.mdb", "code,name\r\nA01,apple\r\n",
       "文件不是 Access 数据库（开头不是 .mdb 或 .accdb 文件的开头）"},
      {"empty.accdb", "", "文件是空的"},
      {"short.mdb", "Standard", "文件不是 Access 数据库（太短）"},
      {"pages.mdb", jetOnly, "读不出 Access 数据库的表清单"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    useSource({});
    dialogs_ = {};
    const std::string path = writeFile(c.file, c.bytes);
    app::AccessSourceWindow window(qb::app::labelDocument());
    dialogs_.answerFile(qb::platform::toQString(path));
    QTest::mouseClick(child<QPushButton>(window, qb::app::data_source_window_access::access按钮1),
                      Qt::LeftButton);
    // Browsing only fills in the path; nothing is opened until 连接.
    EXPECT_EQ(child<QLineEdit>(window, qb::app::source_window::文件名编辑框)->text(),
              qb::platform::toQString(path));
    EXPECT_EQ(child<QListWidget>(window, qb::app::data_source_window_access::表名列表框)->count(), 0);
    QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::连接按钮), Qt::LeftButton);
    EXPECT_EQ(statusText(window, qb::app::data_source_window_access::ACCESS状态条), u(" 数据库连接失败！"));
    const QList<QLabel*> parts =
        child<QWidget>(window, qb::app::data_source_window_access::ACCESS状态条)->findChildren<QLabel*>();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[2]->text().startsWith(u(c.reason))) << parts[2]->text().toStdString();
    EXPECT_FALSE(parts[2]->isHidden());
    EXPECT_EQ(child<QListWidget>(window, qb::app::data_source_window_access::表名列表框)->count(), 0);
    EXPECT_TRUE(dialogs_.messages().empty());

    window.confirm();
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_TRUE(dialogs_.messages()[0].text.startsWith(u("数据库连接失败！\n") + u(c.reason)))
        << dialogs_.messages()[0].text.toStdString();
    EXPECT_EQ(dialogs_.messages()[0].icon, qb::platform::MessageIcon::Stop);
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(storedDefinition().kind, 0);
    EXPECT_TRUE(storedDefinition().access.path.empty());
  }
}

}  // namespace
