#include "app/data_sources/data_source_window_db2.h"

#include <QLineEdit>

#include "app/data_sources/connection_edits.h"
#include "app/data_sources/data_source_window_db2_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/frame/frame.h"
#include "platform/text.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = data_source_window_db2;

namespace {

constexpr int kDb2 = int(document::DataSourceKind::Db2);

DatabaseWindowProfile db2Profile() {
  DatabaseWindowProfile p;
  p.kind = kDb2;
  p.emptyStatement = EmptyStatement::SilentUncounted;
  p.name = &platform::window::kDb2SourceWindow;
  p.parts.helpTopic = "/code/15.htm";
  p.parts.statusBar = names::db2状态条;
  p.parts.grid = names::DB2超级框;
  p.parts.tableCaption = "选择启用的表名:(模式.表名)";
  p.parts.fieldButtons = false;
  p.parts.range = {names::开始DB2, names::结束DB2,    names::全部单选框DB2, names::范围单选框DB2,
                   "序号从",       names::sql单选框1, names::sql编辑框,     names::DB2执行sql按钮};
  p.connecting = " 正在连接DB2...";
  p.connected = " DB2数据库连接成功！";
  p.failed = " DB2数据库连接失败！";
  p.previewFirstField = true;
  return p;
}

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

class Db2SourceWindow : public DatabaseSourceWindow {
 public:
  explicit Db2SourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  data::TableCatalogue catalogue() const override { return data::TableCatalogue::Db2; }

 private:
  QLineEdit* server_ = nullptr;
  QLineEdit* port_ = nullptr;
  QLineEdit* protocol_ = nullptr;
  QLineEdit* database_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace

Db2SourceWindow::Db2SourceWindow(document::LabelDocument& document, QWidget* parent)
    : DatabaseSourceWindow(db2Profile(), document, parent) {
  build();
  translateNewWindow(this);
}

QWidget* Db2SourceWindow::buildConnectionGroup() {
  const ConnectionEdits c = connectionEdits("连接 DB2 数据库:",
                                            {{names::标签1, "服务器地址:", names::服务器地址编辑框},
                                             {names::标签5, "端口:", names::端口编辑框, "50000"},
                                             {names::标签8, "协议:", names::协议编辑框, "TCPIP"},
                                             {names::标签4, "数据库名:", names::数据库编辑框},
                                             {names::标签3, "用户名:", names::用户名编辑框},
                                             {names::标签2, "密码:", names::密码编辑框, "", true}},
                                            names::DB2连接按钮, this);
  server_ = c.edits[0];
  port_ = c.edits[1];
  protocol_ = c.edits[2];
  database_ = c.edits[3];
  user_ = c.edits[4];
  password_ = c.edits[5];
  connectButton_ = c.connect;
  return c.group;
}

void Db2SourceWindow::showStoredConnection(const document::DataSourceDef& stored) {
  server_->setText(platform::toQString(stored.db2.host));
  database_->setText(platform::toQString(stored.db2.database));
  user_->setText(platform::toQString(stored.db2.user));
  password_->setText(platform::toQString(stored.db2.password));
  port_->setText(platform::toQString(stored.db2.port));
  protocol_->setText(platform::toQString(stored.db2.protocol));
}

void Db2SourceWindow::storeConnection(document::DataSourceDef& def) const {
  def.db2.host = typed(server_);
  def.db2.database = typed(database_);
  def.db2.user = typed(user_);
  def.db2.password = typed(password_);
  def.db2.port = typed(port_);
  def.db2.protocol = typed(protocol_);
}

SourceSelection Db2SourceWindow::selection(document::DataSourceDef& def) const {
  return {def.db2.table, def.db2.fieldNumbers, def.db2.range};
}

void openDb2SourceWindow(document::LabelDocument& document, QWidget* owner) {
  runSourceWindow<Db2SourceWindow>(document, owner);
}

}  // namespace qb::app
