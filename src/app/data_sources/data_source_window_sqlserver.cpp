#include "app/data_sources/data_source_window_sqlserver.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "app/data_sources/connection_edits.h"
#include "app/data_sources/data_source_window_sqlserver_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/frame/frame.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_sqlserver;

namespace {

constexpr int kSqlServer = int(document::DataSourceKind::SqlServer);

DatabaseWindowProfile sqlServerProfile() {
  DatabaseWindowProfile p;
  p.kind = kSqlServer;
  p.emptyStatement = EmptyStatement::SilentUncounted;
  p.name = &platform::window::kSqlServerSourceWindow;
  p.parts.helpTopic = "/code/8.htm";
  p.parts.statusBar = names::my状态条1;
  p.parts.grid = names::SQLsever超级框;
  p.parts.range = {names::开始sql, names::结束sql,    names::全部单选框sql, names::范围单选框sql,
                   "序号从",       names::sql单选框1, names::sql编辑框,     names::sqlserver按钮};
  p.connecting = " 正在连接SQLServer...";
  p.connected = " SQLServer连接成功！";
  p.failed = " SQLServer连接失败！";
  p.failureMessage = "连接SQLServer失败！";
  return p;
}

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

class SqlServerSourceWindow : public DatabaseSourceWindow {
 public:
  explicit SqlServerSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  data::TableCatalogue catalogue() const override;

 private:
  QLineEdit* server_ = nullptr;
  QLineEdit* database_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QRadioButton* allObjects_ = nullptr;
};

}  // namespace

SqlServerSourceWindow::SqlServerSourceWindow(document::LabelDocument& document, QWidget* parent)
    : DatabaseSourceWindow(sqlServerProfile(), document, parent) {
  build();
  translateNewWindow(this);
}

QWidget* SqlServerSourceWindow::buildConnectionGroup() {
  const ConnectionEdits c = connectionEdits("连接 SQL Server 数据库:",
                                            {{names::标签1, "服务器地址:", names::服务器地址编辑框},
                                             {names::标签4, "数据库名:", names::数据库编辑框},
                                             {names::标签3, "用户名:", names::用户名编辑框},
                                             {names::标签2, "密码:", names::密码编辑框, "", true}},
                                            names::连接, this);
  server_ = c.edits[0];
  database_ = c.edits[1];
  user_ = c.edits[2];
  password_ = c.edits[3];
  auto* userTables = named(new QRadioButton(QStringLiteral("用户表"), c.group), names::用户表单选框);
  allObjects_ = named(new QRadioButton(QStringLiteral("所有表"), c.group), names::所有表单选框);
  userTables->setChecked(true);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(userTables);
  kinds->addWidget(allObjects_);
  kinds->addStretch();
  c.grid->addLayout(kinds, c.nextRow, 0, 1, 3);
  connectButton_ = c.connect;
  return c.group;
}

void SqlServerSourceWindow::showStoredConnection(const document::DataSourceDef& stored) {
  server_->setText(platform::toQString(stored.sqlServer.server));
  database_->setText(platform::toQString(stored.sqlServer.database));
  user_->setText(platform::toQString(stored.sqlServer.user));
  password_->setText(platform::toQString(stored.sqlServer.password));
}

void SqlServerSourceWindow::storeConnection(document::DataSourceDef& def) const {
  def.sqlServer.server = typed(server_);
  def.sqlServer.database = typed(database_);
  def.sqlServer.user = typed(user_);
  def.sqlServer.password = typed(password_);
}

SourceSelection SqlServerSourceWindow::selection(document::DataSourceDef& def) const {
  return {def.sqlServer.table, def.sqlServer.fieldNumbers, def.sqlServer.range};
}

data::TableCatalogue SqlServerSourceWindow::catalogue() const {
  return allObjects_->isChecked() ? data::TableCatalogue::SqlServerObjects
                                  : data::TableCatalogue::SqlServerUser;
}

void openSqlServerSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runSourceWindow<SqlServerSourceWindow>(document, owner);
}

}  // namespace qb::app
