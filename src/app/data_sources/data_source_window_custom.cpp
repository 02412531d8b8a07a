#include "app/data_sources/data_source_window_custom.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/data_sources/data_source_window_custom_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_custom;

namespace {

constexpr int kCustom = int(document::DataSourceKind::Custom);

DatabaseWindowProfile customProfile() {
  DatabaseWindowProfile p;
  p.kind = kCustom;
  p.emptyStatement = EmptyStatement::SilentUncounted;
  p.name = &platform::window::kCustomSourceWindow;
  p.parts.helpTopic = "/code/8.htm";
  p.parts.statusBar = names::自定义状态条;
  p.parts.grid = names::自定义超级框;
  p.parts.range = {names::开始zdy, names::结束zdy,    names::全部单选框zdy, names::范围单选框zdy,
                   "序号从",       names::sql单选框1, names::sql编辑框,     names::自定义SQL执行按钮};
  p.note =
      "    自定义数据源是提供给专业用户使用的连接数据库的方式。\n"
      "    "
      "操作简化为只需输入正确的“ADO”或“ODBC”连接字符串文本，点“连接”按钮建立连接，并获取所有表名及对应字段。"
      "\n"
      "    而后选择启用的表和字段即可建立与数据库的连接。";
  p.connecting = " 正在连接...";
  p.connected = " 数据库连接成功！";
  p.failed = " 数据库连接失败！";
  p.reportListings = false;
  p.previewFailureMessage = false;
  p.tablesNeeded = true;
  p.tableCount = CountWording::Records;
  p.previewCount = CountWording::Records;
  return p;
}

class CustomSourceWindow : public DatabaseSourceWindow {
 public:
  explicit CustomSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  data::TableCatalogue catalogue() const override;
  bool bracketTables() const override;

 private:
  QLineEdit* text_ = nullptr;
};

}  // namespace

CustomSourceWindow::CustomSourceWindow(document::LabelDocument& document, QWidget* parent)
    : DatabaseSourceWindow(customProfile(), document, parent) {
  build();
  translateNewWindow(this);
  text_->setToolTip(
      translateText(QStringLiteral("输入标准的连接数据库的ADO或ODBC语句。如连接ACCESS数据库的连接文本:")) +
      QStringLiteral("\r\nProvider=Microsoft.Jet.OLEDB.4.0;Data Source=d:\\Data\\Access.mdb;"));
}

QWidget* CustomSourceWindow::buildConnectionGroup() {
  auto* group = named(new QGroupBox(QStringLiteral("请输入连接文本:"), this), names::分组框1);
  text_ = named(new QLineEdit(group), names::连接文本编辑框);
  text_->setAccessibleName(QStringLiteral("连接文本"));
  connectButton_ = named(new QPushButton(QStringLiteral("连接(&E)"), group), names::自定义连接);
  auto* row = new QHBoxLayout(group);
  row->addWidget(text_, 1);
  row->addWidget(connectButton_);
  return group;
}

void CustomSourceWindow::showStoredConnection(const document::DataSourceDef& stored) {
  text_->setText(platform::toQString(stored.custom.connectionString));
}

void CustomSourceWindow::storeConnection(document::DataSourceDef& def) const {
  def.custom.connectionString = platform::fromQString(text_->text());
}

SourceSelection CustomSourceWindow::selection(document::DataSourceDef& def) const {
  return {def.custom.table, def.custom.fieldNumbers, def.custom.range};
}

data::TableCatalogue CustomSourceWindow::catalogue() const {
  return text_->text().toUpper().contains(QStringLiteral("{IBM DB2 ODBC DRIVER}"))
             ? data::TableCatalogue::Db2
             : data::TableCatalogue::Backend;
}

bool CustomSourceWindow::bracketTables() const {
  return text_->text().toLower().contains(QStringLiteral(".xls"));
}

void openCustomSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runSourceWindow<CustomSourceWindow>(document, owner);
}

}  // namespace qb::app
