#include "app/data_sources/data_source_window_mysql.h"

#include <QLineEdit>

#include "app/data_sources/connection_edits.h"
#include "app/data_sources/data_source_window_mysql_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/frame/frame.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = data_source_window_mysql;

namespace {

constexpr int kMySql = int(document::DataSourceKind::MySql);

DatabaseWindowProfile mySqlProfile() {
  DatabaseWindowProfile p;
  p.kind = kMySql;
  p.fieldListingCounts = false;
  p.previewFailureCount = true;
  p.name = &platform::window::kMySqlSourceWindow;
  p.parts.helpTopic = "/code/7.htm";
  p.parts.statusBar = names::my状态条1;
  p.parts.grid = names::MYSQL超级框;
  p.parts.range = {names::开始mysql, names::结束mysql,  names::全部单选框mysql, names::范围单选框mysql,
                   "序号从",         names::sql单选框1, names::sql编辑框,       names::mysql按钮};
  p.connecting = " 正在连接MySQL...";
  p.connected = " 数据库连接成功！";
  p.failed = " 数据库连接失败！";
  p.tableCount = CountWording::HasData;
  p.previewCount = CountWording::HasData;
  p.statementCount = CountWording::HasData;
  p.restoredCount = CountWording::HasData;
  p.moreRowAtLimit = true;
  p.listFieldsWithoutTables = true;
  return p;
}

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

// The port as the client library takes it: the number truncated, 0 (the
// library's default) for an empty box or one that holds no number.
std::int32_t portNumber(const QLineEdit* edit) {
  return platform::truncToInt(platform::leadingNumber(typed(edit)));
}

class MySqlSourceWindow : public DatabaseSourceWindow {
 public:
  explicit MySqlSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;

 private:
  QLineEdit* server_ = nullptr;
  QLineEdit* port_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* database_ = nullptr;
};

}  // namespace

MySqlSourceWindow::MySqlSourceWindow(document::LabelDocument& document, QWidget* parent)
    : DatabaseSourceWindow(mySqlProfile(), document, parent) {
  build();
  translateNewWindow(this);
}

QWidget* MySqlSourceWindow::buildConnectionGroup() {
  const ConnectionEdits c = connectionEdits("连接 MySql 数据库:",
                                            {{names::标签1, "服务器地址:", names::服务器地址编辑框},
                                             {names::标签5, "端口:", names::端口编辑框},
                                             {names::标签3, "用户名:", names::用户名编辑框},
                                             {names::标签2, "密码:", names::密码编辑框, "", true},
                                             {names::标签4, "数据库名:", names::数据库编辑框}},
                                            names::连接, this);
  server_ = c.edits[0];
  port_ = c.edits[1];
  user_ = c.edits[2];
  password_ = c.edits[3];
  database_ = c.edits[4];
  connectButton_ = c.connect;
  return c.group;
}

void MySqlSourceWindow::showStoredConnection(const document::DataSourceDef& stored) {
  server_->setText(platform::toQString(stored.mySql.host));
  user_->setText(platform::toQString(stored.mySql.user));
  password_->setText(platform::toQString(stored.mySql.password));
  database_->setText(platform::toQString(stored.mySql.database));
  port_->setText(QString::number(stored.mySql.port));
}

void MySqlSourceWindow::storeConnection(document::DataSourceDef& def) const {
  def.mySql.host = typed(server_);
  def.mySql.user = typed(user_);
  def.mySql.password = typed(password_);
  def.mySql.database = typed(database_);
  def.mySql.port = portNumber(port_);
}

SourceSelection MySqlSourceWindow::selection(document::DataSourceDef& def) const {
  return {def.mySql.table, def.mySql.fieldNumbers, def.mySql.range};
}

void openMySqlSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runSourceWindow<MySqlSourceWindow>(document, owner);
}

}  // namespace qb::app
