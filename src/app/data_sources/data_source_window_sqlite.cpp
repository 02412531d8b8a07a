#include "app/data_sources/data_source_window_sqlite.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/data_sources/data_source_window_sqlite_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_frame.h"
#include "app/frame/frame.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = data_source_window_sqlite;

namespace {

constexpr int kSqlite = int(document::DataSourceKind::Sqlite);

DatabaseWindowProfile sqliteProfile() {
  DatabaseWindowProfile p;
  p.kind = kSqlite;
  p.withdrawRefillsPickers = true;
  p.emptyStatement = EmptyStatement::SilentOnceOpened;
  p.name = &platform::window::kSqliteSourceWindow;
  p.parts.helpTopic = "/code/17.htm";
  p.parts.statusBar = names::Sqlite状态条;
  p.parts.grid = names::Sqlite超级框;
  p.parts.range = {names::开始Sqlite, names::结束Sqlite, names::全部单选框Sqlite, names::范围单选框Sqlite,
                   "序号从",          names::sql单选框1, names::sql编辑框,        names::Sqlite按钮};
  p.note =
      "    Sqlite数据库是一个小型关系型文件数据库，支持SQL语句、事务、触发器、视图，速度相当快。\n"
      "    本连接支持的Sqlite版本是3.6.11。";
  p.failed = " Sqlite 打开失败！";
  p.reportListings = false;
  p.reportStatementFields = false;
  p.previewFailureMessage = false;
  p.previewFirstField = true;
  p.tableCount = CountWording::Records;
  p.previewCount = CountWording::Records;
  p.statementCount = CountWording::Records;
  return p;
}

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

class SqliteSourceWindow : public DatabaseSourceWindow {
 public:
  explicit SqliteSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);

  void browse();

 protected:
  QWidget* buildConnectionGroup() override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  bool canStore() const override;
  bool readyToConnect() const override;

 private:
  QLineEdit* fileName_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace

SqliteSourceWindow::SqliteSourceWindow(document::LabelDocument& document, QWidget* parent)
    : DatabaseSourceWindow(sqliteProfile(), document, parent) {
  build();
  translateNewWindow(this);
  fileName_->setToolTip(relativePathTooltip("data.sdb"));
}

QWidget* SqliteSourceWindow::buildConnectionGroup() {
  FileBox box =
      fileBox({"选择 Sqlite 数据库文件:", names::标签1, names::Sqlite选择文件}, this, [this] { browse(); });
  box.grid->itemAtPosition(0, 0)->widget()->setProperty("text", QStringLiteral("路径:"));
  platform::named(box.connect, names::连接);
  fileName_ = box.fileName;
  password_ = box.password;
  connectButton_ = box.connect;
  return box.group;
}

void SqliteSourceWindow::browse() {
  if (const std::optional<QString> chosen = chooseSourceFile("Sqlite 数据库文件", "*.*"))
    fileName_->setText(*chosen);
}

void SqliteSourceWindow::showStoredConnection(const document::DataSourceDef& stored) {
  fileName_->setText(platform::toQString(stored.sqlite.path));
  password_->setText(platform::toQString(stored.sqlite.password));
}

void SqliteSourceWindow::storeConnection(document::DataSourceDef& def) const {
  def.sqlite.path = trimmedName(typed(fileName_));
  def.sqlite.password = trimmedName(typed(password_));
}

SourceSelection SqliteSourceWindow::selection(document::DataSourceDef& def) const {
  return {def.sqlite.table, def.sqlite.fieldNumbers, def.sqlite.range};
}

bool SqliteSourceWindow::canStore() const {
  const std::string name = trimmedName(typed(fileName_));
  return !name.empty() && sourceFileExists(openedPath(document_, name));
}

bool SqliteSourceWindow::readyToConnect() const { return !fileName_->text().isEmpty(); }

void openSqliteSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runSourceWindow<SqliteSourceWindow>(document, owner);
}

}  // namespace qb::app
