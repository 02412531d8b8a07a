#pragma once
// 数据源窗口_SQL Server 数据库: a SQL Server database reached with its
// server, name, user and password, its user tables (or every object name),
// the fields ticked, and all records, a range or a statement; OK stores it
// as the current object's definition (kind 5).

#include "app/data_sources/database_source_window.h"

class QLineEdit;
class QRadioButton;

namespace qb::app {

class SqlServerSourceWindow : public DatabaseSourceWindow {
  Q_OBJECT

 public:
  explicit SqlServerSourceWindow(QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  std::string connectionText() const override;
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

void openSqlServerSourceWindow(QWidget* owner);

}  // namespace qb::app
