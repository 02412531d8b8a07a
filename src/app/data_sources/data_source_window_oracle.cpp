#include "app/data_sources/data_source_window_oracle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/data_sources/connection_edits.h"
#include "app/data_sources/data_source_window_oracle_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/frame/frame.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_oracle;

namespace {

constexpr int kOracle = int(document::DataSourceKind::Oracle);

// The versions by index; the index is the provider the definition stores.
constexpr const char* kVersions[] = {"Oracle 8.05", "Oracle 8i", "Oracle 9i", "Oracle 10g", "Oracle 11g"};

DatabaseWindowProfile oracleProfile() {
  DatabaseWindowProfile p;
  p.kind = kOracle;
  p.columnPreviewCounts = false;
  p.name = &platform::window::kOracleSourceWindow;
  p.parts.helpTopic = "/code/14.htm";
  p.parts.statusBar = names::oracle状态条;
  p.parts.grid = names::Oracle超级框;
  p.parts.tableList = names::Oracle表名列表框;
  p.parts.fieldList = names::Oracle字段名列表框;
  p.parts.range = {names::Oracle开始纪录,
                   names::Oracle结束纪录,
                   names::Oracle全部单选框,
                   names::Oracle范围单选框,
                   "序号从",
                   names::Oracle_sql单选框,
                   names::Oracle_sql语句编辑框,
                   names::Oracle按钮,
                   names::Oracle数量标签};
  p.connecting = " 正在连接Oracle...";
  p.connected = " Oracle服务器连接成功！";
  p.failed = " Oracle服务器连接失败！";
  p.failureMessage = "连接Oracle服务器失败！";
  p.previewFailureMessage = false;
  p.tableCount = CountWording::HasData;
  p.statementCount = CountWording::Records;
  p.previewRows = 21;
  return p;
}

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

class OracleSourceWindow : public DatabaseSourceWindow {
 public:
  explicit OracleSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  void storeListing(document::DataSourceDef& def, int listedFields) const override {
    def.oracle.columnCount = listedFields;
  }
  data::TableCatalogue catalogue() const override { return data::TableCatalogue::OracleUser; }

 private:
  QComboBox* version_ = nullptr;
  QLineEdit* server_ = nullptr;
  QLineEdit* database_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace

OracleSourceWindow::OracleSourceWindow(document::LabelDocument& document, QWidget* parent)
    : DatabaseSourceWindow(oracleProfile(), document, parent) {
  build();
  translateNewWindow(this);
}

QWidget* OracleSourceWindow::buildConnectionGroup() {
  const ConnectionEdits c = connectionEdits("连接 Oracle 数据库:",
                                            {{names::标签1, "服务器地址:", names::oracle服务器地址编辑框},
                                             {names::标签4, "数据库名:", names::oracle数据库编辑框},
                                             {names::标签3, "用户名:", names::oracle用户名编辑框},
                                             {names::标签2, "密码:", names::oracle密码编辑框, "", true}},
                                            names::oracle连接, this);
  server_ = c.edits[0];
  database_ = c.edits[1];
  user_ = c.edits[2];
  password_ = c.edits[3];
  version_ = named(new QComboBox(c.group), names::版本组合框);
  version_->setAccessibleName(QStringLiteral("Oracle 版本:"));
  for (std::size_t i = 0; i < std::size(kVersions); ++i)
    version_->addItem(QString::fromUtf8(kVersions[i]), int(i));
  version_->setCurrentIndex(0);
  c.grid->addWidget(named(new QLabel(QStringLiteral("Oracle 版本:"), c.group), names::标签5), c.nextRow, 0);
  c.grid->addWidget(version_, c.nextRow, 1);
  connectButton_ = c.connect;
  return c.group;
}

void OracleSourceWindow::showStoredConnection(const document::DataSourceDef& stored) {
  const int index = version_->findData(stored.oracle.provider);
  version_->setCurrentIndex(index < 0 ? 0 : index);
  server_->setText(platform::toQString(stored.oracle.server));
  database_->setText(platform::toQString(stored.oracle.database));
  user_->setText(platform::toQString(stored.oracle.user));
  password_->setText(platform::toQString(stored.oracle.password));
}

void OracleSourceWindow::storeConnection(document::DataSourceDef& def) const {
  def.oracle.provider = version_->currentData().toInt();
  def.oracle.server = typed(server_);
  def.oracle.database = typed(database_);
  def.oracle.user = typed(user_);
  def.oracle.password = typed(password_);
}

SourceSelection OracleSourceWindow::selection(document::DataSourceDef& def) const {
  return {def.oracle.table, def.oracle.fieldNumbers, def.oracle.range};
}

void openOracleSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runSourceWindow<OracleSourceWindow>(document, owner);
}

}  // namespace qb::app
